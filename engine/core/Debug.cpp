/*
 * Sends log lines of every severity through Write, which prints them to stderr if the echo
 * settings allow it and then passes them to the subscribers. The settings and the subscriber event
 * share one state object. LogCapture is such a subscriber: it stores lines from construction to
 * destruction and answers counts from its own list. The terminate handler uses the same path, so a
 * fatal exception reaches subscribers before the process ends.
 */
#include "engine/core/Debug.h"

#include <execinfo.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace engine {
namespace {

struct LogState {
    Event<const std::string&, LogType, const std::string&> received;
    // Info lines of play would bury the warnings and errors on the console.
    LogType echoLevel = LogType::Warning;
    bool echo = true;
};

// Built on first use, so logging works even from the constructors of other static objects.
LogState& State() {
    static LogState state;
    return state;
}

// Returns one line per frame, from index 3 on: 10 captured frames give 7 lines, and 3 or fewer
// give an empty text.
std::string StackText() {
    void* frames[32];
    const int count = backtrace(frames, 32);
    char** symbols = backtrace_symbols(frames, count);
    std::string text;
    if (symbols) {
        // Skip the logging frames themselves.
        for (int i = 3; i < count; ++i) {
            text += symbols[i];
            text += '\n';
        }
        // The strings lie in the same allocation as the array, so this one call releases them all.
        std::free(symbols);
    }
    return text;
}

const char* Label(LogType type) {
    switch (type) {
        case LogType::Warning:
            return "warning: ";
        case LogType::Error:
            return "error: ";
        case LogType::Exception:
            return "exception: ";
        default:
            return "";
    }
}

}  // namespace

void Debug::Log(std::string_view message) {
    Write(LogType::Log, message);
}
void Debug::LogWarning(std::string_view message) {
    Write(LogType::Warning, message);
}
void Debug::LogError(std::string_view message) {
    Write(LogType::Error, message);
}

void Debug::LogException(std::string_view message) {
    Write(LogType::Exception, message);
}

void Debug::LogException(const std::exception& exception) {
    Write(LogType::Exception, exception.what());
}

void Debug::InstallTerminateLogger() {
    static bool installed = false;
    if (installed) return;
    installed = true;
    static const std::terminate_handler previous = std::set_terminate([] {
        if (const std::exception_ptr error = std::current_exception()) {
            try {
                // Rethrowing is the way to reach the exception's type and message from an
                // exception_ptr.
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                LogException(std::string("Unhandled exception: ") + e.what());
            } catch (...) {
                LogException("Unhandled exception");
            }
        } else {
            LogException("The program was terminated");
        }
        if (previous) previous();
        // Reached when there is no previous handler or it returns, since a terminate handler must
        // not return.
        std::abort();
    });
}

void Debug::Write(LogType type, std::string_view message) {
    LogState& state = State();
    const std::string text(message);
    // Severities compare by number: at echo level Warning (1), Log (0) is not printed but Error
    // (2) is. Subscribers get the line either way.
    if (state.echo && static_cast<int>(type) >= static_cast<int>(state.echoLevel)) {
        std::fprintf(stderr, "%s%s\n", Label(type), text.c_str());
    }
    if (!state.received.empty()) {
        // The stack is collected only when somebody listens and the severity calls for it.
        const std::string stack = type == LogType::Error || type == LogType::Exception ? StackText() : std::string();
        state.received.Invoke(text, type, stack);
    }
}

Event<const std::string&, LogType, const std::string&>& Debug::logMessageReceived() {
    return State().received;
}

void Debug::SetEchoLevel(LogType lowest) {
    State().echoLevel = lowest;
}
void Debug::SetEchoEnabled(bool enabled) {
    State().echo = enabled;
}

LogCapture::LogCapture() {
    token_ =
        Debug::logMessageReceived().Subscribe([this](const std::string& message, LogType type, const std::string&) {
            lines_.push_back({type, message});
        });
}

LogCapture::~LogCapture() {
    // The subscription holds a pointer to this object, so it must end before the object does.
    Debug::logMessageReceived().Unsubscribe(token_);
}

namespace {
// Counts matching lines, not matches: a line containing the text twice adds one, and an empty text
// matches every line.
template <typename Pred>
int CountLines(const std::vector<LogCapture::Line>& lines, Pred pred) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), pred));
}
}  // namespace

int LogCapture::Count(std::string_view text) const {
    return CountLines(lines_, [&](const Line& line) { return line.message.find(text) != std::string::npos; });
}

int LogCapture::Count(std::string_view text, LogType type) const {
    return CountLines(
        lines_, [&](const Line& line) { return line.type == type && line.message.find(text) != std::string::npos; });
}

int LogCapture::CountOf(LogType type) const {
    return CountLines(lines_, [&](const Line& line) { return line.type == type; });
}

std::string LogCapture::Dump() const {
    std::string text;
    for (const auto& line : lines_) {
        text += Label(line.type);
        text += line.message;
        text += '\n';
    }
    return text;
}

}  // namespace engine
