/*
 * Slides the window up from below the screen while a full-size blackout fades in, then keeps its
 * side offsets applied every frame. The life notice is set apart from Start, when the popup
 * request arrives. Retry is handled here and handed to the running game; OK and close are not
 * overridden and keep the base popup's behaviour.
 */
#include "screens/PopupGameQuit.h"

#include "board/BoardManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Screen.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frame/SoundSFX.h"
#include "play/GameMain.h"
#include "player/PlayerDataManager.h"
#include "screens/PopupSideOffsets.h"

void PopupGameQuit::Start() {
    if (ImageBackBlocking) {
        ImageBackBlocking->gameObject()->SetActive(true);
        ImageBackBlocking->SetColor(engine::Color(0, 0, 0, 0));
        // The image starts fully clear and fades to 0.7 alpha halfway through the slide: with the
        // default 2 seconds, from second 1 to 1.5.
        engine::UiTweens::DOFade(ImageBackBlocking.get(), 0.7f, 0.5f)->SetDelay(tweenValueInTime * 0.5f);
    }
    if (!DontDestroy) StartPopupTween();
    SetQuitButton();
    if (ObjectMainView) {
        engine::Transform* body = ObjectMainView->transform();
        body->SetLocalPosition({0, static_cast<float>(-(engine::Screen::height() / 2) - 150), 0});
        engine::TransformTweens::DOLocalMoveY(body, 0, tweenValueInTime)->SetEase(engine::Ease::OutCubic);
    }
}

void PopupGameQuit::Update() {
    PopupSideOffsets::Apply(BGRectTransform.get(), resizePosMin, resizePosMax);
}

void PopupGameQuit::SetQuitButton() {
    if (ObjRetryButton) ObjRetryButton->SetActive(true);
}

void PopupGameQuit::CheckLife() {
    if (ObjLife) ObjLife->SetActive(PlayerDataManager::Instance()->LifeInfinityStartTime == 0);
}

void PopupGameQuit::OnPressButtonRetry() {
    // The tutorial outline is taken off the board before the game is asked to restart.
    if (BoardManager* board = BoardManager::main.get()) board->RemoveTutorialOutlineEffect();
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (GameMain* game = GameMain::main.get()) game->OnEventGameRetry();
}
