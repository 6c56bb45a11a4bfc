#pragma once
// Why a level ended lives with the level data, below the analytics that report it.
#include "level/GameFailResultReason.h"
