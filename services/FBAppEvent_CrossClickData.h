#pragma once
// The capture record of a click on a cross-promotion (VX_CROSS_CLICK).
#include "services/FBAppEventCrossCapture.h"

class FBAppEvent_CrossClickData : public FBAppEventCrossCapture {};
