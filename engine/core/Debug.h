#pragma once
// The engine log: three severities. Every line goes to every subscriber (LogCapture, the
// crash reporter); the console (stderr) shows only lines from its echo level up.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"

namespace engine {

enum class LogType { Log = 0, Warning = 1, Error = 2 };

class Debug {
public:
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
    static void Write(LogType type, std::string_view message);

    // (message, severity, stack text). The stack text is filled for errors only.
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
