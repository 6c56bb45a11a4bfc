#pragma once
// A scroll view over a long list that keeps only a window of list objects alive: as the content
// moves, the object leaving one end of the window is handed to the provider for the index that
// enters at the other end. Until Init it is a plain scroll view. The variants fix the axis.
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/ScrollRect.h"

class IEventDynamicScrollRect;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

class DynamicScrollRect : public engine::ScrollRect {
public:
    int eachLineCount = 1;
    IEventDynamicScrollRect* eventObject = nullptr;
    int firstListCount = 0;
    bool init = false;
    float ItemAnotherSize = 0;
    float ItemSize = 0;
    int listMaxCount = 0;
    std::vector<engine::Ref<engine::GameObject>> listObjects;
    int listStartIndex = 0;
    float viewListSize = 0;
    float viewStartPosition = 0;
    float ItemAnotherOffset = 0;

    engine::RectTransform* t();

    void Init(IEventDynamicScrollRect* _eventObject, const std::vector<engine::GameObject*>& _listFirstObjects,
              int maxListCount, float _itemSize, float _itemSpacing, int _eachLineCount, float _itemAnotherSize,
              float _itemAnotherSpacing, float _itemAnotherOffset, float _addContentSize);
    engine::GameObject* GetFirstListItem() const;
    void RemoveAllListObjects();

    void Update() override;

protected:
    virtual float GetDimension(engine::Vector2 v) const = 0;
    virtual engine::Vector2 GetVector(float a) const = 0;
    virtual engine::Vector2 GetReverseVector(float a) const = 0;
    virtual int OneOrMinusOne() const = 0;
    virtual int ReverseOneOrMinusOne() const = 0;
    virtual float GetViewSize() = 0;

private:
    void OnListAtEnd(float d);
    void OnListAtStart(float d);
    void Place(engine::GameObject* obj, float along, int index);
    engine::Ref<engine::RectTransform> _t;
    float lastScrolled_ = -1e30f;
};
