/*
 * Turns one frame of mouse state into UI events. Update, which works only on the first enabled
 * system, copies the input into pointer_, raycasts the enabled canvases and hands the topmost hit
 * to the press, hover, drag and scroll steps in that order. The steps share pointer_, so each sees
 * what the one before it left: the press step picks pointerDrag, which the drag step then reads.
 * Pointer handlers get that same object by reference, so what they change in it steers the later
 * steps.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/SceneChanges.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ExecuteEvents.h"
#include "engine/ui/GraphicRaycaster.h"

namespace engine {
namespace {

// Systems in the order they were enabled; the front one is current. The static is made on the
// first call, so it exists whenever a system first needs it.
std::vector<EventSystem*>& Enabled() {
    static std::vector<EventSystem*> systems;
    return systems;
}

// Overlay canvases are in front of camera canvases; among cameras, the one drawn later.
bool InFront(const RaycastResult& a, const RaycastResult& b) {
    if (a.module != b.module) {
        const Camera* ca = a.module ? a.module->eventCamera() : nullptr;
        const Camera* cb = b.module ? b.module->eventCamera() : nullptr;
        // Exactly one of the two has a camera: the one without it wins. A missing module counts as
        // having no camera.
        if ((ca == nullptr) != (cb == nullptr)) return ca == nullptr;
        if (ca && cb && ca != cb && ca->depth() != cb->depth()) return ca->depth() > cb->depth();
    }
    if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    // Depth orders elements within one raycaster only; between two raycasters a tie goes on to
    // distance.
    if (a.module == b.module && a.depth != b.depth) return a.depth > b.depth;
    return a.distance < b.distance;
}

// Climbs from a, so the first match is the lowest shared ancestor. Null when either is null or
// they share no ancestor, which makes the hover walks go up to the top of the tree.
GameObject* CommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* t = a->transform(); t; t = t->parent())
        if (b->transform()->IsChildOf(t)) return t->gameObject();
    return nullptr;
}

}  // namespace

Camera* PointerEventData::enterEventCamera() const {
    return pointerCurrentRaycast.module ? pointerCurrentRaycast.module->eventCamera() : nullptr;
}
Camera* PointerEventData::pressEventCamera() const {
    return pointerPressRaycast.module ? pointerPressRaycast.module->eventCamera() : nullptr;
}

EventSystem::EventSystem() = default;
EventSystem::~EventSystem() {
    std::erase(Enabled(), this);
}

EventSystem* EventSystem::current() {
    return Enabled().empty() ? nullptr : Enabled().front();
}

void EventSystem::OnEnable() {
    if (std::find(Enabled().begin(), Enabled().end(), this) == Enabled().end()) Enabled().push_back(this);
}

void EventSystem::OnDisable() {
    std::erase(Enabled(), this);
    // A press in progress is forgotten: nothing is sent while disabled, nor replayed later.
    pointer_ = PointerEventData{};
    // Makes the next Update a first sight: its delta is zero and it runs a hit test even if the
    // mouse is still. The selection is kept.
    hasPosition_ = false;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    if (selected_.get() == selected) return;
    // Selection handlers get a copy, so their changes do not reach pointer_.
    PointerEventData data = pointer_;
    if (GameObject* old = selected_.get())
        ExecuteEvents::Execute<IDeselectHandler>(old, [&](IDeselectHandler* h) { h->OnDeselect(data); });
    // Assigned between the two calls: OnDeselect still finds the old object selected, OnSelect the
    // new one.
    selected_ = selected;
    if (selected) ExecuteEvents::Execute<ISelectHandler>(selected, [&](ISelectHandler* h) { h->OnSelect(data); });
}

bool EventSystem::IsPointerOverGameObject() const {
    return pointer_.pointerEnter.get() != nullptr;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
    results.clear();
    for (Canvas* c : Canvas::enabledCanvases()) {
        if (!c->drawsSeparately()) continue;
        if (auto* r = c->GetComponent<GraphicRaycaster>(); r && r->isActiveAndEnabled()) r->Raycast(eventData, results);
    }
    // Stable, so hits that tie on everything keep the order in which the raycasters added them.
    std::stable_sort(results.begin(), results.end(), InFront);
}

void EventSystem::Update() {
    if (current() != this) return;
    const Vector3 mouse = Input::mousePosition();
    const Vector2 position(mouse.x, mouse.y);
    const bool pressed = Input::GetMouseButtonDown(0);
    const bool released = Input::GetMouseButtonUp(0);
    const bool firstSight = !hasPosition_;
    pointer_.delta = hasPosition_ ? position - pointer_.position : Vector2::zero();
    pointer_.position = position;
    pointer_.scrollDelta = Input::mouseScrollDelta();
    pointer_.button = PointerEventData::InputButton::Left;
    hasPosition_ = true;
    // A held press or drag target keeps this true, so hit tests go on every frame until the
    // release even if the mouse rests.
    const bool active = firstSight || pressed || released || pointer_.IsPointerMoving() || pointer_.pointerPress ||
                        pointer_.pointerDrag || pointer_.scrollDelta != Vector2::zero();
    // A pointer resting over the UI is hit-tested again only once something under it may have
    // changed (anything drawn or hit-tested moved, switched or changed since the last test).
    if (!active && (!pointer_.pointerEnter || SceneChanges::drawing() == testedAt_)) return;
    // Layout runs in the Render phase; objects made or moved since then must be in place.
    Canvas::UpdateCanvases(false);

    std::vector<RaycastResult> results;
    RaycastAll(pointer_, results);
    // Taken before any handler runs, so a change made by a handler below differs from this value
    // and causes a new test next frame.
    testedAt_ = SceneChanges::drawing();
    pointer_.pointerCurrentRaycast = results.empty() ? RaycastResult{} : results.front();
    GameObject* over = pointer_.pointerCurrentRaycast.gameObject.get();

    // The press goes first so that a release has cleared pointerDrag before ProcessDrag looks at
    // it: no drag is sent in the release frame.
    ProcessPress(pressed, released, over);
    HandlePointerExitAndEnter(over);
    ProcessDrag();
    if (pointer_.scrollDelta != Vector2::zero()) {
        pointer_.Reset();
        ExecuteEvents::ExecuteHierarchy<IScrollHandler>(over, [&](IScrollHandler* h) { h->OnScroll(pointer_); });
    }
}

void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    // Only clears: pressing inside the selected object keeps the selection, pressing elsewhere or
    // on nothing drops it. Selecting the new object is left to others.
    if (ExecuteEvents::GetEventHandler<ISelectHandler>(over) != selected_.get()) SetSelectedGameObject(nullptr);
}

// Both parts run when the button went down and up within one frame, so a very quick click still
// gets its down, up and click.
void EventSystem::ProcessPress(bool pressed, bool released, GameObject* over) {
    PointerEventData& p = pointer_;
    if (pressed) {
        p.Reset();
        p.eligibleForClick = true;
        p.delta = {};
        p.dragging = false;
        // Set before OnInitializePotentialDrag is sent, so that a handler can turn it off for this
        // press.
        p.useDragThreshold = true;
        p.pressPosition = p.position;
        p.pointerPressRaycast = p.pointerCurrentRaycast;
        DeselectIfSelectionChanged(over);
        // Touch-style: the pressed element is entered first.
        HandlePointerExitAndEnter(over);
        GameObject* newPressed = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler* h) { h->OnPointerDown(p); });
        // With no down handler, the click handler counts as pressed; otherwise the release would
        // have nothing to compare and the click would be lost.
        if (!newPressed) newPressed = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        const float now = Time::unscaledTime();
        // Counts quick repeated presses, timed from press to press and unaffected by time scale.
        // Presses on one object at 1.0, 1.2 and 1.6 s give counts 1, 2 and 1, as the last gap of
        // 0.4 is too long.
        if (newPressed && newPressed == p.lastPress.get() && now - p.clickTime < 0.3f)
            ++p.clickCount;
        else
            p.clickCount = 1;
        p.clickTime = now;
        p.pointerPress = newPressed;
        p.rawPointerPress = over;
        // Found separately from the pressed object: for a button inside a draggable panel,
        // pointerPress is the button and pointerDrag the panel.
        p.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = p.pointerDrag.get())
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler* h) { h->OnInitializePotentialDrag(p); });
    }
    if (released) {
        if (GameObject* press = p.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(p); });
        GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(over);
        // Read again because the up handlers may have changed it. A click needs the handler found
        // under the pointer now to be the pressed object itself.
        if (GameObject* press = p.pointerPress.get(); press && press == clickHandler && p.eligibleForClick)
            ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler* h) { h->OnPointerClick(p); });
        if (GameObject* drag = p.pointerDrag.get(); drag && p.dragging)
            ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler* h) { h->OnEndDrag(p); });
        p.eligibleForClick = false;
        // Saved before pointerPress is cleared; the next press compares against it to count
        // clicks.
        p.lastPress = p.pointerPress;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
        p.dragging = false;
        p.pointerDrag = nullptr;
        // Going through null exits the whole hovered chain and enters the new one in full, shared
        // ancestors included, unlike an ordinary move.
        if (over != p.pointerEnter.get()) {
            HandlePointerExitAndEnter(nullptr);
            HandlePointerExitAndEnter(over);
        }
    }
}

void EventSystem::ProcessDrag() {
    PointerEventData& p = pointer_;
    GameObject* drag = p.pointerDrag.get();
    if (!drag || !p.IsPointerMoving()) return;
    if (!p.dragging) {
        const float threshold = float(pixelDragThreshold_);
        // Compares squares, which spares a square root. With a threshold of 10, a move of (6, 8)
        // gives 100 and starts the drag, while (6, 7) gives 85 and does not.
        if (!p.useDragThreshold || (p.position - p.pressPosition).sqrMagnitude() >= threshold * threshold) {
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler* h) { h->OnBeginDrag(p); });
            p.dragging = true;
        }
    }
    // Checked again because OnBeginDrag may have cleared the drag target. Otherwise the first
    // OnDrag follows in the same frame.
    if (!p.dragging || !p.pointerDrag) return;
    // The drag belongs to another object, so the pressed one is let go here; with pointerPress
    // null, the release sends it no second up.
    if (p.pointerPress.get() != p.pointerDrag.get()) {
        if (GameObject* press = p.pointerPress.get())
            ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler* h) { h->OnPointerUp(p); });
        p.eligibleForClick = false;
        p.pointerPress = nullptr;
        p.rawPointerPress = nullptr;
    }
    if (GameObject* d = p.pointerDrag.get())
        ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler* h) { h->OnDrag(p); });
}

void EventSystem::HandlePointerExitAndEnter(GameObject* newEnter) {
    PointerEventData& p = pointer_;
    if (!newEnter || !p.pointerEnter) {
        // Walks a copy, since an exit handler may cause the list to change.
        const auto hovered = p.hovered;
        for (const auto& h : hovered)
            if (GameObject* go = h.get())
                ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler* x) { x->OnPointerExit(p); });
        p.hovered.clear();
        if (!newEnter) {
            p.pointerEnter = nullptr;
            return;
        }
    }
    if (p.pointerEnter.get() == newEnter) return;
    // Objects from the shared ancestor upward get neither event: moving from Panel/A to Panel/B
    // exits A and enters B, while Panel stays hovered.
    GameObject* root = CommonRoot(p.pointerEnter.get(), newEnter);
    if (GameObject* old = p.pointerEnter.get()) {
        for (Transform* t = old->transform(); t && t->gameObject() != root; t = t->parent()) {
            GameObject* go = t->gameObject();
            ExecuteEvents::Execute<IPointerExitHandler>(go, [&](IPointerExitHandler* x) { x->OnPointerExit(p); });
            std::erase_if(p.hovered, [go](const Ref<GameObject>& h) { return h.get() == go || !h; });
        }
    }
    // Set between the two walks, so exit handlers still see the old element and enter handlers the
    // new one.
    p.pointerEnter = newEnter;
    for (Transform* t = newEnter->transform(); t && t->gameObject() != root; t = t->parent()) {
        GameObject* go = t->gameObject();
        ExecuteEvents::Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler* x) { x->OnPointerEnter(p); });
        p.hovered.emplace_back(go);
    }
}

}  // namespace engine
