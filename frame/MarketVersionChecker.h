#pragma once
// The store version check. It comes with the update banner; the UI manager creates it one second
// after its start, and it checks nothing yet.
#include "engine/core/Component.h"

class MarketVersionChecker : public engine::Component {
public:
    void Initialize() {}
};
