#pragma once
// The network reachability gate. It comes with the request layer; what the coin shop opener reads
// of it is declared here and reports a verified network.
#include "engine/core/EnumNames.h"

ENGINE_ENUM(NetworkReachability, int, Offline = 0, NetVerified = 1)

class IRVManager {
public:
    static NetworkReachability CurrentNetStatus() { return NetworkReachability::NetVerified; }
};
