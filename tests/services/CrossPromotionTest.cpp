// The cross-promotion client against the local game server: the info, the three pictures loaded
// one after another and cached, a second run from the cache, names that are no plain file name,
// the cached-name lists with their eviction, and the link a press opens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/io/DataFolder.h"
#include "engine/io/PlayerPrefs.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"
#include "frame/GlobalSetting.h"
#include "services/LocalImageFiles.h"
#include "services/QbCrossPromotion.h"
#include "services/QbCrossPromotionImage.h"
#include "tests/support/HeadlessFixture.h"
#include "tools/gameserver/CrossPromotionService.h"
#include "tools/gameserver/LocalGameServer.h"

namespace {
namespace fs = std::filesystem;

// The file is read in binary mode, so the picture bytes arrive unchanged. A file that cannot be
// opened gives an empty string, not an error.
std::string RecordedPicture(const std::string& name) {
    std::ifstream in(std::string(MATCH3_RECORDS_DIR) + "/xpm/" + name, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A reply naming the three pictures; the server fills in its picture address.
std::string Reply(const std::string& icon, const std::string& banner, const std::string& popup, int showOn = 1,
                  const std::string& link = "https://127.0.0.1:8443/promo?app=next") {
    // The texts are pasted in without JSON escaping, so a name or link with a quote or backslash
    // would break the reply. The arguments come as icon, banner, popup, while the JSON lists the
    // popup name before the banner name.
    return R"({"show_on":)" + std::to_string(showOn) + R"(,"xpm_url":")" + link +
           R"(","xpm_image_info":{"app_id":2,"url":"","icon_name":")" + icon + R"(","front_popup_name":")" + popup +
           R"(","banner_name":")" + banner + R"("}})";
}

// Runs the client against a server owned by the fixture. Each test starts it anew, and its request
// counts last for the whole test, across Restart calls. A test may prepare pictures and a reply
// first, then calls Run, which builds the images and waits for the client.
class CrossPromotion : public testing_support::HeadlessFixture {
protected:
    void SetUp() override {
        HeadlessFixture::SetUp();
        ASSERT_TRUE(server_.Start());
        // The client takes its address from this static setting, so it is set once the server has
        // started and emptied in TearDown; a later test would otherwise inherit the address of a
        // stopped server.
        GlobalSetting::CROSS_PROMOTION_HOST = server_.BaseUrl();
    }
    void TearDown() override {
        server_.Stop();
        GlobalSetting::CROSS_PROMOTION_HOST.clear();
        HeadlessFixture::TearDown();
    }

    // Three image components, one per source, as a layout holds them; the client starts with the
    // first of them. Steps until the client is done and one frame more.
    void Run() {
        // A test may call Run again after a restart, so the references from the earlier run are
        // dropped and the indexes start at 0 again.
        images_.clear();
        // The order matters: Shown uses the enum value as the index into images_, and other tests
        // take images_[0] as the icon and images_[1] as the banner.
        for (const QbXPMSource source : {QbXPMSource::Icon, QbXPMSource::Banner, QbXPMSource::Popup}) {
            engine::GameObject* holder = engine::GameObject::Create("Promotion");
            engine::GameObject* shown = engine::GameObject::Create("Shown", holder->transform());
            auto* image = holder->AddComponent<QbCrossPromotionImage>();
            // The fields are filled in before any frame is stepped, so the component already has
            // its source and targets when it first runs.
            image->Source = source;
            image->ActiveOrDeactiveGameObject = shown;
            image->TargetImage = holder->AddComponent<engine::RawImage>();
            images_.push_back(image);
        }
        // HasInstance is asked first, so that polling does not touch the instance before there is
        // one. A failed ASSERT here leaves Run but not the calling test, which then goes on to its
        // own checks.
        ASSERT_TRUE(RunUntil(
            [] { return QbCrossPromotion::HasInstance() && QbCrossPromotion::Instance()->IsCompleted; }, 3000));
        Step(2);
    }
    // Null means that no picture was handed to that image. The result is valid only after Run has
    // filled images_.
    std::shared_ptr<engine::Texture> Shown(QbXPMSource source) const {
        return images_[static_cast<std::size_t>(source)]->TargetImage->texture();
    }
    // Goes through CachePath, so the tests look in the same folder as the client does.
    static bool Cached(const std::string& name) {
        return engine::DataFolder::Exists(QbCrossPromotion::CachePath(name));
    }

    gameserver::LocalGameServer server_{{MATCH3_TABLES_DIR, MATCH3_RECORDS_DIR}};
    std::vector<engine::Ref<QbCrossPromotionImage>> images_;
};

TEST_F(CrossPromotion, ThreePicturesAreDownloadedOnceAndTheNextRunReadsThemFromTheCache) {
    Run();
    ASSERT_TRUE(QbCrossPromotion::Instance()->IsEnable);
    // The three sizes differ, so a picture delivered to the wrong source would show up as a wrong
    // width or height.
    const std::pair<QbXPMSource, std::pair<int, int>> sizes[] = {
        {QbXPMSource::Icon, {120, 120}}, {QbXPMSource::Banner, {480, 120}}, {QbXPMSource::Popup, {440, 200}}};
    for (const auto& [source, size] : sizes) {
        SCOPED_TRACE(engine::EnumName(source));
        ASSERT_NE(Shown(source), nullptr);
        EXPECT_EQ(Shown(source)->width(), size.first);
        EXPECT_EQ(Shown(source)->height(), size.second);
        EXPECT_TRUE(images_[static_cast<std::size_t>(source)]->ActiveOrDeactiveGameObject->activeSelf());
    }
    // One request per picture. The same number is checked again after the restart, where it must
    // not have grown.
    EXPECT_EQ(server_.CrossPromotion().PictureRequests(), 3);
    EXPECT_TRUE(Cached("xpm_icon.png") && Cached("xpm_banner.png") && Cached("xpm_popup.jpg"));
    EXPECT_EQ(engine::PlayerPrefs::GetString("LocalImageFiles"),
              R"({"listIcon":["xpm_icon.png"],"listPopup":["xpm_popup.jpg"],"listBanner":["xpm_banner.png"]})");
    const auto lines = server_.RequestLog();
    ASSERT_FALSE(lines.empty());
    // The info request has to be the first, since its reply is what names the pictures to load.
    EXPECT_EQ(lines.front(), "POST /xpm/get_xpm_info app_key=MATCH device=aos country_code=");

    Restart();
    // The host is set again after the restart, before Run creates the images that bring up the
    // client. The server itself was not restarted, so its count still holds the three requests of
    // the first run.
    GlobalSetting::CROSS_PROMOTION_HOST = server_.BaseUrl();
    Run();
    EXPECT_EQ(server_.CrossPromotion().PictureRequests(), 3) << "no picture is downloaded again";
    for (const char* source : {"icon", "banner", "popup"})
        EXPECT_TRUE(log->Contains(std::string(source) + " image completed from local file")) << source;
    EXPECT_EQ(Shown(QbXPMSource::Banner)->width(), 480);
}

TEST_F(CrossPromotion, AnImageThatStartsLaterIsServedInTheFrameAfter) {
    Run();
    // The client has already finished here, so this image cannot be served by the loading itself
    // and has to be picked up afterwards.
    auto* late = engine::GameObject::Create("Late")->AddComponent<QbCrossPromotionImage>();
    late->Source = QbXPMSource::Banner;
    late->TargetImage = late->gameObject()->AddComponent<engine::RawImage>();
    Step();
    EXPECT_EQ(late->TargetImage->texture(), nullptr) << "added in this frame";
    // The first step still leaves the texture empty; the second hands over the banner,
    // recognisable by its width of 480.
    Step();
    ASSERT_NE(late->TargetImage->texture(), nullptr);
    EXPECT_EQ(late->TargetImage->texture()->width(), 480);
}

TEST_F(CrossPromotion, APictureWhoseNameIsNoPlainFileNameIsShownButNeverWritten) {
    // The server holds the picture as evil.png while the reply names it ../evil.png, so the client
    // gets a picture that decodes under a name it must not use as a path.
    server_.CrossPromotion().AddPicture("evil.png", RecordedPicture("xpm_icon.png"));
    server_.CrossPromotion().SetReply(Reply("xpm_icon.png", "../evil.png", "xpm_popup.jpg"));
    Run();
    ASSERT_NE(Shown(QbXPMSource::Banner), nullptr) << "kept in memory";
    // Both possible places are checked: the data folder, where the name would lead when taken from
    // the cache folder, and the cache folder itself, where a name stripped to its last part would
    // land.
    EXPECT_FALSE(fs::exists(engine::DataFolder::Path() / "evil.png"));
    EXPECT_FALSE(fs::exists(engine::DataFolder::Path() / QbCrossPromotion::kCacheFolder / "evil.png"));
    // The name is not listed either, so a later run will not look for the file or try to evict it.
    EXPECT_EQ(LocalImageFiles::Load().listBanner, std::vector<std::string>{});
    EXPECT_TRUE(log->Contains("kept in memory only"));
}

TEST(CrossPromotionFileNames, OnlyPlainBaseNamesAreFileNames) {
    // The length limit is tested on both sides, 128 characters passing and 129 failing. The names
    // "." and ".." consist of allowed characters and still fail, and the percent form is refused
    // as written, without being decoded.
    const std::pair<std::string, bool> names[] = {{"a-b_c.9.png", true},
                                                  {std::string(128, 'n'), true},
                                                  {std::string(129, 'n'), false},
                                                  {"", false},
                                                  {".", false},
                                                  {"..", false},
                                                  {"../x.png", false},
                                                  {"x/y.png", false},
                                                  {"a b.png", false},
                                                  {"a\\b", false},
                                                  {"%2e%2e", false},
                                                  {"\xc3\xa9.png", false}};
    for (const auto& [name, plain] : names) EXPECT_EQ(QbCrossPromotion::IsPlainFileName(name), plain) << name;
}

// A listed name that is no plain file name is never deleted, wherever it points.
TEST_F(CrossPromotion, AListedNameOutsideTheCacheIsNeverDeleted) {
    // The file lies in the data folder itself, which is where "../victim.png" points when taken
    // from the cache folder.
    ASSERT_TRUE(engine::DataFolder::WriteAll("victim.png", "keep me"));
    LocalImageFiles stored;
    // Ten names fill the list, with the bad one as the oldest. The banner that Run downloads is
    // the eleventh and pushes it out.
    stored.listBanner = {"../victim.png", "b1.png", "b2.png", "b3.png", "b4.png",
                         "b5.png",        "b6.png", "b7.png", "b8.png", "b9.png"};
    stored.Save();
    Run();
    // The bad name does leave the list, so b1.png moves to the front; just the deletion of its
    // file is held back.
    EXPECT_EQ(LocalImageFiles::Load().listBanner.front(), "b1.png") << "evicted";
    EXPECT_TRUE(engine::DataFolder::Exists("victim.png"));
}

// The pictures keep to a folder of their own: a name the game's own files have replaces none of them.
TEST_F(CrossPromotion, APictureNamedLikeTheSettingsStoreLeavesTheStoreAlone) {
    // The marker is saved before the picture arrives, so there is a stored value that an
    // overwritten settings file would lose.
    engine::PlayerPrefs::SetString("Marker", "kept");
    engine::PlayerPrefs::Save();
    server_.CrossPromotion().AddPicture("prefs.sqlite", RecordedPicture("xpm_icon.png"));
    server_.CrossPromotion().SetReply(Reply("prefs.sqlite", "xpm_banner.png", "xpm_popup.jpg"));
    Run();
    EXPECT_TRUE(Cached("prefs.sqlite"));
    // The restart makes the settings come from disk again; without it the marker could still be
    // answered from memory.
    Restart();
    EXPECT_EQ(engine::PlayerPrefs::GetString("Marker"), "kept");
}

// A full list evicts its oldest name; the file goes only when no list names it any more, and
// never when it is the picture just written.
TEST_F(CrossPromotion, EvictionDeletesTheOldestFileOnlyWhenNoListNamesIt) {
    // The stored list is the state before the run, and next is the banner name the server then
    // offers. oldestFileKept tells whether the file of the first stored name must still exist
    // afterwards.
    struct Case {
        const char* what;
        std::vector<std::string> stored;
        std::string next;
        bool oldestFileKept;
    };
    const std::vector<std::string> nine = {"b1.png", "b2.png", "b3.png", "b4.png", "b5.png",
                                           "b6.png", "b7.png", "b8.png", "b9.png"};
    // Builds a full list of ten: the two given names, then b2.png to b9.png. b1.png is left out of
    // the tail, so the first two names alone make the difference between the cases.
    auto with = [&](const std::string& first, const std::string& second) {
        std::vector<std::string> list = {first, second};
        list.insert(list.end(), nine.begin() + 1, nine.end());
        return list;
    };
    // In each case b10.png is appended and the first name drops out. First case: b0.png is listed
    // nowhere any more and its file goes. Second: another b0.png remains, so the file stays.
    // Third: the name dropped is b10.png, which now stands at the end as the new picture, so its
    // file must stay.
    const Case cases[] = {
        {"an eleventh distinct name", with("b0.png", "b1.png"), "b10.png", false},
        {"the oldest name stands twice", with("b0.png", "b0.png"), "b10.png", true},
        {"the new name is the oldest", with("b10.png", "b1.png"), "b10.png", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LocalImageFiles stored;
        stored.listBanner = c.stored;
        stored.Save();
        for (const std::string& name : c.stored) {
            // The new name must have no file beforehand, or the client would read it from the
            // cache and not download it. In the third case it is among the stored names.
            if (name == c.next) continue;
            ASSERT_TRUE(engine::DataFolder::WriteAll(QbCrossPromotion::CachePath(name), "old"));
        }
        // Files survive a restart, so the b10.png written in one round would still be there in the
        // next.
        engine::DataFolder::Delete(QbCrossPromotion::CachePath(c.next));
        server_.CrossPromotion().AddPicture(c.next, RecordedPicture("xpm_banner.png"));
        server_.CrossPromotion().SetReply(Reply("xpm_icon.png", c.next, "xpm_popup.jpg"));
        Run();
        const LocalImageFiles after = LocalImageFiles::Load();
        ASSERT_EQ(after.listBanner.size(), LocalImageFiles::kMaxNames);
        EXPECT_EQ(after.listBanner.back(), c.next);
        // The list moves up by one place, so the former second name is now the oldest: b1.png,
        // b0.png and b1.png in the three cases.
        EXPECT_EQ(after.listBanner.front(), c.stored[1]);
        EXPECT_EQ(Cached(c.stored.front()), c.oldestFileKept);
        EXPECT_TRUE(Cached(c.next)) << "the new picture stays";
        Restart();
        GlobalSetting::CROSS_PROMOTION_HOST = server_.BaseUrl();
    }
}

TEST_F(CrossPromotion, NoPromotionOrAReplyOfTheWrongShapeShowsNothingAndServesNoOne) {
    struct Case {
        const char* what;
        std::string reply;
        // The exact number of log warnings the reply must cause.
        int warnings;
    };
    // A reply with show_on 0 is well formed and means no promotion, so it gives no warning. The
    // other three cannot be read as the expected structure and give one warning each.
    const Case cases[] = {
        {"show_on 0", Reply("xpm_icon.png", "xpm_banner.png", "xpm_popup.jpg", 0), 0},
        {"not JSON", "<html>busy</html>", 1},
        {"a name of the wrong type", R"({"show_on":1,"xpm_image_info":{"icon_name":7}})", 1},
        {"show_on as text", R"({"show_on":"1"})", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log->Clear();
        server_.CrossPromotion().SetReply(c.reply);
        // Run also waits for completion here, so a refused reply must still bring the client to
        // its completed state; otherwise the wait would run out and fail.
        Run();
        EXPECT_FALSE(QbCrossPromotion::Instance()->IsEnable);
        for (const auto& image : images_) {
            EXPECT_FALSE(image->ActiveOrDeactiveGameObject->activeSelf());
            EXPECT_EQ(image->TargetImage->texture(), nullptr);
        }
        // The server lives through all the cases, so zero here also covers the rounds before.
        EXPECT_EQ(server_.CrossPromotion().PictureRequests(), 0);
        EXPECT_EQ(log->CountOf(engine::LogType::Warning), c.warnings);
        Restart();
        GlobalSetting::CROSS_PROMOTION_HOST = server_.BaseUrl();
    }
}

TEST_F(CrossPromotion, APictureThatDoesNotDecodeIsNotCachedAndTheOthersGoOn) {
    // The bytes start with the PNG signature and then break off into text, so the picture looks
    // right at its start and fails in decoding. The popup name below was never added to the
    // server, which gives the second kind of failure.
    server_.CrossPromotion().AddPicture("broken.png", "\x89PNG\r\n\x1a\n but no picture");
    server_.CrossPromotion().SetReply(Reply("xpm_icon.png", "broken.png", "missing.jpg"));
    Run();
    EXPECT_EQ(Shown(QbXPMSource::Banner), nullptr);
    EXPECT_FALSE(Cached("broken.png"));
    EXPECT_EQ(Shown(QbXPMSource::Popup), nullptr) << "a 404";
    // The icon still arrives, so neither the broken banner nor the missing popup stops the rest.
    ASSERT_NE(Shown(QbXPMSource::Icon), nullptr);
    EXPECT_EQ(LocalImageFiles::Load().listBanner, std::vector<std::string>{});
    EXPECT_TRUE(images_[1]->ActiveOrDeactiveGameObject->activeSelf()) << "served, with an empty picture";
}

TEST_F(CrossPromotion, APressOpensTheLinkWithTheIdAndTheSourceAndNothingWithoutALink) {
    Run();
    // The link already has a query, so the parameters are joined with an ampersand. psid and psn
    // carry the app key, pssid and pssn the source, which for the popup reads front_popup and not
    // popup.
    images_[0]->OnPressDownloadButton();
    EXPECT_TRUE(
        log->Contains("OpenURL : https://127.0.0.1:8443/promo?app=bubble-garden&psid=MATCH&psn=MATCH"
                      "&pssid=icon&pssn=icon"));
    EXPECT_EQ(QbCrossPromotion::Instance()->LinkOf(QbXPMSource::Popup),
              "https://127.0.0.1:8443/promo?app=bubble-garden&psid=MATCH&psn=MATCH&pssid=front_popup&pssn=front_popup");

    // The link is removed after the images were served, so the press meets a complete image that
    // has nothing to open.
    QbCrossPromotion::Instance()->data.xpm_url.clear();
    log->Clear();
    images_[1]->OnPressDownloadButton();
    EXPECT_FALSE(log->Contains("OpenURL"));
}

TEST_F(CrossPromotion, WithoutAnAddressNothingIsAsked) {
    // SetUp has already set the address, so it is emptied again before the client starts. The
    // server keeps running, which makes its empty request log proof that nothing was sent.
    GlobalSetting::CROSS_PROMOTION_HOST.clear();
    Run();
    EXPECT_FALSE(QbCrossPromotion::Instance()->IsEnable);
    EXPECT_TRUE(server_.RequestLog().empty());
}

}  // namespace
