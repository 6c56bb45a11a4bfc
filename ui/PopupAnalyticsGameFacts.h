#pragma once
// The analytics' view of the popups: the kind on top of the popup manager's stack, as far as an
// event tells kinds apart.
#include "services/AnalyticsGameFacts.h"

class PopupAnalyticsGameFacts : public AnalyticsGameFacts {
public:
    TopPopup CurrentPopup() const override;
};
