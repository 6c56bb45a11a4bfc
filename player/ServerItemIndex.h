#pragma once
// The item codes of server rewards live with the level data, below the analytics that name them.
#include "level/ServerItemIndex.h"
