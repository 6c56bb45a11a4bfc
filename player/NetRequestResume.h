#pragma once
// "resume": the common fields only. Nothing calls it.
#include "player/NetRequestBase.h"

class NetRequestResume : public NetRequestBase {
public:
    static void Request();
};
