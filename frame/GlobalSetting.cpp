/*
 * Holds process-wide settings in static members that start with built-in values and can be
 * overwritten from a JSON resource. Load parses the same text into two records, one for the policy
 * host and one for the rest, and copies over the fields that are filled. Server addresses go
 * through CheckServerAddress, which also adds the closing slash; hosts that take a path later lose
 * theirs instead. Code that reads a setting before Load has run sees the built-in value.
 */
#include "frame/GlobalSetting.h"

#include "engine/core/Debug.h"
#include "engine/io/Application.h"
#include "engine/io/Json.h"
#include "engine/io/PrintableText.h"
#include "engine/io/Resources.h"
#include "frame/BuildInfoSettings.h"
#include "frame/StringUtil.h"

StoreMarket GlobalSetting::storeMarket = StoreMarket::GooglePlay;
// Empty until configured: with no game server the game sends nothing and runs on its built-in tables.
std::string GlobalSetting::GameServerURL;
std::string GlobalSetting::GeoIpURL;
std::string GlobalSetting::MapToolURL;
std::string GlobalSetting::CROSS_PROMOTION_ID = "MATCH";
std::string GlobalSetting::CROSS_PROMOTION_HOST;
std::string GlobalSetting::POLICY_CONTENT_HOST = "https://127.0.0.1:8443";
std::string GlobalSetting::OneSignalAppID;
std::string GlobalSetting::HELP_URL = "https://127.0.0.1:8443/en/support/home";
std::string GlobalSetting::CROSS_PROMOTION_URL_FORMAT =
    "https://127.0.0.1:8443/promo?pid=crosspromo&is_retargeting=true&c={0}&af_adset=match3";
std::string GlobalSetting::STORE_URL_HOST = "https://127.0.0.1:8443";
std::string GlobalSetting::MARKET_PAGE_URL;

// The configurable values as the resource writes them.
struct GlobalSettingRecord {
    std::string GameServerURL;
    std::string GeoIpURL;
    std::string MapToolURL;
    std::string CROSS_PROMOTION_ID;
    std::string CROSS_PROMOTION_HOST;
    std::string OneSignalAppID;
    std::string HELP_URL;
    std::string CROSS_PROMOTION_URL_FORMAT;
    std::string STORE_URL_HOST;
    std::string MARKET_PAGE_URL;
    // -1 means the resource gave no market; 0 cannot serve for that, as it is the valid value
    // Unknown.
    int storeMarket = -1;
};
ENGINE_JSON_RECORD(GlobalSettingRecord, GameServerURL, GeoIpURL, MapToolURL, CROSS_PROMOTION_ID, CROSS_PROMOTION_HOST,
                   OneSignalAppID, HELP_URL, CROSS_PROMOTION_URL_FORMAT, STORE_URL_HOST, MARKET_PAGE_URL, storeMarket)

namespace {
bool g_loaded = false;
}  // namespace

// The age gate's documents, read from the same resource.
struct PolicySettingRecord {
    std::string POLICY_CONTENT_HOST;
};
ENGINE_JSON_RECORD(PolicySettingRecord, POLICY_CONTENT_HOST)

void GlobalSetting::Load(bool force) {
    if (g_loaded && !force) return;
    // Set before reading, so a missing or unreadable resource also counts as loaded and is tried
    // again only when forced.
    g_loaded = true;
    const auto text = engine::Resources::LoadText("GlobalSetting");
    if (!text) return;
    const auto record = engine::json::ReadRecord<GlobalSettingRecord>(*text);
    if (!record) {
        engine::Debug::LogWarning("GlobalSetting resource is unreadable; using the built-in values");
        return;
    }
    // A record of its own keeps this host apart from the other settings. When the address is
    // refused, the earlier value stays, unlike the server addresses below.
    if (const auto policy = engine::json::ReadRecord<PolicySettingRecord>(*text);
        policy && !policy->POLICY_CONTENT_HOST.empty()) {
        if (IsAllowedServerAddress(policy->POLICY_CONTENT_HOST)) {
            POLICY_CONTENT_HOST = policy->POLICY_CONTENT_HOST;
            while (!POLICY_CONTENT_HOST.empty() && POLICY_CONTENT_HOST.back() == '/') POLICY_CONTENT_HOST.pop_back();
        } else {
            engine::Debug::LogError(
                "refused the policy documents' address (https, or http to 127.0.0.1, ::1 or "
                "localhost): " +
                engine::PrintableText(policy->POLICY_CONTENT_HOST));
        }
    }
    // An empty field keeps the current value, which after a forced reload may come from the
    // previous load. A filled but refused one returns as empty text and replaces it, so the game
    // server is then switched off.
    if (!record->GameServerURL.empty()) GameServerURL = CheckServerAddress(record->GameServerURL, "game server");
    if (!record->GeoIpURL.empty()) GeoIpURL = CheckServerAddress(record->GeoIpURL, "geo-IP service");
    if (!record->MapToolURL.empty()) MapToolURL = CheckServerAddress(record->MapToolURL, "level editor server");
    if (!record->CROSS_PROMOTION_ID.empty()) CROSS_PROMOTION_ID = record->CROSS_PROMOTION_ID;
    if (!record->CROSS_PROMOTION_HOST.empty())
        CROSS_PROMOTION_HOST = CheckServerAddress(record->CROSS_PROMOTION_HOST, "cross-promotion service");
    if (!record->OneSignalAppID.empty()) OneSignalAppID = record->OneSignalAppID;
    if (!record->HELP_URL.empty()) HELP_URL = record->HELP_URL;
    if (!record->CROSS_PROMOTION_URL_FORMAT.empty()) CROSS_PROMOTION_URL_FORMAT = record->CROSS_PROMOTION_URL_FORMAT;
    // Slashes are cut from the end because this is only a scheme and host; with two at the end,
    // both go.
    if (!record->STORE_URL_HOST.empty()) {
        STORE_URL_HOST = record->STORE_URL_HOST;
        while (!STORE_URL_HOST.empty() && STORE_URL_HOST.back() == '/') STORE_URL_HOST.pop_back();
    }
    // The bundle id is appended straight to this address, so it gets only the address test and not
    // CheckServerAddress, whose added slash would land before the id.
    if (!record->MARKET_PAGE_URL.empty()) {
        if (IsAllowedServerAddress(record->MARKET_PAGE_URL))
            MARKET_PAGE_URL = record->MARKET_PAGE_URL;
        else
            engine::Debug::LogError("refused the store page address (https, or http to 127.0.0.1, ::1 or localhost): " +
                                    engine::PrintableText(record->MARKET_PAGE_URL));
    }
    // The number is used only if it names a market: 2 selects AppStore, while -1 or 9 leaves the
    // current one.
    if (record->storeMarket >= 0 && engine::EnumHasName(static_cast<StoreMarket>(record->storeMarket)))
        storeMarket = static_cast<StoreMarket>(record->storeMarket);
}

// The scheme is matched in lower case only, so an address starting with capital letters is
// refused.
bool GlobalSetting::IsAllowedServerAddress(std::string_view url) {
    // No address holds a control character or a blank; one that did would reach the request
    // lines and the logs as it stands.
    if (engine::HasControlCharacter(url) || url.find(' ') != std::string_view::npos) return false;
    // Takes the host out of what follows the scheme: "user@localhost:8080/a" becomes
    // "user@localhost:8080", then "localhost:8080", then "localhost". The path must be cut first,
    // or an @ inside it would be taken for the end of the user part.
    auto hostOf = [](std::string_view rest) {
        rest = rest.substr(0, rest.find_first_of("/?#"));
        // The last @ counts, so "localhost@other" gives "other" and does not pass as the loopback
        // host.
        if (const auto at = rest.rfind('@'); at != std::string_view::npos) rest.remove_prefix(at + 1);
        // An IPv6 host holds colons itself, so it is cut at its bracket before the port search.
        // Without a closing bracket, npos + 1 wraps to 0, the host is empty and the address is
        // refused.
        if (rest.starts_with('[')) return rest.substr(0, rest.find(']') + 1);
        return rest.substr(0, rest.find(':'));
    };
    if (url.starts_with("https://")) return !hostOf(url.substr(8)).empty();
    if (!url.starts_with("http://")) return false;
    const std::string_view host = hostOf(url.substr(7));
    // The whole host is compared, so "localhost.other" does not match; the IPv6 form keeps the
    // brackets that hostOf leaves on.
    return host == "127.0.0.1" || host == "[::1]" || host == "localhost";
}

std::string GlobalSetting::CheckServerAddress(const std::string& url, const char* what) {
    if (!IsAllowedServerAddress(url)) {
        engine::Debug::LogError(
            std::string("refused the ") + what +
            " address (https, or http to 127.0.0.1, ::1 or localhost): " + engine::PrintableText(url));
        return {};
    }
    // back() needs a text that is not empty, which the test above ensures: an allowed address has
    // at least its scheme.
    return url.back() == '/' ? url : url + '/';
}

std::string GlobalSetting::GetFullVersion() {
    const BuildInfoSettings* settings = BuildInfoSettings::Instance();
    return StringUtil::Format("{0}_{1}", {settings->BuildVersion(), settings->BundleVersion()});
}

engine::SystemLanguage GlobalSetting::GetSystemLanguage() {
    return engine::Application::systemLanguage();
}
