#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <unordered_map>

#include "engine/core/Debug.h"
#include "engine/core/Engine.h"
#include "engine/core/EngineLocal.h"
#include "engine/core/GameObject.h"
#include "engine/core/HierarchyOrder.h"
#include "engine/core/SceneChanges.h"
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
        // The items (and their paths' memory) are kept for the next list; one list lives at a time.
        if (used_ == Storage().size()) Storage().emplace_back();
        SortItem* item = &Storage()[used_++];
        item->renderer = nullptr;
        item->surface = nullptr;
        item->members.clear();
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

    static std::deque<SortItem>& Storage() {
        thread_local std::deque<SortItem> items;
        return items;
    }

    float cameraZ_;
    std::size_t used_ = 0;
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
    if (window_) window_->Present(target_, changed_);
}

void RenderSystem::RenderFrame() {
    changed_.clear();
    const bool resized = target_.width() != width_ || target_.height() != height_;
    if (drawnWhole_ && !resized && SceneChanges::drawing() == drawnAt_) {
        renderedFrame_ = Time::frameCount();
        return;
    }
    target_.Resize(width_, height_);
    Record(target_);
    drawnAt_ = SceneChanges::drawing();
    const std::size_t still = DiffWithLastFrame(!drawnWhole_ || resized);
    drawnWhole_ = true;
    const std::size_t fromLayer = UpdateLayer(still);
    const std::size_t first = fromLayer > 0 ? drawn_[fromLayer - 1].endCommand : 0;
    for (const PixelRect& area : changed_) {
        target_.ClearStencil(area);
        if (fromLayer > 0) {
            RepairLayer(area, first);
            target_.CopyColor(layer_, area);
        }
        target_.Replay(target_, area, first);
    }
    renderedFrame_ = Time::frameCount();
}

std::size_t RenderSystem::UpdateLayer(std::size_t still) {
    if (layer_.width() != width_ || layer_.height() != height_ || stale_.size() != tiles_.size()) {
        layer_.Resize(width_, height_);
        layerItems_.clear();
        stale_.assign(tiles_.size(), 0);
    }
    const auto end = [this](std::size_t items) { return items > 0 ? drawn_[items - 1].endCommand : 0; };
    // The leading runs of the layer that are still this frame's: the layer holds them as they are
    // drawn now, whether they have settled or not.
    std::size_t held = 0;
    while (held < layerItems_.size() && held < drawn_.size() && SameItem(layerItems_[held], drawn_[held])) ++held;
    // Where the runs past those were, the layer is stale: it is drawn again there when a changed
    // area needs it (which costs no more than drawing that area without a layer).
    for (std::size_t i = held; i < layerItems_.size(); ++i) MarkTiles(stale_, layerItems_[i].bounds);
    // Drawing the whole screen again (a new scene, a resize, a fade over everything), the leading
    // runs that may stay (the ones no layer would keep out: plain, not known to move) join the
    // layer on the way, which costs a copy more than drawing them straight onto the screen: those
    // that stay as they are need no drawing again, under a fade or when they settle.
    if (changed_.size() == 1 && changed_.front() == target_.bounds()) {
        std::size_t lasting = held;
        while (lasting < drawn_.size() && drawn_[lasting].plain) {
            const auto it = history_.find(ItemKey{drawn_[lasting].owner, drawn_[lasting].occurrence});
            if (it != history_.end() && it->second.restless) break;
            ++lasting;
        }
        if (lasting > 0) {
            // Its stale tiles get the held runs again first (only those), so that the runs joining
            // it land on them as on the rest and the layer comes out whole: no tile of it is
            // drawn again later in the frame.
            RepairLayer(target_.bounds(), end(held));
            if (lasting > held) layer_.Replay(target_, layer_.bounds(), end(held), end(lasting));
            layerItems_.assign(drawn_.begin(), drawn_.begin() + static_cast<std::ptrdiff_t>(lasting));
            return lasting;
        }
    }
    const std::size_t keep = held;
    // The runs that joined the still ones are drawn onto it, a few pixels' worth a frame, so that
    // a board settling at once does not make one long frame.
    std::size_t grown = keep;
    for (std::int64_t area = 0; grown < still && (grown == keep || area < kGrowthPerFrame); ++grown) {
        const PixelRect& b = drawn_[grown].bounds;
        area += std::int64_t{b.x1 - b.x0} * (b.y1 - b.y0);
    }
    if (grown > keep) layer_.Replay(target_, layer_.bounds(), end(keep), end(grown));
    layerItems_.assign(drawn_.begin(), drawn_.begin() + static_cast<std::ptrdiff_t>(grown));
    return grown;
}

void RenderSystem::RepairLayer(const PixelRect& area, std::size_t first) {
    const PixelRect r = area.Intersect(target_.bounds());
    if (r.empty()) return;
    bool any = false;
    layerTiles_.assign(stale_.size(), 0);
    for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
        for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx) {
            std::uint8_t& tile = stale_[static_cast<std::size_t>(ty) * tilesX_ + tx];
            // A tile only partly inside the area stays stale outside it: it is drawn whole.
            if (tile) {
                layerTiles_[static_cast<std::size_t>(ty) * tilesX_ + tx] = 1;
                tile = 0;
                any = true;
            }
        }
    if (!any) return;
    std::vector<PixelRect> areas;
    CollectAreas(layerTiles_, areas);
    for (const PixelRect& a : areas) layer_.Replay(target_, a, 0, first);
}

SoftwareRenderer RenderSystem::RenderAfresh() {
    SoftwareRenderer fresh;
    fresh.Resize(width_, height_);
    Record(fresh);
    fresh.Replay(fresh.bounds());
    return fresh;
}

namespace {

std::uint64_t Mix(std::uint64_t h, std::uint64_t word) {
    return (h ^ word) * 0x100000001b3ull;
}

template <class T>
std::uint64_t MixBytes(std::uint64_t h, const T& value) {
    static_assert(sizeof(T) % 4 == 0);
    std::uint32_t words[sizeof(T) / 4];
    std::memcpy(words, &value, sizeof(T));
    for (std::uint32_t w : words) h = Mix(h, w);
    return h;
}

std::uint64_t HashCommand(std::uint64_t h, const DrawCommand& c, const RenderVertex* vertices) {
    h = MixBytes(h, c.clip);
    h = MixBytes(h, c.bounds);
    if (c.count == 0) return Mix(h, c.clearPixel);
    h = Mix(h, reinterpret_cast<std::uintptr_t>(c.state.texture));
    h = Mix(h, c.textureVersion);
    h = Mix(h, static_cast<std::uint64_t>(c.state.filter));
    h = MixBytes(h, c.state.sampleClamp);
    h = Mix(h, static_cast<std::uint64_t>(c.state.stencil) | std::uint64_t{c.state.stencilRef} << 8 |
                   std::uint64_t{c.state.colorWrite} << 16);
    for (std::uint32_t i = c.first; i < c.first + c.count; ++i) h = MixBytes(h, vertices[i]);
    return h;
}

PixelRect Union(const PixelRect& a, const PixelRect& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

}  // namespace

bool RenderSystem::SameItem(const DrawnItem& a, const DrawnItem& b) {
    return a.owner == b.owner && a.occurrence == b.occurrence && a.hash == b.hash && a.bounds == b.bounds;
}

namespace {}  // namespace

void RenderSystem::AddChanged(const PixelRect& area) {
    MarkTiles(tiles_, area);
}

void RenderSystem::MarkTiles(std::vector<std::uint8_t>& tiles, const PixelRect& area) const {
    const PixelRect r = area.Intersect(target_.bounds());
    if (r.empty()) return;
    for (int ty = r.y0 / kTile; ty <= (r.y1 - 1) / kTile; ++ty)
        for (int tx = r.x0 / kTile; tx <= (r.x1 - 1) / kTile; ++tx)
            tiles[static_cast<std::size_t>(ty) * tilesX_ + tx] = 1;
}

void RenderSystem::CollectAreas(const std::vector<std::uint8_t>& tiles, std::vector<PixelRect>& areas) const {
    areas.clear();
    const PixelRect screen = target_.bounds();
    std::size_t marked = 0;
    for (std::uint8_t t : tiles) marked += t;
    if (marked * 10 > tiles.size() * 7) {
        // Most of the screen: drawn whole.
        areas.push_back(screen);
        return;
    }
    // Runs of marked tiles along each row of tiles; a run under one of the same columns in the
    // row above lengthens that area.
    std::vector<std::size_t> open;  // areas that end at the row above
    for (int ty = 0; ty < tilesY_; ++ty) {
        std::vector<std::size_t> next;
        for (int tx = 0; tx < tilesX_;) {
            if (!tiles[static_cast<std::size_t>(ty) * tilesX_ + tx]) {
                ++tx;
                continue;
            }
            int end = tx;
            while (end < tilesX_ && tiles[static_cast<std::size_t>(ty) * tilesX_ + end]) ++end;
            const PixelRect run = PixelRect{tx * kTile, ty * kTile, end * kTile, (ty + 1) * kTile}.Intersect(screen);
            bool extended = false;
            for (std::size_t i : open)
                if (areas[i].x0 == run.x0 && areas[i].x1 == run.x1) {
                    areas[i].y1 = run.y1;
                    next.push_back(i);
                    extended = true;
                    break;
                }
            if (!extended) {
                next.push_back(areas.size());
                areas.push_back(run);
            }
            tx = end;
        }
        open.swap(next);
    }
}

bool RenderSystem::SettledAt(const ItemKey& key, std::uint64_t frame) const {
    const auto it = history_.find(key);
    return it == history_.end() || (!it->second.restless && frame - it->second.changed >= kSettled);
}

void RenderSystem::NoteChange(const ItemKey& key, std::uint64_t frame) {
    RunHistory& h = history_[key];
    // Changes while it settles in after it appeared are its start (fading or dropping in);
    // one after that shows it moves in play, and it stays out of the layer.
    if (frame - h.appeared > kSettled) h.restless = true;
    h.changed = frame;
}

std::size_t RenderSystem::DiffWithLastFrame(bool whole) {
    const auto frame = static_cast<std::uint64_t>(Time::frameCount());
    tilesX_ = (target_.width() + kTile - 1) / kTile;
    tilesY_ = (target_.height() + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(tilesX_) * tilesY_, 0);
    // The runs of commands by owner.
    items_.clear();
    const std::vector<DrawCommand>& commands = target_.commands();
    const RenderVertex* vertices = target_.recordedVertices().data();
    for (std::size_t i = 0; i < commands.size();) {
        DrawnItem item;
        item.owner = commands[i].owner;
        item.hash = 0xcbf29ce484222325ull;
        item.bounds = commands[i].bounds;
        for (; i < commands.size() && commands[i].owner == item.owner; ++i) {
            item.hash = HashCommand(item.hash, commands[i], vertices);
            item.bounds = Union(item.bounds, commands[i].bounds);
            // A layer keeps colours only: a run that touches the stencil cannot be in one.
            item.plain = item.plain && commands[i].state.stencil == StencilMode::Off && commands[i].state.colorWrite;
        }
        item.endCommand = static_cast<std::uint32_t>(i);
        items_.push_back(item);
    }
    // An owner's runs are told apart by their count in the frame (most owners have one).
    byOwner_.clear();
    for (std::size_t i = 0; i < items_.size(); ++i) byOwner_.push_back({ItemKey{items_[i].owner, 0}, i});
    std::sort(byOwner_.begin(), byOwner_.end(), [](const auto& a, const auto& b) {
        return a.first.owner != b.first.owner ? std::less<const void*>()(a.first.owner, b.first.owner)
                                              : a.second < b.second;
    });
    for (std::size_t k = 1; k < byOwner_.size(); ++k)
        if (byOwner_[k].first.owner == byOwner_[k - 1].first.owner) {
            items_[byOwner_[k].second].occurrence = items_[byOwner_[k - 1].second].occurrence + 1;
            byOwner_[k].first.occurrence = items_[byOwner_[k].second].occurrence;
        }

    const auto same = [](const DrawnItem& a, const DrawnItem& b) { return a.hash == b.hash && a.bounds == b.bounds; };
    const bool sameRuns = items_.size() == drawn_.size() &&
                          std::equal(items_.begin(), items_.end(), drawn_.begin(), [](const auto& a, const auto& b) {
                              return a.owner == b.owner && a.occurrence == b.occurrence;
                          });
    if (sameRuns) {
        for (std::size_t i = 0; i < items_.size(); ++i)
            if (!same(items_[i], drawn_[i])) {
                AddChanged(drawn_[i].bounds);
                AddChanged(items_[i].bounds);
                NoteChange(ItemKey{items_[i].owner, items_[i].occurrence}, frame);
            }
    } else {
        // A run that appeared, vanished or changed marks where it was and is; one drawn before a
        // run it used to follow marks where it is, which is where the two may overlap.
        const auto find = [this](const ItemKey& key) -> std::size_t {
            const auto it = std::lower_bound(
                drawnByOwner_.begin(), drawnByOwner_.end(), key, [](const auto& entry, const ItemKey& k) {
                    return entry.first.owner != k.owner ? std::less<const void*>()(entry.first.owner, k.owner)
                                                        : entry.first.occurrence < k.occurrence;
                });
            return it != drawnByOwner_.end() && it->first == key ? it->second : drawn_.size();
        };
        kept_.assign(drawn_.size(), false);
        std::size_t latest = 0;
        bool any = false;
        for (const DrawnItem& item : items_) {
            const ItemKey key{item.owner, item.occurrence};
            const std::size_t at = find(key);
            if (at == drawn_.size()) {
                AddChanged(item.bounds);
                // Not drawn last frame, the run starts its history afresh: what is left under
                // its key may be an earlier object's that lived at the same address (a scene's
                // moving background, say), which would keep the new one out of the layer.
                history_[key] = {frame, frame, false};
                continue;
            }
            const DrawnItem& old = drawn_[at];
            kept_[at] = true;
            if (!same(item, old)) {
                AddChanged(old.bounds);
                AddChanged(item.bounds);
                NoteChange(key, frame);
            } else if (any && at < latest) {
                AddChanged(item.bounds);
                NoteChange(key, frame);
            }
            latest = std::max(latest, at);
            any = true;
        }
        for (std::size_t i = 0; i < drawn_.size(); ++i)
            if (!kept_[i]) AddChanged(drawn_[i].bounds);
    }
    if (whole) std::fill(tiles_.begin(), tiles_.end(), std::uint8_t{1});
    CollectAreas(tiles_, changed_);
    // The leading runs drawn as in the last frame that have not changed for a while (the clear,
    // the background, the board's tiles): what a layer may keep.
    std::size_t still = 0;
    while (still < items_.size() && still < drawn_.size() && items_[still].plain &&
           SameItem(items_[still], drawn_[still]) &&
           SettledAt(ItemKey{items_[still].owner, items_[still].occurrence}, frame))
        ++still;
    // Runs long settled are forgotten once the list grows (their objects may be long gone).
    if (history_.size() > 8192)
        std::erase_if(history_,
                      [frame](const auto& h) { return !h.second.restless && frame - h.second.changed >= kSettled; });
    std::swap(drawn_, items_);
    std::swap(drawnByOwner_, byOwner_);
    return still;
}

void RenderSystem::Record(SoftwareRenderer& into) {
    into.Resize(width_, height_);
    into.BeginRecording();
    std::vector<Camera*> cameras = Camera::allCameras();
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth() < b->depth(); });
    // What no camera clears shows black, not the last frame.
    const bool covered = std::any_of(cameras.begin(), cameras.end(), [this](Camera* c) {
        const PixelRect v = ToPixels(c->pixelRect(), height_);
        return c->clearFlags() == CameraClearFlags::SolidColor && v.x0 <= 0 && v.y0 <= 0 && v.x1 >= width_ &&
               v.y1 >= height_;
    });
    if (!covered) {
        into.SetOwner(this);
        into.Clear(Color::black());
    }

    std::vector<DrawSurfaceProvider::Placed> placed;
    for (Camera* camera : cameras) {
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
        DrawContext ctx;
        ctx.target = &into;
        ctx.camera = camera;
        ctx.worldToPixel = camera->worldToPixelMatrix();
        into.SetClip(viewport);
        if (clears) {
            into.SetOwner(camera);
            into.Clear(camera->backgroundColor().WithAlpha(1), viewport);
        }
        for (SortItem* item : list.Sorted()) {
            into.SetClip(viewport);
            if (item->renderer) {
                into.SetOwner(item->renderer);
                item->renderer->Render(ctx);
            } else {
                into.SetOwner(item->surface);
                item->surface->Render(ctx);
            }
        }
    }

    // Screen-space overlay canvases, over every camera (all at distance 0: layer, order, hierarchy).
    DrawList overlays(0);
    std::vector<DrawSurface*> overlaySurfaces;
    if (surfaces_) surfaces_->CollectOverlays(overlaySurfaces);
    for (DrawSurface* s : overlaySurfaces) overlays.AddSurface(s, 0);
    DrawContext overlay;
    overlay.target = &into;
    overlay.worldToPixel.d = -1;
    overlay.worldToPixel.ty = float(height_);
    for (SortItem* item : overlays.Sorted()) {
        into.SetClip(into.bounds());
        into.SetOwner(item->surface);
        item->surface->Render(overlay);
    }
    into.SetClip(into.bounds());
    into.SetOwner(nullptr);
    into.EndRecording();
}

}  // namespace engine
