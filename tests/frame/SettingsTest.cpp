/*
 * Checks how build and server settings are read from resources, and which addresses are accepted
 * as written, completed or refused. Tests that bring their own settings point the resource root at
 * the fixture's data directory, write a file there or leave it out, and load again. The settings
 * sit in static state that outlives a test, so a test that depends on a fresh load first unloads
 * or clears what was there, and the teardown resets the root.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Debug.h"
#include "engine/io/Resources.h"
#include "frame/BuildInfoSettings.h"
#include "frame/GlobalSetting.h"
#include "tests/support/HeadlessFixture.h"

namespace {
class SettingsTest : public testing_support::HeadlessFixture {
protected:
    void TearDown() override {
        engine::Resources::SetRoot({});
        BuildInfoSettings::Unload();
        HeadlessFixture::TearDown();
    }
};
}  // namespace

TEST_F(SettingsTest, ShippedSettingsLoadAndGiveTheFullVersion) {
    // Drops an instance loaded by an earlier test, so that the next line really loads from the
    // shipped resource.
    BuildInfoSettings::Unload();
    BuildInfoSettings* settings = BuildInfoSettings::Instance();
    EXPECT_EQ(settings->BuildVersion(), "1.0.0");
    EXPECT_EQ(log->CountOf(engine::LogType::Error), 0);
    EXPECT_TRUE(settings->KeystorePass().empty());
    // These setters change the shared instance that GetFullVersion reads; the Unload in TearDown
    // discards the changes.
    settings->SetBuildVersion("2.3.4");
    settings->SetBundleVersion(1000);
    EXPECT_EQ(GlobalSetting::GetFullVersion(), "2.3.4_1000");
    // The shipped settings name no server: the game sends nothing.
    GlobalSetting::Load(true);
    EXPECT_TRUE(GlobalSetting::GameServerURL.empty());
    EXPECT_TRUE(GlobalSetting::GeoIpURL.empty());
    EXPECT_TRUE(GlobalSetting::MARKET_PAGE_URL.empty());
}

TEST_F(SettingsTest, TheStorePageAddressIsTakenAsWrittenOnlyWhenHttpsOrLoopbackHttp) {
    engine::Resources::SetRoot(dataDir());
    const std::pair<const char*, const char*> cases[] = {
        {"https://store.example.com/store/apps/details?id=", "https://store.example.com/store/apps/details?id="},
        {"http://127.0.0.1:8080/store/apps/details?id=", "http://127.0.0.1:8080/store/apps/details?id="},
        {"http://store.example.com/store/apps/details?id=", ""},
    };
    for (const auto& [url, taken] : cases) {
        // Without this, the refused third address could leave the second case's loopback address
        // in the field and hide the refusal.
        GlobalSetting::MARKET_PAGE_URL.clear();
        log->Clear();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before Load reads it.
        std::ofstream(dataDir() / "GlobalSetting.json") << "{\"MARKET_PAGE_URL\": \"" << url << "\"}";
        GlobalSetting::Load(true);
        EXPECT_EQ(GlobalSetting::MARKET_PAGE_URL, taken) << url;
        // The first character of an empty string is the terminating zero, so an empty expectation
        // asks for one refusal in the log and a filled one for none.
        EXPECT_EQ(log->Count("refused the store page address", engine::LogType::Error), *taken ? 0 : 1) << url;
    }
    GlobalSetting::MARKET_PAGE_URL.clear();
}

TEST_F(SettingsTest, MissingResourceLogsOnceAndServesDefaults) {
    engine::Resources::SetRoot(dataDir());
    BuildInfoSettings::Unload();
    // The first Instance call tries the load and logs the failure; the later calls reuse the same
    // defaults, hence a single error for three calls.
    EXPECT_EQ(BuildInfoSettings::Instance()->BuildVersion(), "1.0.0");
    EXPECT_EQ(BuildInfoSettings::Instance()->BundleVersion(), 1000);
    EXPECT_EQ(BuildInfoSettings::Instance()->PackageName(), "INPUT_YOUR_PACKAGE_NAME");
    EXPECT_EQ(log->Count("BuildInfoSettings", engine::LogType::Error), 1);
}

TEST_F(SettingsTest, ServerAddressesAreHttpsOrLoopbackHttp) {
    const std::pair<const char*, const char*> cases[] = {
        {"https://game.example.com", "https://game.example.com/"},
        {"https://game.example.com/api/", "https://game.example.com/api/"},
        {"http://127.0.0.1:8080", "http://127.0.0.1:8080/"},
        {"http://localhost/", "http://localhost/"},
        {"http://[::1]:9000/x", "http://[::1]:9000/x/"},
        {"http://game.example.com/", ""},
        {"http://127.0.0.1.evil.com/", ""},
        {"http://user@evil.com/", ""},
        {"ftp://127.0.0.1/", ""},
        {"https://", ""},
        {"game.example.com", ""},
        {"https://game.example.com/\r\nHost: evil.com", ""},
        {"https://game.example.com/a b", ""},
        {"http://127.0.0.1/\t", ""},
    };
    for (const auto& [url, checked] : cases) {
        log->Clear();
        EXPECT_EQ(GlobalSetting::CheckServerAddress(url, "game server"), checked) << url;
        EXPECT_EQ(log->Count("refused the game server address", engine::LogType::Error), *checked ? 0 : 1) << url;
    }
    // The refusal shows the address on its one line.
    log->Clear();
    GlobalSetting::CheckServerAddress("https://game.example.com/\r\nerror: forged", "game server");
    // The doubled backslashes look for the visible characters \r\n, not for a real line break.
    EXPECT_TRUE(log->Contains("https://game.example.com/\\r\\nerror: forged")) << log->Dump();
}
