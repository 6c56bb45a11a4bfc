#pragma once
// The "read_user_notice" request: the notice whose reward was given, in decimal.
#include <string>

#include "player/ReqPacketBase.h"

class ReqPackageUserCSRewarded : public ReqPacketBase {
public:
    explicit ReqPackageUserCSRewarded(int nid) : nid(std::to_string(nid)) {}

    std::string nid;

    std::string ToJsonText() const override;
};
