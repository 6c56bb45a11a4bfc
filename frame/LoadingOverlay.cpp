/*
 * Forwards show and hide requests to two stored callbacks; a later Install replaces both.
 */
#include "frame/LoadingOverlay.h"

namespace {
struct Calls {
    std::function<void()> show;
    std::function<void()> hide;
};
// Built on first use, so Install does not depend on static initialisation order.
Calls& Installed() {
    static Calls calls;
    return calls;
}
}  // namespace

void LoadingOverlay::Install(std::function<void()> show, std::function<void()> hide) {
    Installed() = {std::move(show), std::move(hide)};
}

void LoadingOverlay::Show() {
    if (Installed().show) Installed().show();
}

void LoadingOverlay::Hide() {
    if (Installed().hide) Installed().hide();
}
