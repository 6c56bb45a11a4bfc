/*
 * Holds the parts of a command that do not depend on its answer type: storing the answer,
 * numbering, base addresses, unzipping and log lines. A factory in the derived template calls
 * MakeParam, which sets the address and takes the command's number. Later, one of the two setters
 * stores the answer and runs the virtual UnPack, which a derived class overrides to read it. The
 * sequence counter is shared by every command and is changed here under its lock.
 */
#include "player/WebCommandBase.h"

#include <fmt/format.h>

#include "engine/core/Debug.h"
#include "engine/io/Gzip.h"
#include "engine/io/Json.h"
#include "player/NetworkManager.h"

// The text is stored first because UnPack reads the member. IsRetComressed, not the setter used,
// decides which member UnPack reads, so the flag must match the form of the answer.
void WebCommandBase::SetResponseStringData(std::string data) {
    ResponseStringData = std::move(data);
    UnPack(IsRetComressed);
}

void WebCommandBase::SetResponseByteData(std::vector<std::uint8_t> bytes) {
    ResponseByteData = std::move(bytes);
    UnPack(IsRetComressed);
}

void WebCommandBase::MakeParam(std::string url) {
    URL = std::move(url);
    TimeOut = DefaultTimeout;
    MakeKey();
}

// The lock covers both the increment and the copy, so commands made on two threads cannot get the
// same number.
void WebCommandBase::MakeKey() {
    const std::lock_guard lock(GenKeyLock);
    CommandKey = ++GenKey;
}

// Without a manager the base is empty, and the command's URL is then its path alone.
std::string WebCommandBase::ServerURL() {
    NetworkManager* manager = NetworkManager::Instance();
    return manager ? manager->URL : std::string();
}

std::string WebCommandBase::MapToolServerURL() {
    NetworkManager* manager = NetworkManager::Instance();
    return manager ? manager->MapToolURL : std::string();
}

std::string WebCommandBase::PacketKey() {
    NetworkManager* manager = NetworkManager::Instance();
    return manager ? manager->GetPacketKey() : std::string();
}

// On failure text is left as it was and only error is written.
bool WebCommandBase::Gunzip(const std::vector<std::uint8_t>& bytes, std::string& text, std::string& error) {
    auto inflated =
        engine::Gzip::Decompress(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    if (!inflated) {
        error = "the answer is not gzip data";
        return false;
    }
    text = std::move(*inflated);
    return true;
}

void WebCommandBase::LogUnPackFailure(std::string_view error) {
    engine::Debug::LogWarning(fmt::format("WebCommand.UnPack Exception({0})", error));
}

void WebCommandBase::LogPackFailure(std::string_view error) {
    engine::Debug::Log(fmt::format("WebCommand.Pack Exception({0})", error));
}

void WebCommandBase::LogGoneTarget(std::string_view method) {
    engine::Debug::Log(fmt::format("WebCommand.Complete Delegate.Target is Equal Null[{0}]", method));
}

// Decodes UTF-8 by hand and emits one or two 16-bit units per character. U+1F600 (F0 9F 98 80)
// becomes D83D DE00, stored as 3D D8 00 DE.
std::vector<std::uint8_t> WebCommandBase::GetBytes(std::string_view str) {
    std::vector<std::uint8_t> bytes;
    auto unit = [&](std::uint32_t u) {
        bytes.push_back(static_cast<std::uint8_t>(u & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(u >> 8));
    };
    for (std::size_t i = 0; i < str.size();) {
        const auto lead = static_cast<unsigned char>(str[i]);
        // The lead byte's high bits give the sequence length; 0 marks a byte that cannot start
        // one, such as a stray continuation byte.
        const int length = lead < 0x80 ? 1 : lead >> 5 == 0x6 ? 2 : lead >> 4 == 0xE ? 3 : lead >> 3 == 0x1E ? 4 : 0;
        std::uint32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= str.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(str[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3F);
        }
        if (!valid) {
            unit(0xFFFD);  // a broken sequence reads as the replacement character
            // Moves on one byte only, so a good character right after a broken lead byte is still
            // read.
            ++i;
            continue;
        }
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(0xD800 + (code >> 10));
            unit(0xDC00 + (code & 0x3FF));
        } else {
            unit(code);
        }
        i += static_cast<std::size_t>(length);
    }
    engine::Debug::Log("GetBytes size = " + std::to_string(bytes.size()));
    return bytes;
}

// Text that does not parse to an object is hidden whole, since its fields cannot be found to mask.
std::string WebCommandBase::MaskedRequestString() const {
    auto parsed = engine::json::Parse(RequestString);
    if (!parsed || !parsed->is_object()) return "***";
    for (const char* secret : {"access_token", "device_id", "ad_id"})
        if (parsed->contains(secret)) (*parsed)[secret] = "***";
    return engine::json::Dump(*parsed);
}

// The request line is left out while RequestString is empty, but the warning is still logged.
void WebCommandBase::LogRefusedAnswer() const {
    if (!RequestString.empty()) engine::Debug::Log("Network Error:" + SubUrl + " : req :" + MaskedRequestString());
    engine::Debug::LogWarning("Net IsError()");
}
