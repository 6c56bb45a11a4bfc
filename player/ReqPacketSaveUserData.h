#pragma once
// The "canvas/save" request, posted as a JSON body: the player's progress.
#include "player/FacebookUserData.h"
#include "player/ReqPacketBase.h"

class ReqPacketSaveUserData : public ReqPacketBase {
public:
    // The copy is made from the player state.
    ReqPacketSaveUserData();

    FacebookUserData user_data;

    std::string ToJsonText() const override;
};
