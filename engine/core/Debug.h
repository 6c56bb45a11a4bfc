#pragma once
// The engine log: four severities, the last for exceptions nobody handled. Every line goes to
// every subscriber (LogCapture, the crash reporter); the console (stderr) shows only lines from
// its echo level up.
#include <exception>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2, Exception = 3 };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    // An exception that reached the top of the frame loop or ended the program: its type and message.
    static void LogException(std::string_view message);
    static void LogException(const std::exception& exception);
    // Logs the exception in flight (if any) as an exception before the program ends, when
    // std::terminate is called. Once per process; later calls do nothing.
    static void InstallTerminateLogger();
    static void Write(LogType type, std::string_view message);

    // (message, severity, stack text). The stack text is filled for errors and exceptions only.
    static Event<const std::string&, LogType, const std::string&>& logMessageReceived();

    // Lowest severity that is echoed to stderr: Warning by default (the game's --verbose sets Log).
    static void SetEchoLevel(LogType lowest);
    static void SetEchoEnabled(bool enabled);
};

// Records every log line while it lives; used by tests to assert on log texts.
class LogCapture {
public:
    struct Line {
        LogType type;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    // Number of lines that contain the text (any severity, or only the one given).
    int Count(std::string_view text) const;
    int Count(std::string_view text, LogType type) const;
    bool Contains(std::string_view text) const { return Count(text) > 0; }
    int CountOf(LogType type) const;
    void Clear() { lines_.clear(); }
    std::string Dump() const;

private:
    std::vector<Line> lines_;
    EventToken token_{};
};

}  // namespace engine
