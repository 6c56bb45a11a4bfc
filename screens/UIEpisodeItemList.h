#pragma once
// An episode row of the lobby: the episode's name, level range, star total and lock state; when
// opened it grows and lays out one level ball per level of the episode.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class Mask;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

class UIEpisodeItemList : public engine::Component {
public:
    ENGINE_NESTED_ENUM(EpisodeItemTweenState, int, Opening = 0, Closing = 1, Open = 2, Close = 3)
    static constexpr float kOpenHeight = 780;

    int EpisodeNo = 1;
    engine::Ref<engine::RectTransform> RectPanel;
    engine::Ref<engine::Text> TextEpisodeNo, TextLevelRange, TextEpisodeStar;
    engine::Ref<engine::Image> ImageEpisodeState;
    engine::Ref<engine::Image> ImgLamp;
    engine::Ref<engine::Image> ImgLevelballMask;
    engine::Ref<engine::Mask> LevelballMask;
    engine::Ref<engine::Transform> PosLevelBallParent;
    // Template name of one level ball.
    std::string PrefabLevelBall;
    engine::Ref<engine::GameObject> ObjButtonLocked, ObjButtonNormal, ObjAllClear;
    EpisodeItemTweenState tweenState = EpisodeItemTweenState::Close;
    std::vector<engine::Ref<engine::GameObject>> listObjLevelBalls;
    engine::Vector2 baseSizeDelta;

    void Start() override;
    void SetData(int episodeNo);
    void OnPressButton();
    void OpenList();
    void CloseList();
    void MaskOnOff(bool isOn);
    void DisableGameObject(engine::GameObject* object);
    bool IsOpenList() const { return tweenState == EpisodeItemTweenState::Open; }

private:
    bool Locked() const;
    void FillBall(engine::GameObject* ball, int level);
    // The lamp's full height, taken from the template the first time.
    float lampHeight_ = -1;
};
