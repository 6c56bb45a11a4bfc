#pragma once
// A label bound to a localisation key, resolved before its first frame.
#include <string>

#include "engine/core/Component.h"

class LocalizingText : public engine::Component {
public:
    std::string StringKey;
    void Start() override { Refresh(); }
    // An empty lookup leaves the label's scene text in place.
    void Refresh();
};
