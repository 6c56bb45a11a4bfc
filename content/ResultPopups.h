#pragma once
// The templates of the result popups (game over of both kinds, level clear, bonus reward boxes)
// and of the neutral stand-ins (coin shop, life shop, "later version"), the goal icons of the
// built-in resources "UI/CollectIcon/" and the reward item icons.
#include <memory>
#include <vector>

namespace engine {
class Sprite;
}

namespace content {

// Registers the templates under their popup kinds and installs the goal-icon loader.
void RegisterResultPopupTemplates();
// The icon of each reward item, indexed by ServerItemIndex minus 1; none for codes without one.
std::vector<std::shared_ptr<engine::Sprite>> RewardItemSprites();

}  // namespace content
