// The JSON text of the request records and the reading of the answer records.
#include "player/NetPacketJson.h"

#include "player/ResPacketCheckTableVersion.h"
#include "player/ResPacketLoadGameTable.h"
#include "player/WebCommand.h"

// The body is repeated for each request record because WriteRecord(*this) sees the static type:
// inside ReqPacketBase that is the base, so a derived record without its own ToJsonText would lose
// fields such as gid or nid.
std::string ReqPacketBase::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketLoadGameTable::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketLevelClearRateLog::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPackageUserCSRewarded::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}
std::string ReqPacketSaveUserData::ToJsonText() const {
    return engine::json::WriteRecord(*this);
}

// The template's body stands in NetPacketJson.h, so callers that include only WebCommand.h link
// against these instantiations. A new answer record needs its own line, here or in the .cpp that
// defines its JSON form.
template bool ReadResPacket(std::string_view, ResPacketBase&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLevelClearRateLog&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketUserCSReward&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLoadUserData&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketCheckTableVersion&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLoadGameTable&, std::string&);
template bool ReadResPacket(std::string_view, LocationData&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLoadGameData&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLoadMapData&, std::string&);
