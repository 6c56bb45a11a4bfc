#pragma once
// The kit's log: each call writes one line to the engine log at information, warning or error
// severity, with no prefix. The Debug forms do the same. Formats take "{0}" placeholders.
#include <exception>
#include <initializer_list>
#include <string_view>

#include "engine/io/Format.h"

namespace Pellora {

class Log {
public:
    static void Info(std::string_view message);
    static void Info(std::string_view format, std::initializer_list<engine::FormatArg> args);
    static void Warning(std::string_view message);
    static void Warning(std::string_view format, std::initializer_list<engine::FormatArg> args);
    static void Error(std::string_view message);
    static void Error(std::string_view format, std::initializer_list<engine::FormatArg> args);
    // The exception's message.
    static void Error(const std::exception& exception);

    static void DebugInfo(std::string_view message) { Info(message); }
    static void DebugInfo(std::string_view format, std::initializer_list<engine::FormatArg> args) {
        Info(format, args);
    }
    static void DebugWarning(std::string_view message) { Warning(message); }
    static void DebugError(std::string_view message) { Error(message); }
    static void DebugError(std::string_view format, std::initializer_list<engine::FormatArg> args) {
        Error(format, args);
    }
    static void DebugError(const std::exception& exception) { Error(exception); }
};

}  // namespace Pellora
