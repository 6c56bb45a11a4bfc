#pragma once
// The base of a game-server command: the address, the request record written as JSON, and the
// answer as it came (text, or bytes when compressed). NetworkManager posts it and hands the
// answer back through UnPack and Complete.
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "player/ReqPacketBase.h"

class WebCommandBase {
public:
    static inline float DefaultTimeout = 10.0f;
    // The sequence number of the last command made; taken under GenKeyLock. Nothing reads it.
    static inline int GenKey = 0;
    static inline std::mutex GenKeyLock;

    virtual ~WebCommandBase() = default;

    std::string URL;
    std::string RequestString;
    // Post RequestString as a JSON body instead of form fields.
    bool requestBodyJson = false;
    // Headers sent with the request besides the body's own; held only while it is under way and
    // never logged.
    std::vector<std::pair<std::string, std::string>> RequestHeaders;
    bool IsRetComressed = false;
    std::vector<std::uint8_t> ResponseByteData;
    std::string ResponseStringData;
    std::shared_ptr<const ReqPacketBase> reqBase;
    int CommandKey = -1;
    // Kept with the command; the HTTP client has its own time-out.
    float TimeOut = DefaultTimeout;
    // Nothing reads it.
    std::string AES128Key;
    // The command path.
    std::string SubUrl;

    virtual void Pack() {}
    virtual void UnPack(bool compressed) { (void)compressed; }
    virtual void Complete() {}

    void SetResponseStringData(std::string data);
    void SetResponseByteData(std::vector<std::uint8_t> bytes);

    // The text's UTF-16 code units as bytes, low byte first; logs "GetBytes size = " and the count.
    // Nothing calls it.
    static std::vector<std::uint8_t> GetBytes(std::string_view str);

    // RequestString with the device id, the advertising id and the access token shown as "***".
    std::string MaskedRequestString() const;

protected:
    void MakeParam(std::string url);
    void MakeKey();
    void AES128(std::string key) { AES128Key = std::move(key); }

    // The game server's and the level editor's base addresses, as the manager holds them.
    static std::string ServerURL();
    static std::string MapToolServerURL();
    static std::string PacketKey();
    // The text of a gzip stream; false with the reason when it is not one.
    static bool Gunzip(const std::vector<std::uint8_t>& bytes, std::string& text, std::string& error);
    static void LogUnPackFailure(std::string_view error);
    static void LogPackFailure(std::string_view error);
    // The "Network Error:" line and "Net IsError()".
    void LogRefusedAnswer() const;
    static void LogGoneTarget(std::string_view method);
};
