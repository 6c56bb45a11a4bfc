/*
 * Drives one episode row of the lobby: its header with stars and lock state, and a panel of level
 * balls that unfolds below it. SetData chooses the episode and must come before the row is opened,
 * because the level numbers derive from EpisodeNo. Opening creates the balls and closing destroys
 * them, so a closed row holds none. tweenState guards the animations, and its Open and Close
 * values are set only when a tween has finished.
 */
#include "screens/UIEpisodeItemList.h"

#include "engine/core/GameObject.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "engine/tween/UiTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frame/LocalizingStringManager.h"
#include "frame/SoundSFX.h"
#include "frame/StringUtil.h"
#include "level/MapData.h"
#include "player/PlayerDataManager.h"
#include "player/SeasonSpinEventData.h"
#include "ui/ImageExtension.h"
#include "ui/ResourceSprites.h"

namespace {
// A path that the template lacks is ignored, so ball templates may leave out optional parts.
void SetActive(engine::Transform* root, const std::string& path, bool active) {
    if (engine::Transform* t = root->Find(path)) t->gameObject()->SetActive(active);
}
}  // namespace

// Remembers the folded size before any opening changes it; CloseList shrinks the panel back to
// exactly this size.
void UIEpisodeItemList::Start() {
    if (RectPanel) baseSizeDelta = RectPanel->sizeDelta();
    MaskOnOff(false);
}

// An episode is locked until the player reaches its first level. If episodes had 20 levels,
// episode 3 would begin at (3 - 1) * 20 + 1 = 41: a player at level 40 finds it locked, one at 41
// finds it open.
bool UIEpisodeItemList::Locked() const {
    const int first = (EpisodeNo - 1) * MapData::LEVEL_NORMAL_COUNT_PER_EPISODE + 1;
    return PlayerDataManager::Instance()->CurrentLevelNo < first;
}

// Fills the header only; balls already created are not refreshed. Each widget is optional. With 20
// levels per episode, episode 3 would show the range 41~60.
void UIEpisodeItemList::SetData(int episodeNo) {
    constexpr int n = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
    const int most = MapData::MaxEpisodeStarCount();
    EpisodeNo = episodeNo;
    const int stars = PlayerDataManager::Instance()->GetEpidoseStarCount(episodeNo);
    LocalizingStringManager* strings = LocalizingStringManager::Instance();
    if (TextEpisodeNo) {
        strings->SetFont(TextEpisodeNo.get());
        TextEpisodeNo->SetText(strings->GetLangValue("LOBBY_EPISODE_PREFIX") + std::to_string(EpisodeNo));
    }
    if (TextLevelRange) {
        strings->SetFont(TextLevelRange.get());
        TextLevelRange->SetText(StringUtil::Format(
            "{0}~{1} {2}", {(EpisodeNo - 1) * n + 1, EpisodeNo * n, strings->GetLangValue("LOBBY_LEVELS")}));
    }
    if (TextEpisodeStar) TextEpisodeStar->SetText(StringUtil::Format("{0}/{1}", {stars, most}));
    if (ObjAllClear) ObjAllClear->SetActive(stars == most);
    if (ImgLamp) {
        // The full height of the template, so that a second SetData does not shrink the lamp.
        if (lampHeight_ < 0) lampHeight_ = ImgLamp->rectTransform()->sizeDelta().y;
        // The cast avoids integer division, which would give 0 for anything short of full stars.
        // With 30 of 60 stars the factor is 0.5 of the stored height.
        Olmo::Extension::ImageExtension::ToChangeSizeDeltaY(ImgLamp.get(), static_cast<float>(stars) / most,
                                                            lampHeight_);
    }
    const bool locked = Locked();
    if (ObjButtonNormal) ObjButtonNormal->SetActive(!locked);
    if (ObjButtonLocked) ObjButtonLocked->SetActive(locked);
    if (ImageEpisodeState) ImageEpisodeState->SetNativeSize();
}

// Presses during Opening or Closing fall through both tests and are ignored, so two size tweens
// never run against each other.
void UIEpisodeItemList::OnPressButton() {
    if (Locked()) return;
    SoundSFX::Play(SFXIndex::ButtonClick);
    if (tweenState == EpisodeItemTweenState::Open)
        CloseList();
    else if (tweenState == EpisodeItemTweenState::Close)
        OpenList();
}

// Sets up a freshly created ball for one level: its number, stars, lamp, reward box and season
// mark. The parts are found by path, so the names used here must match the ball template.
void UIEpisodeItemList::FillBall(engine::GameObject* ball, int level) {
    PlayerDataManager* player = PlayerDataManager::Instance();
    engine::Transform* t = ball->transform();
    const std::string number = std::to_string(level);
    ball->SetName(number);
    if (engine::Transform* label = t->Find("TextLevel"))
        if (auto* text = label->gameObject()->GetComponent<engine::Text>()) text->SetText(number);
    const int stars = player->GetLevelStarCount(level);
    // No stars hides the whole star group; otherwise the one child named after the count is
    // switched on, such as Star_2.
    if (stars == 0)
        SetActive(t, "star", false);
    else
        SetActive(t, StringUtil::Format("star/Star_{0}", {stars}), true);
    // All four lamps are switched off first, so that exactly one state is chosen below whatever
    // the template had active.
    for (const char* lamp : {"Lamp/Current", "Lamp/Disabled", "Lamp/Cleared", "Lamp/Cleared_allClear"})
        SetActive(t, lamp, false);
    const int current = player->CurrentLevelNo;
    // Levels below the current one count as cleared, and three stars earn the all-clear lamp.
    if (level < current)
        SetActive(t, stars == 3 ? "Lamp/Cleared_allClear" : "Lamp/Cleared", true);
    else if (level == current)
        SetActive(t, "Lamp/Current", true);
    else
        SetActive(t, "Lamp/Disabled", true);
    // Every tenth level still ahead, the current one included, carries a box until all levels are
    // cleared. For a player at 13, level 20 has one and level 10 does not.
    const bool reward = !player->AllLevelCleared && level >= current && level % 10 == 0;
    SetActive(t, "RewardBox", reward);
    // Hides the parent of the lamps, so the lamp chosen above does not show behind a reward box.
    if (reward) SetActive(t, "Lamp", false);
    const SeasonSpinEvent season = SeasonSpinEventData::GetCurrentEvent();
    // Picks levels ending in 5, such as 15 or 25. Multiples of 10 are left out, so the mark never
    // shares a ball with the reward box.
    const bool mark = season != SeasonSpinEvent::None && level >= current && level % 5 == 0 && level % 10 != 0;
    SetActive(t, "SeasonEvent", mark);
    if (mark)
        if (engine::Transform* seasonMark = t->Find("SeasonEvent"))
            if (auto* image = seasonMark->gameObject()->GetComponent<engine::Image>()) {
                // The sprite is looked up by the enum value's name, so renaming a season value
                // also requires renaming its sprite.
                image->SetSprite(ResourceSprites::Load(engine::EnumName(season)));
                image->SetNativeSize();
            }
}

// Creates the balls first, then unfolds the panel over them. The mask stays on while the panel
// grows and goes off once it is fully open.
void UIEpisodeItemList::OpenList() {
    MaskOnOff(true);
    constexpr int n = MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
    for (int i = 1; i <= n; ++i) {
        // If the template cannot be created the loop stops, and the panel still opens with the
        // balls made so far.
        engine::GameObject* ball = engine::TemplateRegistry::Instantiate(PrefabLevelBall, PosLevelBallParent.get());
        if (!ball) break;
        // Turns the position in the row into a level number: with 20 levels per episode, the first
        // ball of episode 3 would be 1 + 2 * 20 = 41.
        FillBall(ball, i + (EpisodeNo - 1) * n);
        listObjLevelBalls.emplace_back(ball);
    }
    if (ImageEpisodeState) engine::TransformTweens::DOLocalRotate(ImageEpisodeState->transform(), -90, 0.4f);
    tweenState = EpisodeItemTweenState::Opening;
    if (!RectPanel) return;
    // The row may be destroyed while the tween runs, so the callback checks the Ref before
    // touching it.
    engine::Ref<UIEpisodeItemList> self(this);
    engine::UiTweens::DOSizeDelta(RectPanel.get(), {baseSizeDelta.x, kOpenHeight}, 0.5f)->OnComplete([self] {
        if (!self) return;
        self->MaskOnOff(false);
        self->tweenState = EpisodeItemTweenState::Open;
    });
}

// The balls stay until the panel has folded, so they remain visible behind the mask during the
// animation. The state becomes Close only after they are destroyed and the list is emptied, so the
// next opening starts from an empty list.
void UIEpisodeItemList::CloseList() {
    MaskOnOff(true);
    tweenState = EpisodeItemTweenState::Closing;
    if (ImageEpisodeState) engine::TransformTweens::DOLocalRotate(ImageEpisodeState->transform(), 0, 0.4f);
    if (!RectPanel) return;
    engine::Ref<UIEpisodeItemList> self(this);
    engine::UiTweens::DOSizeDelta(RectPanel.get(), baseSizeDelta, 0.5f)->OnComplete([self] {
        if (!self) return;
        for (auto& ball : self->listObjLevelBalls)
            if (ball) engine::Object::Destroy(ball.get());
        self->listObjLevelBalls.clear();
        self->tweenState = EpisodeItemTweenState::Close;
        self->MaskOnOff(false);
    });
}

// The mask image and the mask component are switched together, and either may be absent.
void UIEpisodeItemList::MaskOnOff(bool isOn) {
    if (ImgLevelballMask) ImgLevelballMask->SetEnabled(isOn);
    if (LevelballMask) LevelballMask->SetEnabled(isOn);
}

void UIEpisodeItemList::DisableGameObject(engine::GameObject* object) {
    if (object) object->SetActive(false);
}
