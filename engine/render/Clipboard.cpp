/*
 * Moves text to and from the desktop clipboard while SDL's video subsystem is up, else a static
 * string; each call chooses anew, and neither store is copied to the other.
 */
#include "engine/render/Clipboard.h"

#include <SDL.h>

#include "engine/core/Debug.h"

namespace engine {

namespace {
std::string& OwnClipboard() {
    static std::string text;
    return text;
}

bool DesktopClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void Clipboard::SetText(const std::string& text) {
    if (!DesktopClipboard()) {
        OwnClipboard() = text;
        return;
    }
    if (SDL_SetClipboardText(text.c_str()) != 0) Debug::LogWarning(std::string("clipboard: ") + SDL_GetError());
}

std::string Clipboard::GetText() {
    if (!DesktopClipboard()) return OwnClipboard();
    char* text = SDL_GetClipboardText();
    std::string copy = text ? text : "";
    // The buffer from SDL is the caller's to free, once copied.
    SDL_free(text);
    return copy;
}

}  // namespace engine
