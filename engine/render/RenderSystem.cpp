#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/DrawSurface.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

EngineLocal<RenderSystem>& Local() {
    static EngineLocal<RenderSystem> local;
    return local;
}

// One entry of a camera's draw list: a renderer, a canvas, or a sorting group with its members.
struct SortItem {
    int layerValue = 0;
    int order = 0;
    float distance = 0;
    HierarchyOrder::Path path;
    Renderer* renderer = nullptr;
    DrawSurface* surface = nullptr;
    std::vector<SortItem*> members;
};

bool DrawsBefore(const SortItem* a, const SortItem* b) {
    if (a->layerValue != b->layerValue) return a->layerValue < b->layerValue;
    if (a->order != b->order) return a->order < b->order;
    if (a->distance != b->distance) return a->distance > b->distance;
    return HierarchyOrder::Less(a->path, b->path);
}

void SortAndFlatten(std::vector<SortItem*>& items, std::vector<SortItem*>& out) {
    std::sort(items.begin(), items.end(), DrawsBefore);
    for (SortItem* item : items) {
        if (item->renderer || item->surface)
            out.push_back(item);
        else
            SortAndFlatten(item->members, out);
    }
}

// Builds the sorted draw list of one camera.
class DrawList {
public:
    // Distances are measured from cameraZ.
    explicit DrawList(float cameraZ) : cameraZ_(cameraZ) {}

    void AddRenderer(Renderer* r) {
        SortItem* item =
            NewItem(r->transform(), SortingLayer::GetLayerValueFromID(r->sortingLayerID()), r->sortingOrder());
        item->renderer = r;
        Place(item, r->transform());
    }
    void AddSurface(DrawSurface* s, float distance) {
        SortItem* item =
            NewItem(s->surfaceTransform(), SortingLayer::GetLayerValueFromID(s->sortingLayerID()), s->sortingOrder());
        item->surface = s;
        item->distance = distance;
        roots_.push_back(item);
    }
    std::vector<SortItem*> Sorted() {
        std::vector<SortItem*> out;
        SortAndFlatten(roots_, out);
        return out;
    }

private:
    SortItem* NewItem(Transform* t, int layerValue, int order) {
        storage_.push_back(std::make_unique<SortItem>());
        SortItem* item = storage_.back().get();
        item->layerValue = layerValue;
        item->order = order;
        item->distance = t->position().z - cameraZ_;
        HierarchyOrder::Of(t, item->path);
        return item;
    }
    // Puts the item under the innermost enabled sorting group above it (or at the top).
    void Place(SortItem* item, Transform* t) {
        std::vector<SortingGroup*> chain;  // innermost first
        for (Transform* p = t; p; p = p->parent())
            if (SortingGroup* g = SortingGroup::On(p); g && g->isActiveAndEnabled()) chain.push_back(g);
        std::vector<SortItem*>* list = &roots_;
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            SortItem*& group = groups_[*it];
            if (!group) {
                group = NewItem((*it)->transform(), SortingLayer::GetLayerValueFromID((*it)->sortingLayerID()),
                                (*it)->sortingOrder());
                list->push_back(group);
            }
            list = &group->members;
        }
        list->push_back(item);
    }

    float cameraZ_;
    std::vector<std::unique_ptr<SortItem>> storage_;
    std::vector<SortItem*> roots_;
    std::unordered_map<SortingGroup*, SortItem*> groups_;
};

PixelRect ToPixels(const Rect& screenRect, int screenHeight) {
    const int x0 = static_cast<int>(std::lround(screenRect.xMin()));
    const int x1 = static_cast<int>(std::lround(screenRect.xMax()));
    const int y0 = screenHeight - static_cast<int>(std::lround(screenRect.yMax()));
    const int y1 = screenHeight - static_cast<int>(std::lround(screenRect.yMin()));
    return {x0, y0, x1, y1};
}

}  // namespace

RenderSystem& RenderSystem::Get() {
    return Local().Get();
}
RenderSystem* RenderSystem::Find() {
    return Local().Find();
}

RenderSystem::RenderSystem() : width_(Screen::kDefaultWidth), height_(Screen::kDefaultHeight) {
    Engine& eng = Engine::Get();
    eng.AddPhaseHandler(FramePhase::Render, [this] { OnRenderPhase(); });
    if (!eng.headless()) {
        const EngineConfig& config = eng.config();
        window_ = Window::Open(width_, height_, config.windowTitle.empty() ? config.appName : config.windowTitle);
        if (window_) {
            width_ = window_->drawableWidth();
            height_ = window_->drawableHeight();
            eng.AddPhaseHandler(FramePhase::Input, [this] {
                if (window_) window_->PumpEvents(*this);
            });
        }
    }
    target_.Resize(width_, height_);
}

RenderSystem::~RenderSystem() = default;

void RenderSystem::SetResolution(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (window_) window_->SetSize(width, height);
    width_ = width;
    height_ = height;
}

void RenderSystem::OnWindowResized(int width, int height) {
    width_ = width;
    height_ = height;
}

bool RenderSystem::renderedThisFrame() const {
    return renderedFrame_ == Time::frameCount();
}

void RenderSystem::OnRenderPhase() {
    if (surfaces_) surfaces_->LayOut();
    if (window_ || renderEveryFrame_) RenderFrame();
    if (window_) window_->Present(target_);
}

std::size_t RenderSystem::DrawCachedLayer(const std::vector<Renderer*>& leading, DrawContext& ctx, Color clear,
                                          const PixelRect& viewport) {
    CameraCacheKey camera{ctx.worldToPixel, clear, width_, height_};
    // The leading renderers that can be cached, and of those the ones unchanged since last frame.
    std::vector<RenderCacheKey> keys;
    for (const Renderer* renderer : leading) {
        RenderCacheKey key;
        if (!renderer->CacheKey(key)) break;
        keys.push_back(key);
    }
    std::size_t still = 0;
    if (camera == lastCamera_)
        while (still < keys.size() && still < lastKeys_.size() && keys[still] == lastKeys_[still]) ++still;
    lastKeys_ = keys;
    lastCamera_ = camera;
    target_.SetClip(viewport);
    if (still > 0 && still == cachedKeys_.size() && camera == cachedCamera_ &&
        std::equal(cachedKeys_.begin(), cachedKeys_.end(), keys.begin())) {
        target_.RestoreColor(cachedLayer_);
        return still;
    }
    target_.Clear(clear, viewport);
    for (std::size_t i = 0; i < still; ++i) {
        target_.SetClip(viewport);
        leading[i]->Render(ctx);
    }
    cachedKeys_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(still));
    cachedCamera_ = camera;
    if (still > 0) cachedLayer_ = target_.colorBuffer();
    return still;
}

void RenderSystem::RenderFrame() {
    target_.Resize(width_, height_);
    target_.ClearStencil();
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // What no camera clears shows black, not the last frame.
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [this](Camera* c) {
        const PixelRect v = ToPixels(c->pixelRect(), height_);
        return c->clearFlags() == CameraClearFlags::SolidColor && v.x0 <= 0 && v.y0 <= 0 && v.x1 >= width_ &&
               v.y1 >= height_;
    });
    if (!covered) target_.Clear(Color::black());

    std::vector<DrawSurfaceProvider::Placed> placed;
    for (std::size_t c = 0; c < cameras.size(); ++c) {
        Camera* camera = cameras[c];
        const PixelRect viewport = ToPixels(camera->pixelRect(), height_);
        const bool clears =
            camera->clearFlags() == CameraClearFlags::SolidColor || camera->clearFlags() == CameraClearFlags::Skybox;

        DrawList list(camera->transform()->position().z);
        for (Renderer* r : Renderer::enabledRenderers())
            if (r->gameObject() && camera->Culls(r->gameObject()->layer())) list.AddRenderer(r);
        if (surfaces_) {
            placed.clear();
            surfaces_->CollectForCamera(*camera, placed);
            for (const DrawSurfaceProvider::Placed& p : placed) list.AddSurface(p.surface, p.distance);
        }
        const std::vector<SortItem*>& sorted = list.Sorted();
        DrawContext ctx;
        ctx.target = &target_;
        ctx.camera = camera;
        ctx.worldToPixel = camera->worldToPixelMatrix();

        // The first camera, clearing the whole frame, starts from the cached layer of its leading
        // renderers when they are the ones that were still since the last frame.
        std::size_t start = 0;
        const bool cacheable =
            c == 0 && clears && viewport.x0 <= 0 && viewport.y0 <= 0 && viewport.x1 >= width_ && viewport.y1 >= height_;
        if (cacheable) {
            std::vector<Renderer*> leading;
            for (const SortItem* item : sorted) {
                if (!item->renderer || !item->members.empty()) break;
                leading.push_back(item->renderer);
            }
            start = DrawCachedLayer(leading, ctx, camera->backgroundColor().WithAlpha(1), viewport);
        } else {
            target_.SetClip(viewport);
            if (clears) target_.Clear(camera->backgroundColor().WithAlpha(1), viewport);
        }
        for (std::size_t i = start; i < sorted.size(); ++i) {
            SortItem* item = sorted[i];
            target_.SetClip(viewport);
            if (item->renderer)
                item->renderer->Render(ctx);
            else
                item->surface->Render(ctx);
        }
    }

    // Screen-space overlay canvases, over every camera (all at distance 0: layer, order, hierarchy).
    DrawList overlays(0);
    std::vector<DrawSurface*> overlaySurfaces;
    if (surfaces_) surfaces_->CollectOverlays(overlaySurfaces);
    for (DrawSurface* s : overlaySurfaces) overlays.AddSurface(s, 0);
    DrawContext overlay;
    overlay.target = &target_;
    overlay.worldToPixel.d = -1;
    overlay.worldToPixel.ty = float(height_);
    for (SortItem* item : overlays.Sorted()) {
        target_.SetClip(target_.bounds());
        item->surface->Render(overlay);
    }
    target_.SetClip(target_.bounds());
    renderedFrame_ = Time::frameCount();
}

}  // namespace engine
