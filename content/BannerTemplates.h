#pragma once
// The banner layer of the app frame: the banner manager on its own canvas over the popups, the
// banner list and the update notice.
namespace engine {
class Transform;
}

namespace content {

void BuildBannerLayer(engine::Transform* root);

}  // namespace content
