#pragma once
// The answer of "get_user_notice". Its result row tells whether it succeeded.
#include <optional>

#include "player/IPacketBaseError.h"
#include "player/PackageDataUserCSReward.h"
#include "player/ResPacketBase.h"

class ResPacketUserCSReward : public ResPacketBase, public IPacketBaseError {
public:
    std::optional<PackageDataUserCSReward> m_USER_NOTICE;

    // An absent row is no error.
    bool IsError() const override { return m_USER_NOTICE && m_USER_NOTICE->IsError(); }
};
