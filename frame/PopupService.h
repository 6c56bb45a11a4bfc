#pragma once
// The popups as the layers below the UI reach them: closed all at once before a scene change, a
// message opened by kind with its title and text. The
// UI's popup manager installs itself while it lives; with none installed nothing opens and the
// callers go on as when a popup cannot be shown.
#include <functional>
#include <string>

#include "frame/PopupType.h"

class PopupService {
public:
    virtual ~PopupService() = default;

    virtual void CloseAll() = 0;
    // Opens a message popup of that kind with the back close and the backdrop.
    virtual void OpenMessage(PopupType type, const std::string& title, const std::string& message) = 0;

    static PopupService* Installed() { return installed_; }
    static void Install(PopupService* service) { installed_ = service; }
    // Removes the service given when it is the one installed.
    static void Remove(PopupService* service) {
        if (installed_ == service) installed_ = nullptr;
    }

private:
    static inline PopupService* installed_ = nullptr;
};
