#pragma once
// The maker's Android utility calls. This build runs on no phone: the clipboard is the
// system's and the toast a short notice over the screen; every other call does nothing and
// gives its neutral value.
#include <string>

class AndroidNativeUtils {
public:
    // Seconds a toast stays on screen.
    static constexpr float TOAST_SECONDS = 2.0f;

    static void Initialize() {}
    static void CheckFBPushOpen() {}
    static void SendToFacebookPushToken(const std::string&) {}
    // A notice over the bottom of the screen for a moment; a newer one replaces it.
    static void ShowToast(const std::string& message);
    static int GetMediaVolume() { return 0; }
    static std::string GetPackageName() { return {}; }
    static void SetTextToClipboard(const std::string& text);
};
