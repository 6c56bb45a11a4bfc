#pragma once
// The base of every request record of the game server: the fields every request carries,
// taken when the record is made.
#include <optional>
#include <string>

class ReqPacketBase {
public:
    ReqPacketBase();
    virtual ~ReqPacketBase() = default;

    std::string device;
    std::string device_id;
    std::string userversion;
    // Never set; a null text is left out of a form post.
    std::optional<std::string> signed_key;
    std::string access_token;
    std::string ad_id;
    int order = 0;
    // 1 asks for a gzip-compressed answer; no request sets it.
    int zip = 0;

    // The record as a JSON object: one member per field, named as the field.
    virtual std::string ToJsonText() const;
};
