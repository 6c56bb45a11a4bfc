#pragma once
// The modal loading overlay as the layers below the UI reach it: the UI installs its two calls when
// it is made; until then showing and hiding do nothing.
#include <functional>

class LoadingOverlay {
public:
    static void Install(std::function<void()> show, std::function<void()> hide);
    static void Show();
    static void Hide();
};
