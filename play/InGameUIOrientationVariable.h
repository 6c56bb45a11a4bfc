#pragma once
// The visible parts of the in-game panel and the work behind its goal and star operations: the
// slide-ins and slide-outs, the level number, the three star gauges, the goal widgets, and the
// fly-in of bought items from the middle of the screen to their place, the booster bar and the
// few-moves booster shake. The portrait and landscape arrangements derive from it.
#include <array>
#include <map>
#include <string>
#include <vector>

#include "board/SpawnStringEffectType.h"
#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "level/CollectBlockType.h"
#include "level/MapDataCollectBlock.h"
#include "play/Booster.h"
#include "services/AppEventManager.h"

namespace engine {
class GameObject;
class RectTransform;
class Image;
class Slider;
class Text;
class Transform;
}  // namespace engine
class InGameUICollectBlock;

ENGINE_ENUM(OrientationType, int, Portrait = 0, Landscape = 1)

class InGameUIOrientationVariable : public engine::Component {
public:
    bool IsInit = false;
    bool enableCreateCollectEffect = true;
    // The goal widgets of the level by goal kind.
    std::map<CollectBlockType, engine::Ref<InGameUICollectBlock>> dicCollectObjs;
    engine::Ref<engine::GameObject> ObjCollectParent;
    OrientationType orientationType = OrientationType::Portrait;
    // Template of one goal widget.
    std::string PrefabCollect;
    engine::Ref<engine::Text> TextLevel, TextMoveCount, TextScore;
    float textTweenTime = 1.2f;
    float throwEffectTime = 1.5f;
    engine::Ref<engine::GameObject> throwingTarget;
    bool isShowUITween = false;
    engine::Ref<engine::RectTransform> TweenValueBoosterButton;
    float tweenValueBoosterButtonStartX = -320;
    engine::Ref<engine::RectTransform> TweenValueOption;
    float tweenValueOptionStartX = 0;
    std::array<engine::Ref<engine::Slider>, 3> starGauges;
    std::array<engine::Ref<engine::GameObject>, 3> FullStarEffects;
    // The booster bar: one button per enabled booster kind of the player, in that order.
    engine::Ref<engine::Transform> boosterRoot;
    std::vector<engine::Ref<Booster>> boosterUI;
    bool playedShakeBooster = false;
    engine::Ref<engine::Image> shakeBoosterImage;
    engine::Vector3 shakeBoosterOrgPosition{};

    // Builds the booster bar.
    void Start() override;
    // The few-moves booster shake: started once per layout with 1 to 5 moves left while playing.
    void Update() override;
    engine::Routine DoShake(Booster::BoosterType boosterType);
    virtual void InitUITween();
    // The slide-in, once per layout.
    virtual void ShowUITween();
    // The option button and booster bar slide out.
    virtual void HideUITween();
    // The level number, the star gauges and the goal widgets of a level.
    virtual void Reset(const std::array<MapDataCollectBlock, 4>& collectBlocks, const std::array<int, 3>& starPoint,
                       int gid);
    // The gauges follow the score; a gauge reaching its maximum gives the play controller its star.
    void UpdateStarPoint(int score);
    void UpdateCollect(CollectBlockType collectBlockType, int count);
    void SetEnableCreateCollectEffect() { enableCreateCollectEffect = true; }
    void UpdateTextBoosterCount();
    // World position of the goal's icon under the HUD camera.
    engine::Vector3 GetCollectObjectPosition(CollectBlockType collectBlockType) const;
    // The object's position converted from the HUD camera to the effect camera's world.
    engine::Vector3 GetGameCameraPosition(engine::GameObject* obj) const;
    // Where the board's centre belongs, in the main camera's world; zero without anchors or cameras.
    virtual engine::Vector3 GetBoardPosition() const = 0;
    // The fly-in of a bought item; it holds the board busy until it lands, and applies bought moves
    // even when its effect object cannot be made. A bought booster was credited by its buyer with
    // the payment: its landing only redraws the counts.
    engine::Routine BuyEffect(SpawnStringEffectType EffectType, engine::Ref<engine::GameObject> effTargetObject,
                              int NumOfItem, AppEventManager::ItemEarnedBy earnedBy, bool gameContinue,
                              engine::Vector3 startPos);

protected:
    // An HUD point's world position converted through the HUD camera's viewport to the camera's world.
    static engine::Vector3 FromHud(engine::Vector3 hudWorld, bool toEffectCamera);
};
