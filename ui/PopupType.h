#pragma once
// The popup kinds the level data opens; the popup framework declares the full list.
#include "engine/EnumNames.h"

ENGINE_ENUM(PopupType, int, PopupNone = -1, PopupCommonYesNo = 0, PopupCommonInfo = 1, PopupCommonAlarm = 2)
