// The JSON text of the request records and the reading of the answer records.
#include "player/NetPacketJson.h"

#include "player/ResPacketCheckTableVersion.h"
#include "player/ResPacketLoadGameTable.h"
#include "player/WebCommand.h"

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

template <typename RES_PACKET>
bool ReadResPacket(std::string_view text, RES_PACKET& out, std::string& error) {
    const auto parsed = engine::json::Parse(text);
    if (!parsed) {
        error = "the answer is not JSON";
        return false;
    }
    if (!parsed->is_object()) {
        error = "the answer is not a JSON object";
        return false;
    }
    auto read = engine::json::FromJson<RES_PACKET>(*parsed);
    if (!read) {
        error = "the answer does not have the shape of the record";
        return false;
    }
    out = std::move(*read);
    return true;
}

template bool ReadResPacket(std::string_view, ResPacketBase&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLevelClearRateLog&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketUserCSReward&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLoadUserData&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketCheckTableVersion&, std::string&);
template bool ReadResPacket(std::string_view, ResPacketLoadGameTable&, std::string&);
template bool ReadResPacket(std::string_view, LocationData&, std::string&);
