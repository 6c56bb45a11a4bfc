#pragma once
// The system clipboard's text. With a window it is the desktop's clipboard; headless, a
// clipboard of the process's own.
#include <string>

namespace engine {

class Clipboard {
public:
    static void SetText(const std::string& text);
    static std::string GetText();
};

}  // namespace engine
