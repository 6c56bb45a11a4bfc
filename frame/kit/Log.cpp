/*
 * Forwards messages to the engine log at three severities. Overloads with arguments build the text
 * through StringUtil::Format first; plain ones pass it on as it is, so braces in them are not read
 * as placeholders.
 */
#include "frame/kit/Log.h"

#include "engine/core/Debug.h"
#include "frame/StringUtil.h"

namespace Pellora {

void Log::Info(std::string_view message) {
    engine::Debug::Log(message);
}

void Log::Info(std::string_view format, std::initializer_list<engine::FormatArg> args) {
    engine::Debug::Log(StringUtil::Format(format, args));
}

void Log::Warning(std::string_view message) {
    engine::Debug::LogWarning(message);
}

void Log::Warning(std::string_view format, std::initializer_list<engine::FormatArg> args) {
    engine::Debug::LogWarning(StringUtil::Format(format, args));
}

void Log::Error(std::string_view message) {
    engine::Debug::LogError(message);
}

void Log::Error(std::string_view format, std::initializer_list<engine::FormatArg> args) {
    engine::Debug::LogError(StringUtil::Format(format, args));
}

// Only the what() text is passed on, not the exception's type.
void Log::Error(const std::exception& exception) {
    engine::Debug::LogError(exception.what());
}

}  // namespace Pellora
