#pragma once
// The capture record of a cross-promotion shown (VX_CROSS).
#include "services/FBAppEventCrossCapture.h"

class FBAppEvent_CrossData : public FBAppEventCrossCapture {};
