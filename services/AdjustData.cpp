/*
 * Parses the attribution settings from JSON into one process-wide object. The first Get runs
 * Reload, which hands the resource's text to Load. Callers share that object by reference, so a
 * later Reload or Load changes what they see.
 */
#include "services/AdjustData.h"

#include <vector>

#include "engine/core/Debug.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"

// The settings as the resource writes them.
struct AdjustDataRecord {
    std::string AppToken;
    std::int64_t AppSecretID = 0;
    std::uint32_t Info1 = 0, Info2 = 0, Info3 = 0, Info4 = 0;
    std::vector<std::string> EventTokens;
    std::string RevenueToken;
};
ENGINE_JSON_RECORD(AdjustDataRecord, AppToken, AppSecretID, Info1, Info2, Info3, Info4, EventTokens, RevenueToken)

namespace {
AdjustData& Cached() {
    static AdjustData data;
    return data;
}
bool g_loaded = false;
}  // namespace

void AdjustData::Reload() {
    const auto text = engine::Resources::LoadText("AdjustData");
    Load(text ? *text : std::string());
}

void AdjustData::Load(std::string_view text) {
    // Set before parsing, so a missing or unreadable resource is not read again at every Get.
    g_loaded = true;
    AdjustData& data = Cached();
    // Starts from blank settings, so nothing of an earlier load survives a failed one.
    data = AdjustData();
    if (text.empty()) return;
    const auto record = engine::json::ReadRecord<AdjustDataRecord>(text);
    if (!record) {
        engine::Debug::LogWarning("AdjustData resource is unreadable; the attribution settings are empty");
        return;
    }
    data.appToken = record->AppToken;
    data.AppSecretID = record->AppSecretID;
    data.Info1 = record->Info1;
    data.Info2 = record->Info2;
    data.Info3 = record->Info3;
    data.Info4 = record->Info4;
    // Stops at the shorter list: surplus tokens are dropped, missing ones stay empty.
    for (std::size_t i = 0; i < data.eventTokens.size() && i < record->EventTokens.size(); ++i)
        data.eventTokens[i] = record->EventTokens[i];
    data.revenueToken = record->RevenueToken;
}

const AdjustData& AdjustData::Get() {
    if (!g_loaded) Reload();
    return Cached();
}
