// The service kit's stand-in advertising service: every registered advert shows at once with
// success, an unregistered slot answers that nothing showed, and a slot keeps its first advert.
#include <gtest/gtest.h>

#include "player/adverts/kit/MockUpAdvertisementService.h"
#include "tests/support/HeadlessFixture.h"

namespace {

using namespace Pellora::Ads;

class MockAdverts : public testing_support::HeadlessFixture {};

TEST_F(MockAdverts, ShowAnswersShownForARegisteredSlotNotShownForAnOtherAndTheFirstRegistrationStays) {
    MockUpAdvertisementService service;
    int initialised = 0;
    service.AddOnInitializedEvent([&] { ++initialised; });
    service.Initialize();
    service.Initialize();
    EXPECT_EQ(initialised, 1);

    service.Register(1, AdType::Reward, "unit-r");
    service.Register(1, AdType::Banner, "unit-b");
    EXPECT_EQ(service.GetAdType(1), AdType::Reward);
    struct Answer {
        bool shown = false, second = true;
        IAdvertisement* advert = nullptr;
        int calls = 0;
    };
    auto show = [&](int id) {
        Answer a;
        service.Show(id, [&](bool shown, bool second, IAdvertisement* advert) {
            a = {shown, second, advert, a.calls + 1};
        });
        return a;
    };
    const Answer registered = show(1);
    EXPECT_EQ(registered.calls, 1);
    EXPECT_TRUE(registered.shown);
    EXPECT_FALSE(registered.second);
    ASSERT_NE(registered.advert, nullptr);
    EXPECT_EQ(registered.advert->AdUnitId(), "unit-r");
    EXPECT_EQ(registered.advert->AdEventId(), 1);

    const Answer unknown = show(9);
    EXPECT_EQ(unknown.calls, 1);
    EXPECT_FALSE(unknown.shown);
    EXPECT_EQ(unknown.advert, nullptr);
    EXPECT_EQ(service.GetAdType(9), AdType::None);

    // A type with no advert keeps an empty slot: later registrations are ignored.
    service.Register(2, AdType::None, "unit-n");
    EXPECT_TRUE(log->Contains("There is no type for None!\nadUnit : unit-n"));
    service.Register(2, AdType::Interstitial, "unit-i");
    EXPECT_FALSE(show(2).shown);
    EXPECT_EQ(service.GetBannerSize(), std::make_pair(320.0f, 100.0f));
}

}  // namespace
