/*
 * Checks how a server reward code finds its icon: the sprite table is put on the live UIManager,
 * then codes that have an icon must yield a sprite, while codes beyond the table or in its gaps
 * must yield none.
 */
#include <gtest/gtest.h>

#include "content/ResultPopups.h"
#include "player/ServerItemIndex.h"
#include "tests/support/UiFixture.h"
#include "ui/UIManager.h"

namespace {

class RewardItemSprite : public testing_support::UiFixture {};

TEST_F(RewardItemSprite, EveryRewardCodeOfTheTablesHasAnIconAndOthersNone) {
    UIManager* ui = UIManager::Instance();
    // The lookups below read this table, so it is assigned before the first of them.
    ui->SpriteRewardItemType = content::RewardItemSprites();
    for (ServerItemIndex item :
         {ServerItemIndex::Coin, ServerItemIndex::BoosterHammer, ServerItemIndex::BoosterCandyPack,
          ServerItemIndex::BoosterShuffle, ServerItemIndex::BoosterHBomb, ServerItemIndex::BoosterVBomb,
          ServerItemIndex::PreBoosterPlusMove, ServerItemIndex::PreBoosterHBomb, ServerItemIndex::PreBoosterSimpleBomb,
          ServerItemIndex::InfinityLife})
        EXPECT_TRUE(ui->GetServerRewardItemTypeSprite(item)) << engine::EnumName(item);
    // Outside the table, or a code without an icon: no sprite, and nothing read out of range.
    for (int code : {0, -1, 2, 30, 32, 1000})
        EXPECT_FALSE(ui->GetServerRewardItemTypeSprite(static_cast<ServerItemIndex>(code))) << code;
}

}  // namespace
