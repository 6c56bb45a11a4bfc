#pragma once
// Application-wide settings and facts.
#include <functional>
#include <string>

#include "engine/io/SystemLanguage.h"

namespace engine {

enum class RuntimePlatform { LinuxPlayer, LinuxHeadless };

class Application {
public:
    // Frames per second the loop aims for; <= 0 means 60.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static bool isPlaying();
    static bool isHeadless();
    static RuntimePlatform platform();
    static std::string persistentDataPath();
    static void Quit();
    // Opens a link in the system's browser. Only "https" links of printable text are opened;
    // anything else is refused with a warning. Headless the link is only logged
    // ("OpenURL : " and the link). True when the link was handed on (or logged).
    static bool OpenURL(const std::string& url);
    static bool runInBackground() { return true; }
    // From LC_ALL, LC_MESSAGES or LANG ("C"/"POSIX" count as English) unless set.
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage language);
    static void ResetSystemLanguage();
    // The platform's advertising id, answered through the callback (id, tracking allowed, error
    // text). Linux has none: the answer comes at once, empty, with tracking off.
    static void RequestAdvertisingIdentifierAsync(
        const std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>&
            answer);
};

}  // namespace engine
