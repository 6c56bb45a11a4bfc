#pragma once
// Values compiled into the game, and the few that are configuration ("GlobalSetting" resource).
#include <string>
#include <string_view>

#include "engine/core/EnumNames.h"
#include "engine/io/SystemLanguage.h"

ENGINE_ENUM(StoreMarket, int, Unknown = 0, GooglePlay = 1, AppStore = 2, AmazonStore = 3, OneStore = 4, Canvas = 5)

class GlobalSetting {
public:
    static constexpr int FPS = 50;
    static constexpr int LOW_FPS = 30;
    static StoreMarket storeMarket;
    // The game server's base address, ending with a slash; empty: no server, nothing is sent.
    static std::string GameServerURL;
    // The geo-IP service's base address, ending with a slash; empty: no country lookup.
    static std::string GeoIpURL;
    // The level editor's server, ending with a slash; empty: the game server's.
    static std::string MapToolURL;
    // Scheme and host of the privacy policy and the terms of use (no slash at the end).
    static std::string POLICY_CONTENT_HOST;
    static std::string CROSS_PROMOTION_ID;
    // The cross-promotion service's base address, ending with a slash; empty: no promotion is asked.
    static std::string CROSS_PROMOTION_HOST;
    static std::string OneSignalAppID;
    // The support site's home page, opened by the settings popup's help button.
    static std::string HELP_URL;
    // One "{0}" placeholder: where the click came from ("banner", "front_popup").
    static std::string CROSS_PROMOTION_URL_FORMAT;
    // Scheme and host of the app store's public pages (no slash at the end).
    static std::string STORE_URL_HOST;
    // The address of the game's store page that the version check reads, up to the bundle id
    // that ends it ("https://host/store/apps/details?id="); empty: no version check.
    static std::string MARKET_PAGE_URL;

    // Reads the configurable values from the built-in resource "GlobalSetting" (once; later
    // calls do nothing unless forced). Missing values keep their built-in defaults.
    static void Load(bool force = false);

    // An address the game may talk to: https, or http to the loopback host (127.0.0.1, ::1,
    // localhost), with no blank or control character in it. A missing final "/" is added. Any other address is refused
    // with an error and gives the empty text, so the game stays offline.
    static std::string CheckServerAddress(const std::string& url, const char* what);
    static bool IsAllowedServerAddress(std::string_view url);

    // The application version, an underscore, and the bundle version: "2.3.4_1000".
    static std::string GetFullVersion();
    static engine::SystemLanguage GetSystemLanguage();
};
