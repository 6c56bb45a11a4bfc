#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/render/Screenshot.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "play/PreBooster.h"
#include "player/PlayerDataManager.h"
#include "tests/support/game/SessionFixture.h"
#include "ui/CPanelGameUI.h"
#include "ui/InGameUIOrientationPortrait.h"
#include "ui/UIManager.h"

namespace {
using testing_support::BoardRecord;
using Type = Booster::BoosterType;

const std::vector<std::string> kBoard = {"N2:G N3:G N4:G N2:G N3:G N4:G N2:G",
                                         "N3 N4 N2 N3 N4 N2 N3",
                                         "N4 N2 N3 N4 N2 N3 N4",
                                         "N2 N3 N4 N2 N3 N4 N2",
                                         "N3 N4 N2 N3 N4 N2 N3",
                                         "N1 N1 N3 N1 N2 N4 N2",
                                         "N2 N3 N4 N2 N3 N2 N3"};

// The pictures of the booster bar, an aimed hammer with its guide, the candy pack's shake and the
// pre-level boosters, kept beside the tests for a person to look at.
class BoosterPictures : public testing_support::SessionFixture {
protected:
    void Start() {
        StartBoardLevel(BoardRecord(kBoard), {{"N1", 12}}, 20, 3000, GoalTarget::Score, [] {
            PlayerDataManager& p = *PlayerDataManager::Instance();
            p.BoosterCount = {3, 2, 0, 1, 5, 2, 0, 1};
        });
        ASSERT_TRUE(WaitReadyForSwap());
    }
    Booster& Button(Type type) {
        for (auto& booster : CPanelGameUI::Instance()->varPortrait->boosterUI)
            if (booster->boosterType == type) return *booster;
        return *CPanelGameUI::Instance()->varPortrait->boosterUI.front();
    }
    void Picture(const std::string& name) {
        const std::filesystem::path file = std::filesystem::current_path() / name;
        ASSERT_TRUE(engine::Screenshot::Capture(file));
        EXPECT_TRUE(std::filesystem::exists(file));
    }
};

TEST_F(BoosterPictures, TheBarTheAimedHammerAndTheCandyPack) {
    Start();
    StepFor(1.0f);
    Picture("booster_bar.png");
    Button(Type::Hammer).UseBooster(false);
    StepFor(0.5f);
    Picture("booster_hammer_aimed.png");
    Button(Type::Hammer).UseBooster(false);
    Button(Type::CandyPack).UseBooster(false);
    StepFor(0.3f);
    TapOn(3, 3);
    StepFor(2.35f);
    Picture("booster_candy_pack.png");
}

TEST_F(BoosterPictures, ThePreLevelBoosters) {
    Start();
    // The three buttons as the level start popup holds them: the in-game button template with a
    // pre-level booster in place of the in-game one.
    PlayerDataManager::Instance()->markPreBooster = {true, false, false};
    engine::Transform* row = CPanelGameUI::Instance()->varPortrait->boosterRoot.get();
    for (auto& booster : CPanelGameUI::Instance()->varPortrait->boosterUI) booster->gameObject()->SetActive(false);
    const std::pair<Type, ServerItemIndex> kinds[] = {{Type::PrePlusMove, ServerItemIndex::PreBoosterPlusMove},
                                                      {Type::PreHBomb, ServerItemIndex::PreBoosterHBomb},
                                                      {Type::PreSimpleBomb, ServerItemIndex::PreBoosterSimpleBomb}};
    for (const auto& [type, item] : kinds) {
        engine::GameObject* button = engine::TemplateRegistry::Instantiate("ButtonBooster", row);
        auto* pre = button->AddComponent<PreBooster>();
        pre->boosterType = type;
        pre->Caching();
        pre->itemImage->SetSprite(UIManager::Instance()->GetServerRewardItemTypeSprite(item));
        pre->itemImage->SetNativeSize();
        pre->itemImage->transform()->SetLocalScale({0.425f, 0.425f, 1});
        pre->bgImage->SetEnabled(false);
        button->transform()->SetLocalScale({1.2f, 1.2f, 1});
    }
    StepFor(0.3f);
    Picture("booster_pre_level.png");
}

}  // namespace
