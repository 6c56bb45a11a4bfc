#pragma once
// The places a cross-promotion picture is shown: the icon, the banner and the front popup.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(QbXPMSource, int, Icon = 0, Banner = 1, Popup = 2)
