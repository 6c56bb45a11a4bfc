/*
 * Builds the editor's top bar and its goal, drop and mode panels, and one view component that
 * writes what they show. A press or a finished entry looks up its menu through the MapToolManager,
 * runs the menu's operation and then has the view rewrite the panels from the menus and
 * MapData::main. A reset of the manager triggers the same rewrite. The widgets therefore keep no
 * data of their own: a new one needs a Ref in the view, a line in Show and an action that ends in
 * Show.
 */
#include "content/MapToolPanels.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

#include "content/MapToolWidgets.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "editor/MapToolMainMenuCollect.h"
#include "editor/MapToolMainMenuDrop.h"
#include "editor/MapToolMainMenuMode.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolTopMenu.h"
#include "engine/core/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "level/MapData.h"
#include "play/CPanelGameUI.h"
#include "ui/ResourceSprites.h"

namespace content {
using namespace engine;
using oxbrite::gt::maptool::MapToolMainMenuCollect;
using oxbrite::gt::maptool::MapToolMainMenuDrop;
using oxbrite::gt::maptool::MapToolMainMenuMode;
using oxbrite::gt::maptool::MapToolManager;
using oxbrite::gt::maptool::MapToolTopMenu;
using oxbrite::gt::maptool::ProbabilityGraph;

namespace {

// The picture of a goal's code: the cell content's, or for a goal that is no cell content (a made
// special, a digging treasure) the goals' own icon; null when there is neither.
std::shared_ptr<Sprite> GoalPicture(const MapToolManager* manager, const std::string& code) {
    // Cell content is asked first, so a code known there gets the picture seen on the board even
    // if the goals have an icon for it too.
    if (manager->dicSpriteBlockList.count(code)) return manager->GetBlockSprite(code);
    return ResourceSprites::Load(CPanelGameUI::GetCollectIconNormalBlockName(code));
}
const Color kInk = Color::white();

// The texts of every panel, written from the menu components.
class MapToolPanelView : public Component {
public:
    void Show();

    // The build functions fill these Refs, and Show tests each before writing, so it can run on a
    // view that is only partly filled. The array sizes are the MapData limits that the build loops
    // use as well.
    Ref<Text> level, goal, moves;
    std::array<Ref<InputField>, MapData::MAX_STAR_COUNT> scores;
    std::array<Ref<Image>, MapData::MaxCollect> summaryPictures;
    std::array<Ref<Text>, MapData::MaxCollect> summaryCounts;
    std::array<Ref<Image>, MapData::MaxCollect> slotPictures;
    std::array<Ref<InputField>, MapData::MaxCollect> slotCounts;
    std::array<Ref<Image>, MapData::MaxCollect> slotFrames;
    std::array<Ref<Text>, MapData::MaxCollect> slotCodes;
    Ref<GameObject> codeList;
    std::array<Ref<InputField>, MapData::MaxBlockColor> dropPercents;
    std::array<Ref<Image>, MapData::MaxBlockColor> dropPictures;
    Ref<Text> dropSum;
    std::array<Ref<Image>, MapData::MaxBlockColor> dropBars;
    Ref<CanvasGroup> dropBarGroup;
    std::array<Ref<InputField>, MapData::MaxKindOfBringDown> bringDownPercents;
    std::array<Ref<Image>, MapData::MaxKindOfBringDown> bringDownPictures;
    std::array<Ref<Image>, MapData::MaxKindOfBringDown> bringDownBars;
    Ref<CanvasGroup> bringDownBarGroup;
    std::array<Ref<InputField>, MapData::MaxBossThrowBlockCount> bossThrowPercents;
    std::array<Ref<Image>, MapData::MaxBossThrowBlockCount> bossThrowPictures;
    Ref<Text> bringDownSum, keepShow, digging, subLevel;
};

std::string GoalName(GoalTarget target) {
    // The unset value gets words of its own in place of its enum name.
    return target == GoalTarget::NotAssign ? "No goal" : std::string(EnumName(target));
}

void SetText(const Ref<Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}
void SetField(const Ref<InputField>& field, const std::string& value) {
    // A field being typed in is left alone, or a Show caused by something else would overwrite the
    // half-typed number. Writing without notice keeps Show from setting off the field's change
    // event.
    if (field && !field->isFocused()) field->SetTextWithoutNotify(value);
}

// The stacked bars of a graph: each entry's bar filled to the running sum, hidden without one.
template <std::size_t N>
void ShowBars(const ProbabilityGraph& graph, std::array<Ref<Image>, N>& bars, const Ref<CanvasGroup>& group) {
    // The alpha belongs to the whole group, so the trough and the bars fade together.
    if (CanvasGroup* g = group.get()) g->SetAlpha(graph.GroupAlpha());
    const auto& fills = graph.Bars();
    for (std::size_t i = 0; i < N; ++i) {
        Image* bar = bars[i].get();
        if (!bar) continue;
        // The list may be shorter than the row of bars or hold an empty entry; either way the bar
        // is switched off. The test also guards the dereference below.
        const bool shown = i < fills.size() && fills[i].has_value();
        bar->SetEnabled(shown);
        if (shown) bar->SetFillAmount(*fills[i]);
    }
}

void SetAlpha(const Ref<Image>& picture, float alpha) {
    // White leaves the picture's own colours as they are, so only the opacity changes.
    if (Image* image = picture.get()) image->SetColor({1, 1, 1, alpha});
}

// A value of 0 shows its picture faded.
float ZeroFaded(const std::string& value) {
    // Compared as text, so only exactly "0" fades; an empty string counts as a value.
    return value == "0" ? 0.2f : 1.0f;
}

void MapToolPanelView::Show() {
    MapToolManager* manager = MapToolManager::Instance();
    // Without a manager or a loaded level there is nothing to read, and the panels keep their last
    // texts. Past this test the menus are checked one at a time, so one that is not there leaves
    // only its own panel unwritten.
    if (!manager || !MapData::main) return;
    const MapData& data = *MapData::main;
    if (MapToolTopMenu* top = manager->topMenu.get()) {
        const auto& captions = top->LevelCaptions();
        const int index = top->LevelIndex();
        // An index outside the caption list falls back to the level's own id: with an index of -1
        // and a gid of 120 the text is "LEVEL 120".
        SetText(level, index >= 0 && index < static_cast<int>(captions.size())
                           ? captions[static_cast<std::size_t>(index)]
                           : "LEVEL " + std::to_string(data.gid));
        SetText(goal, GoalName(data.target));
        SetText(moves, std::to_string(data.moveCount));
        for (std::size_t i = 0; i < scores.size(); ++i) SetField(scores[i], std::to_string(data.scorePoint[i]));
        for (std::size_t i = 0; i < summaryCounts.size(); ++i) {
            // An empty entry means there is nothing to sum up for this goal, so its picture is
            // switched off and its count cleared.
            const auto& shown = top->CollectSummary()[i];
            const std::string& code = data.collectBlocks[i].blockType;
            if (Image* picture = summaryPictures[i].get()) {
                picture->SetSprite(shown ? GoalPicture(manager, code) : nullptr);
                picture->SetEnabled(shown.has_value());
            }
            SetText(summaryCounts[i], shown ? std::to_string(*shown) : "");
        }
    }
    if (MapToolMainMenuCollect* collect = manager->collectMenu.get()) {
        for (std::size_t i = 0; i < slotCounts.size(); ++i) {
            const std::string& code = data.collectBlocks[i].blockType;
            SetText(slotCodes[i], code);
            if (Image* picture = slotPictures[i].get()) {
                // An empty code is an unused slot and is not looked up. A code that has no picture
                // also ends with the image switched off, and then only the code's text marks the
                // slot.
                const auto sprite = code.empty() ? nullptr : GoalPicture(manager, code);
                picture->SetSprite(sprite);
                picture->SetEnabled(sprite != nullptr);
                Color c = Color::white();
                c.a = collect->PictureAlphas()[i];
                picture->SetColor(c);
            }
            SetField(slotCounts[i], collect->InputTexts()[i]);
            // At most one frame is light, the one whose index the menu holds as chosen; an index
            // outside the slots leaves them all dark.
            if (Image* frame = slotFrames[i].get())
                frame->SetSprite(
                    ContentArt::Get(collect->selectedBlockIndex == static_cast<int>(i) ? "slot_light" : "slot_dark"));
        }
        if (GameObject* list = codeList.get()) list->SetActive(collect->CodeListShown());
    }
    if (MapToolMainMenuDrop* drop = manager->dropMenu.get()) {
        for (std::size_t i = 0; i < dropPercents.size(); ++i) {
            SetField(dropPercents[i], drop->InputTexts()[i]);
            // The drop menu supplies its own alphas, while the mode menu below has none and its
            // pictures are faded by the value's text.
            SetAlpha(dropPictures[i], drop->PictureAlphas()[i]);
        }
        SetText(dropSum, drop->Graph().TotalText());
        if (Text* sum = dropSum.get()) sum->SetColor(drop->Graph().TotalColor());
        ShowBars(drop->Graph(), dropBars, dropBarGroup);
    }
    if (MapToolMainMenuMode* mode = manager->modeMenu.get()) {
        for (std::size_t i = 0; i < bringDownPercents.size(); ++i) {
            SetField(bringDownPercents[i], mode->BringDownTexts()[i]);
            // Text and fading come from the same string, so the picture cannot disagree with the
            // number beside it.
            SetAlpha(bringDownPictures[i], ZeroFaded(mode->BringDownTexts()[i]));
        }
        SetText(bringDownSum, mode->BringDownGraph().TotalText());
        if (Text* sum = bringDownSum.get()) sum->SetColor(mode->BringDownGraph().TotalColor());
        ShowBars(mode->BringDownGraph(), bringDownBars, bringDownBarGroup);
        for (std::size_t i = 0; i < bossThrowPercents.size(); ++i) {
            const std::string& value = mode->BossThrowTexts()[i];
            SetField(bossThrowPercents[i], value);
            SetAlpha(bossThrowPictures[i], ZeroFaded(value));
        }
        SetText(keepShow, "Keep " + mode->KeepShowText());
        SetText(digging, "Dig " + std::to_string(mode->DiggingDirectionShown()));
        const auto& boards = mode->SubLevels();
        const int at = mode->SubLevelPosition();
        // The position is checked first, since a level without further boards may give one outside
        // the list; "-" is shown then.
        SetText(subLevel, at >= 0 && at < static_cast<int>(boards.size()) ? boards[static_cast<std::size_t>(at)] : "-");
    }
}

// A press that runs the operation, then shows what it changed.
std::function<void()> Then(Ref<MapToolPanelView> view, std::function<void()> action) {
    // The view is tested after the action and not before, because the action itself may take the
    // panels down, and then there is nothing left to rewrite.
    return [view, action = std::move(action)] {
        action();
        if (view) view->Show();
    };
}

InputField* NumberField(const std::string& name, Transform* parent, Vector2 anchor, Vector2 position, Vector2 size,
                        std::function<bool(const std::string&)> taken, Ref<MapToolPanelView> view) {
    Image* back = ImageAt(name, parent, "panel_dark", anchor, position, size);
    Text* text = Label(back->transform(), "", 22, kInk);
    auto* field = back->gameObject()->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetContentType(InputField::ContentType::IntegerNumber);
    // A refused value puts the kept one back.
    field->onEndEdit.Subscribe([taken = std::move(taken), view](const std::string& value) {
        taken(value);
        if (view) view->Show();
    });
    return field;
}

void BuildTopBar(RectTransform* canvas, MapToolPanelView* view) {
    Ref<MapToolPanelView> shown = view;
    // The menu is looked up at each press and not captured once, so the buttons can be built
    // before the manager has its menus and do nothing while there is none.
    const auto top = [] { return MapToolManager::Instance() ? MapToolManager::Instance()->topMenu.get() : nullptr; };
    RectTransform* bar = Box("TopMenu", canvas, {0.5f, 1}, {0, -52}, {720, 104});
    ImageAt("Back", bar, "panel_dark", {0.5f, 0.5f}, {0, 0}, {716, 100})->SetRaycastTarget(false);
    // First row: the level, the goal, save and play.
    MapToolButton("PrevLevel", bar, "<", {0, 1}, {26, -26}, {40, 40}, Then(shown, [top] {
                      if (auto* t = top()) t->OnPressButtonPrevLevel();
                  }));
    view->level = MapToolField("Level", bar, {0, 1}, {116, -26}, {130, 40});
    MapToolButton("NextLevel", bar, ">", {0, 1}, {206, -26}, {40, 40}, Then(shown, [top] {
                      if (auto* t = top()) t->OnPressButtonNextLevel();
                  }));
    const auto stepGoal = [top](int step) {
        if (!MapData::main) return;
        // Goals are stepped through as a ring whose positions are the enum value plus one, so a
        // value of -1 sits at position 0. CollectCracker closes the ring; a goal with a higher
        // value would not be reached by stepping.
        const int last = static_cast<int>(GoalTarget::CollectCracker) + 1;
        // The extra last + 1 keeps the left side from going negative. With last = 12 there are 13
        // positions: back from 0 gives (0 - 1 + 13) % 13 = 12, and on from 12 gives (12 + 1 + 13)
        // % 13 = 0.
        const int position = (static_cast<int>(MapData::main->target) + 1 + step + last + 1) % (last + 1);
        if (auto* t = top()) t->OnSelectDropDownGameMode(position);
    };
    MapToolButton("PrevGoal", bar, "<", {0, 1}, {256, -26}, {40, 40}, Then(shown, [stepGoal] { stepGoal(-1); }));
    view->goal = MapToolField("Goal", bar, {0, 1}, {356, -26}, {150, 40});
    MapToolButton("NextGoal", bar, ">", {0, 1}, {456, -26}, {40, 40}, Then(shown, [stepGoal] { stepGoal(1); }));
    ButtonAt("Save", bar, "button_green", "Save", {0, 1}, {540, -26}, {100, 42},
             Then(shown,
                  [top] {
                      if (auto* t = top()) t->OnPressButtonSaveMobile();
                  }),
             24);
    ButtonAt("Play", bar, "button_green", "Play", {0, 1}, {650, -26}, {100, 42},
             Then(shown,
                  [top] {
                      if (auto* t = top()) t->OnPressButtonGamePlay();
                  }),
             24);
    // Second row: the moves, the star scores and the goal summary.
    const auto stepMoves = [top](int step) {
        // The handler takes a list position that begins at one move, so 25 moves are position 24
        // and plus sends 25 - 1 + 1 = 25, which is 26 moves.
        if (auto* t = top(); t && MapData::main) t->OnSelectDropDownMoveCount(MapData::main->moveCount - 1 + step);
    };
    MapToolButton("MovesMinus", bar, "-", {0, 1}, {26, -76}, {40, 40}, Then(shown, [stepMoves] { stepMoves(-1); }));
    view->moves = MapToolField("Moves", bar, {0, 1}, {81, -76}, {60, 40});
    MapToolButton("MovesPlus", bar, "+", {0, 1}, {136, -76}, {40, 40}, Then(shown, [stepMoves] { stepMoves(1); }));
    // Fields 86 wide at steps of 92 leave a gap of 6. The row has room for three: a fourth would
    // be centred at 492, on top of the first summary picture at 494.
    for (int i = 0; i < MapData::MAX_STAR_COUNT; ++i)
        view->scores[static_cast<std::size_t>(i)] = NumberField(
            "Score" + std::to_string(i + 1), bar, {0, 1}, {216 + 92 * static_cast<float>(i), -76}, {86, 40},
            [top, i](const std::string& text) {
                auto* t = top();
                // Without a menu the entry counts as refused.
                return t && t->OnValueChangedInputScore(i, text);
            },
            shown);
    for (int i = 0; i < MapData::MaxCollect; ++i) {
        // The sprite given here only fills the place until Show puts in the goal's picture or
        // switches the image off.
        Image* picture = ImageAt("Summary" + std::to_string(i), bar, "slot_light", {0, 1},
                                 {494 + 56 * static_cast<float>(i), -70}, {32, 32});
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        view->summaryPictures[static_cast<std::size_t>(i)] = picture;
        RectTransform* count =
            Box("SummaryCount" + std::to_string(i), bar, {0, 1}, {494 + 56 * static_cast<float>(i), -94}, {56, 18});
        view->summaryCounts[static_cast<std::size_t>(i)] = Label(count, "", 16, kInk);
    }
}

GameObject* Panel(const std::string& name, RectTransform* menu) {
    // The three panels get the same place and size, so they lie on top of each other and only one
    // should be active at a time.
    RectTransform* panel = Box(name, menu, {0.5f, 0}, {0, 215}, {700, 400});
    return panel->gameObject();
}

// The goal panel: per slot its switch (the picture), minus, count, plus and the board count; the
// goal codes under them while a slot is chosen.
GameObject* BuildGoalPanel(RectTransform* menu, MapToolPanelView* view, MapToolManager* manager) {
    Ref<MapToolPanelView> shown = view;
    const auto collect = [] {
        return MapToolManager::Instance() ? MapToolManager::Instance()->collectMenu.get() : nullptr;
    };
    GameObject* panel = Panel("PaletteGoal", menu);
    Transform* root = panel->transform();
    for (int i = 0; i < MapData::MaxCollect; ++i) {
        // Steps of 175 from -262 put the columns at -262, -87, 88 and 263, nearly even about the
        // middle for four slots.
        const float x = -262 + 175 * static_cast<float>(i);
        GameObject* slot = ButtonAt("Slot" + std::to_string(i), root, "slot_dark", "", {0.5f, 1}, {x, -45}, {80, 80},
                                    Then(shown, [collect, i] {
                                        auto* c = collect();
                                        // Pressing the chosen slot again sends false and so lets
                                        // go of it; pressing another sends true. The chosen index
                                        // is read at the press, not when the button is built.
                                        if (c) c->OnChangedToggleBlocks(i, c->selectedBlockIndex != i);
                                    }));
        // The frame is the button's own background image, whose sprite Show swaps to mark the
        // chosen slot.
        view->slotFrames[static_cast<std::size_t>(i)] = slot->GetComponent<Image>();
        Image* picture = ImageAt("Picture", slot->transform(), "slot_light", {0.5f, 0.5f}, {0, 0}, {64, 64});
        picture->SetPreserveAspect(true);
        // The picture covers most of the slot's button, so it must let presses through.
        picture->SetRaycastTarget(false);
        view->slotPictures[static_cast<std::size_t>(i)] = picture;
        RectTransform* code = Box("Code", slot->transform(), {0.5f, 0}, {0, 12}, {80, 22});
        view->slotCodes[static_cast<std::size_t>(i)] = Label(code, "", 18, kInk);
        const std::string n = std::to_string(i);
        // The menu's handler tells slot and direction from a name, the slot's index followed by L
        // for minus or R for plus: plus on slot 2 sends "2R". The form has to be kept exactly.
        MapToolButton(n + "L", root, "-", {0.5f, 1}, {x - 60, -115}, {36, 36}, Then(shown, [collect, n] {
                          if (auto* c = collect()) c->OnPressControlCountButton(n + "L");
                      }));
        view->slotCounts[static_cast<std::size_t>(i)] = NumberField(
            "Count" + n, root, {0.5f, 1}, {x, -115}, {76, 36},
            [collect, i](const std::string& text) {
                auto* c = collect();
                return c && c->OnChangedInputText(i, text);
            },
            shown);
        MapToolButton(n + "R", root, "+", {0.5f, 1}, {x + 60, -115}, {36, 36}, Then(shown, [collect, n] {
                          if (auto* c = collect()) c->OnPressControlCountButton(n + "R");
                      }));
        MapToolButton("Auto" + n, root, "Board", {0.5f, 1}, {x, -158}, {100, 34}, Then(shown, [collect, i] {
                          if (auto* c = collect()) c->OnPressCollectAutoSet(i);
                      }));
    }
    RectTransform* codes = Box("GoalCodes", root, {0.5f, 0}, {0, 100}, {700, 190});
    auto* grid = codes->gameObject()->AddComponent<GridLayoutGroup>();
    // Cells of 56 with gaps of 6 fit 11 to a row of 700, so the 29 codes below take three rows, 3
    // * 56 + 2 * 6 = 180 high, within the box's 190. A fourth row, from the 34th code on, would
    // need a taller box.
    grid->SetCellSize({56, 56});
    grid->SetSpacing({6, 6});
    for (const char* code :
         {"X",   "N1", "N2", "N3",  "N4",  "N5",  "N6",  "RB",  "N0D", "B1",   "O4",   "O5",   "O2.1", "O1",   "J",
          "N0R", "O6", "O7", "N0B", "N0H", "N0V", "N0L", "N0W", "O8",  "O8.1", "O8.2", "O8.3", "N0O",  "O11.1"}) {
        RectTransform* button = UiObject(code, codes);
        auto* image = button->gameObject()->AddComponent<Image>();
        // The closure below keeps this string, and the lookup uses it too.
        const std::string key = code;
        // The eraser's picture is filed under another name than its code. Only the lookup is
        // changed; the press still sends "X".
        auto sprite = GoalPicture(manager, key == "X" ? "Eraser" : key);
        image->SetSprite(sprite ? sprite : ContentArt::Get("slot_dark"));
        image->SetPreserveAspect(true);
        // A code without a picture of its own is named on its button.
        if (!sprite) Label(button, key, 16, kInk);
        button->gameObject()->AddComponent<Button>()->onClick.Subscribe(Then(shown, [collect, key] {
            if (auto* c = collect()) c->OnPressSelectBlock(key);
        }));
    }
    // The view gets the box and not the single buttons, so Show can hide or show the whole list at
    // once.
    view->codeList = codes->gameObject();
    return panel;
}

// A row of percent fields with minus and plus, by step-button names "<index>L" / "<index>R".
template <std::size_t N>
void PercentRow(Transform* root, const std::string& prefix, float y, std::array<Ref<InputField>, N>& fields,
                std::array<Ref<Image>, N>& pictures, const std::function<void(const std::string&)>& step,
                const std::function<bool(int, const std::string&)>& typed, const std::function<std::string(int)>& art,
                Ref<MapToolPanelView> shown) {
    for (int i = 0; i < static_cast<int>(N); ++i) {
        // Six entries at steps of 116 run from -290 to 290, even about the panel's middle.
        const float x = -290 + 116 * static_cast<float>(i);
        const std::string n = std::to_string(i);
        // The art is asked for once, during the build; later only the picture's opacity changes.
        Image* picture = ImageAt(prefix + n, root, art(i), {0.5f, 1}, {x, y}, {56, 56});
        pictures[static_cast<std::size_t>(i)] = picture;
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        // The closure holds a copy of typed, because the parameter is a reference that may end
        // with this call while the field lives on. The step closures below copy step for the same
        // reason.
        fields[static_cast<std::size_t>(i)] = NumberField(
            prefix + "Percent" + n, root, {0.5f, 1}, {x, y - 56}, {70, 36},
            [typed, i](const std::string& text) { return typed(i, text); }, shown);
        // The name passed on is the bare index and side, such as "3L", without the prefix; the
        // prefix only keeps the two rows' object names apart.
        MapToolButton(prefix + n + "L", root, "-", {0.5f, 1}, {x - 26, y - 98}, {44, 36},
                      Then(shown, [step, n] { step(n + "L"); }));
        MapToolButton(prefix + n + "R", root, "+", {0.5f, 1}, {x + 26, y - 98}, {44, 36},
                      Then(shown, [step, n] { step(n + "R"); }));
    }
}

// A bar group: one filled bar per entry over the same trough, the first entry drawn on top.
template <std::size_t N>
void Bars(Transform* root, const std::string& name, Vector2 at, float width, std::array<Ref<Image>, N>& bars,
          Ref<CanvasGroup>& group, const std::function<Color(int)>& colour) {
    // The trough is the parent of the bars and carries the group's alpha, so the bars must be
    // created under it.
    Image* trough = ImageAt(name, root, "gauge_back", {0.5f, 1}, at, {width, 26});
    trough->SetRaycastTarget(false);
    group = trough->gameObject()->AddComponent<CanvasGroup>();
    // Bars added later are drawn over earlier ones, so the shortest has to come last. Shares of
    // 20, 30 and 50 fill to 0.2, 0.5 and 1: the full bar goes down first, then the half one, then
    // the short one, and each shows only its own slice. Built forwards, the full bar would hide
    // the others.
    for (int i = static_cast<int>(N) - 1; i >= 0; --i) {
        // The bars have the same full width, 8 less than the trough for a margin of 4 at both
        // ends; only the fill amount tells them apart.
        RectTransform* rt = Box(name + std::to_string(i), trough->transform(), {0.5f, 0.5f}, {0, 0}, {width - 8, 18});
        auto* bar = rt->gameObject()->AddComponent<Image>();
        bar->SetSprite(ContentArt::Get("slot_light"));
        bar->SetColor(colour(i));
        bar->SetType(Image::Type::Filled);
        bar->SetFillMethod(Image::FillMethod::Horizontal);
        // A common starting end is what makes the running sums line up as slices.
        bar->SetFillOrigin(0);
        bar->SetRaycastTarget(false);
        bars[static_cast<std::size_t>(i)] = bar;
    }
}

Color PieceInk(int i) {
    static constexpr Color kInks[] = {{0.93f, 0.25f, 0.25f, 1}, {1, 0.6f, 0.15f, 1}, {1, 0.9f, 0.2f, 1},
                                      {0.3f, 0.8f, 0.3f, 1},    {0.3f, 0.5f, 1, 1},  {0.7f, 0.35f, 0.9f, 1}};
    // An index past the table takes the last colour instead of reading beyond it.
    return kInks[std::clamp(i, 0, 5)];
}

GameObject* BuildDropPanel(RectTransform* menu, MapToolPanelView* view) {
    Ref<MapToolPanelView> shown = view;
    const auto drop = [] { return MapToolManager::Instance() ? MapToolManager::Instance()->dropMenu.get() : nullptr; };
    GameObject* panel = Panel("PaletteDrop", menu);
    PercentRow(
        panel->transform(), "Drop", -40, view->dropPercents, view->dropPictures,
        [drop](const std::string& name) {
            if (auto* d = drop()) d->OnPressControlProbButton(name);
        },
        [drop](int i, const std::string& text) {
            auto* d = drop();
            // Reports a refusal when there is no menu, like the other typed fields.
            return d && d->OnChangedInputText(i, text);
        },
        [](int i) { return "piece_" + ContentArt::pieceColors()[static_cast<std::size_t>(i)]; }, shown);
    view->dropSum = MapToolField("DropSum", panel->transform(), {0.5f, 1}, {0, -200}, {160, 40});
    // The bars take their colours by the same index as the pieces in the row above, so a slice can
    // be matched to its percent field.
    Bars(panel->transform(), "DropBars", {0, -250}, 640, view->dropBars, view->dropBarGroup, PieceInk);
    return panel;
}

GameObject* BuildModePanel(RectTransform* menu, MapToolPanelView* view, const MapToolManager* manager) {
    Ref<MapToolPanelView> shown = view;
    const auto mode = [] { return MapToolManager::Instance() ? MapToolManager::Instance()->modeMenu.get() : nullptr; };
    GameObject* panel = Panel("PaletteMode", menu);
    Transform* root = panel->transform();
    PercentRow(
        root, "BringDown", -40, view->bringDownPercents, view->bringDownPictures,
        [mode](const std::string& name) {
            if (auto* m = mode()) m->OnPressControlProbButton(name);
        },
        [mode](int i, const std::string& text) {
            auto* m = mode();
            return m && m->OnChangedInputText(i, text);
        },
        [](int) { return std::string("bringdown_bag"); }, shown);
    view->bringDownSum = MapToolField("BringDownSum", root, {0.5f, 1}, {120, -96}, {120, 36});
    view->keepShow = MapToolField("KeepShow", root, {0.5f, 1}, {250, -96}, {120, 36});
    MapToolButton("KeepMinus", root, "-", {0.5f, 1}, {200, -140}, {44, 36}, Then(shown, [mode] {
                      if (auto* m = mode(); m && MapData::main)
                          m->OnValueChangeBringDownKeepShowObject(
                              std::to_string(std::max(0, MapData::main->keepShowBringDownObjectCount - 1)));
                  }));
    MapToolButton("KeepPlus", root, "+", {0.5f, 1}, {300, -140}, {44, 36}, Then(shown, [mode] {
                      if (auto* m = mode(); m && MapData::main)
                          m->OnValueChangeBringDownKeepShowObject(
                              std::to_string(MapData::main->keepShowBringDownObjectCount + 1));
                  }));
    Bars(root, "BringDownBars", {-180, -180}, 320, view->bringDownBars, view->bringDownBarGroup,
         [](int i) { return PieceInk(i * 2); });
    // The obstacle-throw weights, one per obstacle an opponent throws.
    for (int i = 0; i < MapData::MaxBossThrowBlockCount; ++i) {
        const float x = -290 + 116 * static_cast<float>(i);
        const std::string n = std::to_string(i);
        // Without a loaded level the kinds come from a default MapData, which lives only for this
        // expression, so the kind is copied out. It is read once, during the build; Show later
        // changes the percent and the fading but not the picture.
        const IBlockType kind = MapData::main ? MapData::main->bossThrowObsLists[static_cast<std::size_t>(i)]
                                              : MapData().bossThrowObsLists[static_cast<std::size_t>(i)];
        Image* picture = ImageAt("BossThrow" + n, root, "slot_light", {0.5f, 1}, {x - 32, -350}, {44, 44});
        // Replaces the sprite given to ImageAt, since this picture is found by block kind and not
        // by an art name.
        picture->SetSprite(manager->GetBlockSprite(kind));
        picture->SetPreserveAspect(true);
        picture->SetRaycastTarget(false);
        view->bossThrowPictures[static_cast<std::size_t>(i)] = picture;
        view->bossThrowPercents[static_cast<std::size_t>(i)] = NumberField(
            "BossThrowPercent" + n, root, {0.5f, 1}, {x + 24, -350}, {60, 36},
            [mode, i](const std::string& text) {
                auto* m = mode();
                return m && m->OnChangedBossThrowProbInputText(i, text);
            },
            shown);
    }
    view->digging = MapToolField("Digging", root, {0.5f, 1}, {-250, -220}, {110, 40});
    // The directions are numbered from 1, and the number is both the button's caption and the
    // value sent. The true passed along says that the direction is switched on, as a toggle would.
    for (int d = 1; d <= 4; ++d)
        MapToolButton("Dig" + std::to_string(d), root, std::to_string(d), {0.5f, 1},
                      {-170 + 50 * static_cast<float>(d), -220}, {44, 40}, Then(shown, [mode, d] {
                          if (auto* m = mode()) m->OnValueChangedDiggingDirection(d, true);
                      }));
    view->subLevel = MapToolField("SubLevel", root, {0.5f, 1}, {-200, -290}, {180, 40});
    // The first entry serves as both the caption and the end of the object's name, so renaming a
    // caption here renames its object too.
    const std::array<std::pair<const char*, void (MapToolMainMenuMode::*)()>, 4> boardButtons{
        {{"Prev", &MapToolMainMenuMode::OnPressButtonPrevSubLevel},
         {"Next", &MapToolMainMenuMode::OnPressButtonNextSubLevel},
         {"New", &MapToolMainMenuMode::OnPressButtonNewSubLevel},
         {"Remove", &MapToolMainMenuMode::OnPressButtonRemoveSubLevel}}};
    for (std::size_t b = 0; b < boardButtons.size(); ++b) {
        // The member pointer is copied out, as the closure outlives this local table.
        const auto press = boardButtons[b].second;
        MapToolButton(std::string("Board") + boardButtons[b].first, root, boardButtons[b].first, {0.5f, 1},
                      {-40 + 100 * static_cast<float>(b), -290}, {94, 40}, Then(shown, [mode, press] {
                          // Calls the chosen operation on the menu found at the press; Then
                          // follows it with a rewrite that shows the new board position.
                          if (auto* m = mode()) (m->*press)();
                      }));
    }
    return panel;
}
}  // namespace

std::vector<GameObject*> BuildMapToolPanels(RectTransform* canvas, RectTransform* menu, MapToolManager* manager) {
    // The view sits on the canvas object, beside the widgets it writes to, and has to exist before
    // the panels, because the build functions fill its Refs and capture it in their actions.
    auto* view = canvas->gameObject()->AddComponent<MapToolPanelView>();
    BuildTopBar(canvas, view);
    // A braced list is built from left to right, so the panels are created and returned in the
    // order goal, drop, mode; a caller that picks by index depends on it.
    std::vector<GameObject*> panels = {BuildGoalPanel(menu, view, manager), BuildDropPanel(menu, view),
                                       BuildModePanel(menu, view, manager)};
    Ref<MapToolPanelView> shown = view;
    // Nothing is written during the build itself: the texts stay empty until the first reset or
    // press. The Ref is tested because the manager may still send a reset after the canvas is
    // gone.
    manager->onReset.Subscribe([shown] {
        if (shown) shown->Show();
    });
    return panels;
}

}  // namespace content
