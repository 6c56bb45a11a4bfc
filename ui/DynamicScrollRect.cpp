/*
 * Scrolls a long list through a sliding window of firstListCount objects. Init sizes the content
 * and lays out the first objects; Update turns the content's position into a distance scrolled
 * and, near either end of the window, calls OnListAtEnd or OnListAtStart, which trade objects with
 * the provider one index at a time. listObjects is addressed by list index, so slots the window
 * has left are null. The subclass supplies the axis and its signs through the virtual methods.
 */
#include "ui/DynamicScrollRect.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/io/Application.h"
#include "engine/ui/RectTransform.h"
#include "ui/IEventDynamicScrollRect.h"

engine::RectTransform* DynamicScrollRect::t() {
    if (!_t) _t = GetComponent<engine::RectTransform>();
    return _t.get();
}

// The cross axis follows from the index alone: with 3 per line, index 7 lands in column 1.
void DynamicScrollRect::Place(engine::GameObject* obj, float along, int index) {
    const engine::Vector2 at =
        GetVector(along) +
        GetReverseVector(ItemAnotherOffset + ItemAnotherSize * static_cast<float>(index % eachLineCount));
    obj->transform()->SetLocalPosition({at.x, at.y, 0});
}

void DynamicScrollRect::Init(IEventDynamicScrollRect* _eventObject,
                             const std::vector<engine::GameObject*>& _listFirstObjects, int maxListCount,
                             float _itemSize, float _itemSpacing, int _eachLineCount, float _itemAnotherSize,
                             float _itemAnotherSpacing, float _itemAnotherOffset, float _addContentSize) {
    init = true;
    eventObject = _eventObject;
    listObjects.assign(_listFirstObjects.begin(), _listFirstObjects.end());
    listMaxCount = maxListCount;
    // Used below as a divisor and modulus, so it must not be 0.
    eachLineCount = std::max(1, _eachLineCount);
    ItemAnotherOffset = _itemAnotherOffset;
    // From here on ItemSize is the step between lines, spacing included: 100 with spacing 10 is
    // stored as 110.
    ItemSize = _itemSize + _itemSpacing;
    ItemAnotherSize = _itemAnotherSize + _itemAnotherSpacing;
    engine::RectTransform* c = content();
    if (c) {
        // Rounds up to whole lines: 10 items at 3 per line need 9 / 3 + 1 = 4.
        const int lines = (maxListCount - 1) / eachLineCount + 1;
        const engine::Vector2 size = GetVector(ItemSize * static_cast<float>(lines) + _addContentSize);
        const engine::Vector2 old = c->sizeDelta();
        c->SetSizeDelta(OneOrMinusOne() == 1 ? engine::Vector2{size.x, old.y} : engine::Vector2{old.x, size.y});
        const engine::Vector2 pos = c->anchoredPosition();
        c->SetAnchoredPosition(OneOrMinusOne() == 1 ? engine::Vector2{pos.x, 0} : engine::Vector2{0, pos.y});
    }
    float line = static_cast<float>(OneOrMinusOne()) * _itemSpacing;
    for (std::size_t i = 0; i < listObjects.size(); ++i) {
        if (i != 0 && i % static_cast<std::size_t>(eachLineCount) == 0) line += ItemSize * OneOrMinusOne();
        if (engine::GameObject* obj = listObjects[i].get()) Place(obj, line, static_cast<int>(i));
    }
    const int count = static_cast<int>(listObjects.size());
    viewListSize = ItemSize * static_cast<float>((count - 1) / eachLineCount + 1);
    viewStartPosition = 0;
    listStartIndex = 0;
    firstListCount = count;
    // No real distance equals this value, so the next Update checks the window even if the content
    // rests.
    lastScrolled_ = -1e30f;
}

engine::GameObject* DynamicScrollRect::GetFirstListItem() const {
    if (listStartIndex < 0 || listStartIndex >= static_cast<int>(listObjects.size())) return nullptr;
    return listObjects[listStartIndex].get();
}

// The window fields keep their values until Init sets them again.
void DynamicScrollRect::RemoveAllListObjects() {
    for (const auto& obj : listObjects)
        if (obj) engine::Object::Destroy(obj.get());
    listObjects.clear();
}

void DynamicScrollRect::Update() {
    if (!init || !engine::Application::isPlaying() || !eventObject) return;
    engine::RectTransform* c = content();
    if (!c || GetDimension(c->rect().size()) == 0) return;
    const engine::Vector3 p = c->localPosition();
    // The sign makes d grow as the list advances: a horizontal content at x = -300 gives d = 300.
    const float d = GetDimension({p.x, p.y}) * static_cast<float>(ReverseOneOrMinusOne());
    // Nothing to move while the content rests.
    if (d == lastScrolled_) return;
    lastScrolled_ = d;
    if (d + GetViewSize() >= viewStartPosition + viewListSize)
        OnListAtEnd(d);
    else if (d <= viewStartPosition + ItemSize)
        OnListAtStart(d);
}

void DynamicScrollRect::OnListAtEnd(float d) {
    while (d + GetViewSize() >= viewStartPosition + viewListSize) {
        // Each pass moves one object, and the loop ends when a line is full. With 3 per line and
        // 12 objects, n runs through 12, 13 and 14, then the window advances by one ItemSize.
        while (true) {
            const int n = listStartIndex + firstListCount;
            if (n >= listMaxCount || listStartIndex >= static_cast<int>(listObjects.size())) return;
            engine::GameObject* leaving = listObjects[listStartIndex].get();
            engine::GameObject* obj = eventObject->GetReplaceObject(leaving, n);
            // The provider has nothing for this index: the window stays for this frame.
            if (!obj) {
                // Forgets the distance so that the next Update asks again even if the content has
                // not moved.
                lastScrolled_ = -1e30f;
                return;
            }
            listObjects[listStartIndex] = nullptr;
            if (static_cast<int>(listObjects.size()) <= n) listObjects.resize(n + 1);
            listObjects[n] = obj;
            obj->transform()->SetAsLastSibling();
            Place(obj, (viewStartPosition + viewListSize) * static_cast<float>(OneOrMinusOne()), n);
            ++listStartIndex;
            if ((n + 1) % eachLineCount == 0) {
                viewStartPosition += ItemSize;
                break;
            }
        }
    }
}

void DynamicScrollRect::OnListAtStart(float d) {
    bool first = true;
    // Update calls this up to one ItemSize before the window's start is reached, so the first pass
    // runs without the test.
    while (first || d <= viewStartPosition) {
        first = false;
        while (listStartIndex > 0) {
            // Stepping back from the first index of a line enters the line before, so the start
            // moves before the object is placed: with 3 per line, going from 6 to 5. If the
            // provider has nothing, the same test below undoes it.
            if (listStartIndex % eachLineCount == 0) viewStartPosition -= ItemSize;
            const int last = listStartIndex + firstListCount - 1;
            if (last < 0 || last >= static_cast<int>(listObjects.size())) return;
            engine::GameObject* leaving = listObjects[last].get();
            const int index = listStartIndex - 1;
            engine::GameObject* obj = eventObject->GetReplaceObject(leaving, index);
            if (!obj) {
                if (listStartIndex % eachLineCount == 0) viewStartPosition += ItemSize;
                lastScrolled_ = -1e30f;
                return;
            }
            listObjects[last] = nullptr;
            listObjects[index] = obj;
            obj->transform()->SetAsFirstSibling();
            Place(obj, viewStartPosition * static_cast<float>(OneOrMinusOne()), index);
            --listStartIndex;
            if (listStartIndex % eachLineCount == 0) break;
        }
        if (listStartIndex == 0) return;
    }
}
