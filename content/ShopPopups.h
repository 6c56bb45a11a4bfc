#pragma once
// The templates of the shops and packs: the coin shop with its coin rows and bundles, the life
// shop, the booster packs, the in-game item store, the starter and Christmas packs, the reward
// items popup and the purchase-failed notice.

namespace content {

void RegisterShopPopupTemplates();

}  // namespace content
