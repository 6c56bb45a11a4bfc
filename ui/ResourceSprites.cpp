/*
 * Keeps one replaceable loader and passes each path to it without caching.
 */
#include "ui/ResourceSprites.h"

namespace {
// Built on first use, so SetLoader may run during static initialisation.
ResourceSprites::Loader& CurrentLoader() {
    static ResourceSprites::Loader loader;
    return loader;
}
}  // namespace

void ResourceSprites::SetLoader(Loader loader) {
    CurrentLoader() = std::move(loader);
}

std::shared_ptr<engine::Sprite> ResourceSprites::Load(const std::string& path) {
    const Loader& loader = CurrentLoader();
    return loader ? loader(path) : nullptr;
}
