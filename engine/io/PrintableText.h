#pragma once
// Outside text (a command-line value, a request's field) made fit for one line of a log or a
// message: backslashes and control characters are escaped ("\\", "\r", "\n", "\t", "\x01"), so
// the text can never start a line of its own or hide what follows it.
#include <string>
#include <string_view>

namespace engine {

std::string PrintableText(std::string_view text);
// Whether the text holds a control character (below 0x20, or DEL).
bool HasControlCharacter(std::string_view text);

}  // namespace engine
