#pragma once
// The base of every booster button: it holds the button's parts (found by their child names),
// shows the owned count with its buy badge, decides whether a use may begin (sending the player to
// a shop when none is owned) and books a completed use. The in-play boosters and the pre-level
// boosters derive from it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "frame/SFXIndex.h"
#include "level/BoosterType.h"

namespace engine {
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine
class InGameUIBoosterUsingGuide;
class Slot;

class Booster : public engine::Component {
public:
    using BoosterType = ::BoosterType;

    engine::Ref<engine::Image> bgImage;
    BoosterType boosterType = BoosterType::Hammer;
    engine::Ref<engine::GameObject> buttonAdObj;
    engine::Ref<engine::GameObject> buttonBuy;
    engine::Ref<engine::GameObject> highLight, frameBgObj;
    engine::Ref<engine::GameObject> buttonNumberObj;
    engine::Ref<engine::Transform> CenterPosition;
    engine::Ref<InGameUIBoosterUsingGuide> guide;
    engine::Ref<engine::Image> itemImage;
    bool mIsTutorial = false;
    bool onSelect = false;
    engine::Ref<engine::GameObject> selectEffect;
    engine::Ref<engine::GameObject> selectFail;
    engine::Ref<engine::Text> TextBoosterCount;
    int uiIndex = 0;

    // The owned count of a kind; a stored count below 0 reads as 0, a kind without a count as 0.
    static int OwnedCount(BoosterType type);
    int OwnedCount() const { return OwnedCount(boosterType); }

    // Finds the parts not yet set by their child names, and the guide of an in-game bar.
    virtual void Caching();
    // Set-up of an in-game button: icon, badges, guide registration, highlight, cancel subscription.
    virtual void ForceStart();
    // Only a locked booster would show the lock sprite; none is.
    virtual void SetLockImage();
    // Begins a use: the frame rate, the panel's booster flag; a tutorial use always begins.
    virtual void UseBooster(bool isTutorial);
    // Ends a selection: the frame rate, the panel's booster flag, every count redrawn.
    virtual void CancelBooster();
    virtual void UpdateTextBoosterCount();
    virtual void UpdatTextBoosterCountZero();

    // Whether a use may begin; with none owned it opens the connection-lost popup (offline), the
    // kind's one-time pack (never bought) or the in-game item store, and answers false.
    bool CheckEnableBooster(bool isTutorial);
    // Books a completed use: one fewer owned (saved), the badge, the board's event counter.
    void CompleteUseBooster();
    // The fail effect at the target for 0.5 s.
    engine::Routine EffectSelectFail(engine::Vector3 targetPos);
    bool IsLocked() const { return false; }
    void SetUiIndex(int index) { uiIndex = index; }

    void OnDestroy() override;

protected:
    // The press on a targeting booster: false when the use may not begin or the press deselected
    // it; otherwise the guide shows the booster, its select sound plays, and targeting may start.
    bool BeginSelection(bool isTutorial, const char* guideKey, SFXIndex selectSound);
    // The cancel of a targeting booster: the base cancel, the pressed piece released, the
    // selection and the guide gone.
    void EndSelection();
    // Shows the highlight and the guide with only this button pressable, the guide text and icon.
    void ShowGuide(const char* textKey);
    void HideSelection();
    // The common targeting of the hammer, candy pack and line bombs: waits for an idle board, then
    // for a tap on a slot; canAct refuses a target (fail effect, the selection kept); act runs the
    // action. A second press, the back key, a busy board or the computer's turn cancel.
    engine::Routine Targeting(std::function<bool(Slot*)> canAct, std::function<engine::Routine(Slot*)> act);
    // Shows or hides a part that may be missing.
    static void SetActive(const engine::Ref<engine::GameObject>& object, bool active);
    // Releases the input assistant's pressed piece.
    static void ReleasePressedChip();
    // The turn after an action: play resumes and the after-booster turn end runs.
    static void EndAction();

private:
    engine::EventToken cancelToken_{};
    bool subscribed_ = false;
};
