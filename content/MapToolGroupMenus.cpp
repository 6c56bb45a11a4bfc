/*
 * Lays the group buttons over the editor's grid and builds the two panels that set a group's
 * direction, size and count. The results are tied together through the MapToolManager, whose
 * fields receive the layers and the menu components. A press on a panel goes to its menu
 * component, which holds the values, and the captions are then rewritten from that component, so a
 * caption has no value of its own. The arrow and turning pictures are taken from the manager
 * during the build, so it must be able to serve its block sprites by then.
 */
#include "content/MapToolGroupMenus.h"

#include <array>
#include <string>

#include "content/MapToolWidgets.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "editor/MapToolMainMenuSlotSubMenuMoving.h"
#include "editor/MapToolMainMenuSlotSubMenuRotation.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolMovingButton.h"
#include "editor/MapToolRotationButton.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "level/MapData.h"

namespace content {
using namespace engine;
using oxbrite::gt::maptool::MapToolMainMenuSlotSubMenuMoving;
using oxbrite::gt::maptool::MapToolMainMenuSlotSubMenuRotation;
using oxbrite::gt::maptool::MapToolManager;
using oxbrite::gt::maptool::MapToolMovingButton;
using oxbrite::gt::maptool::MapToolRotationButton;

namespace {
// The alphas of 0.35 to 0.4 let the cell's content show through the tint.
constexpr Color kUsable{0.35f, 1, 0.45f, 0.35f};
constexpr Color kMovingGroup{1, 0.62f, 0.15f, 0.4f};
constexpr Color kRotatingGroup{0.25f, 0.6f, 1, 0.4f};

Image* Tint(const std::string& name, Transform* parent, Vector2 position, Vector2 size, Color color) {
    RectTransform* rt = UiObject(name, parent);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(position);
    auto* image = rt->gameObject()->AddComponent<Image>();
    image->SetSprite(ContentArt::Get("slot_light"));
    image->SetColor(color);
    image->SetRaycastTarget(false);
    return image;
}

void BuildMovingButton(Transform* layer, int x, int y, float cell, const MapToolManager* manager) {
    RectTransform* rt = UiObject("Moving" + std::to_string(y) + "x" + std::to_string(x), layer);
    rt->SetSizeDelta({cell, cell});
    // Index 4 is the middle of a row of nine, so it lands on the layer's centre. With a cell of
    // 60, x = 0 lies at -240 and x = 8 at 240; a larger y lies higher.
    rt->SetAnchoredPosition({(static_cast<float>(x) - 4) * cell, (static_cast<float>(y) - 4) * cell});
    rt->gameObject()->AddComponent<Button>();
    auto* button = rt->gameObject()->AddComponent<MapToolMovingButton>();
    button->cellSize = cell;
    button->ImageUsable = Tint("Usable", rt, {0, 0}, {cell * 0.9f, cell * 0.9f}, kUsable);
    RectTransform* selected = UiObject("Selected", rt);
    selected->SetSizeDelta({cell, cell});
    button->RectTSelectedGroup = selected->gameObject();
    // The group's rectangle grows right and down from the button's cell.
    Image* back = Tint("BackPanel", selected, {-cell / 2, cell / 2}, {cell, cell}, kMovingGroup);
    auto* backRect = static_cast<RectTransform*>(back->transform());
    // The pivot is the top left corner and that corner is put on the cell's own top left, so a new
    // size extends only right and down. With a cell of 60, a group 3 wide and 2 high spans x from
    // -30 to 150 and y from 30 to -90.
    backRect->SetPivot({0, 1});
    backRect->SetAnchoredPosition({-cell / 2, cell / 2});
    button->SelectedBackPanel = backRect;
    RectTransform* arrows = UiObject("Direction", selected);
    arrows->SetSizeDelta({cell, cell});
    button->RectTDirectionGroup = arrows;
    // By MovingDirection: Right, Up, Left, Down; each starts at the cell's centre.
    static const char* const kArrowKeys[] = {"DR", "DU", "DL", "DD"};
    // Each pivot is the edge facing away from the direction: the right arrow is held by the middle
    // of its left edge, so its length runs right from the centre. The order must match kArrowKeys
    // and ImageDirection.
    static const Vector2 kPivots[] = {{0, 0.5f}, {0.5f, 0}, {1, 0.5f}, {0.5f, 1}};
    for (std::size_t d = 0; d < 4; ++d) {
        RectTransform* arrow = UiObject(std::string("Arrow") + kArrowKeys[d], arrows);
        arrow->SetPivot(kPivots[d]);
        // Even indices are right and left and get the longer side across; odd ones are up and down
        // and get it upright.
        arrow->SetSizeDelta(d % 2 == 0 ? Vector2{cell * 0.6f, cell * 0.4f} : Vector2{cell * 0.4f, cell * 0.6f});
        arrow->SetAnchoredPosition({0, 0});
        auto* image = arrow->gameObject()->AddComponent<Image>();
        image->SetSprite(manager->GetBlockSprite(kArrowKeys[d]));
        image->SetRaycastTarget(false);
        button->ImageDirection[d] = image;
    }
    // A fresh button has no group to draw, so this part starts hidden; the component holds the
    // reference to it.
    selected->gameObject()->SetActive(false);
}

void BuildRotationButton(Transform* layer, int x, int y, bool grid, float cell,
                         const std::array<std::shared_ptr<Sprite>, 2>& pictures) {
    // Grid points are the corners between cells, half a cell away from the centres. Point 1 lies
    // at 1 - 4.5 = -3.5 cells, midway between cell 0 at -4 and cell 1 at -3.
    const float offset = grid ? 4.5f : 4;
    RectTransform* rt = UiObject((grid ? "Grid" : "Turn") + std::to_string(y) + "x" + std::to_string(x), layer);
    // Cell buttons and point buttons are half a cell apart on both axes, so at 0.4 of a cell wide
    // the two layers do not overlap.
    rt->SetSizeDelta({cell * 0.4f, cell * 0.4f});
    rt->SetAnchoredPosition({(static_cast<float>(x) - offset) * cell, (static_cast<float>(y) - offset) * cell});
    rt->gameObject()->AddComponent<Button>();
    auto* button = rt->gameObject()->AddComponent<MapToolRotationButton>();
    button->cellSize = cell;
    button->SpriteRotation = pictures;
    RectTransform* selected = UiObject("Selected", rt);
    auto* square = selected->gameObject()->AddComponent<Image>();
    square->SetSprite(ContentArt::Get("slot_light"));
    square->SetColor(kRotatingGroup);
    square->SetRaycastTarget(false);
    button->RectTSelectedGroup = selected;
    RectTransform* turn = Box("Rotation", selected, {0.5f, 0.5f}, {0, 0}, {cell * 0.6f, cell * 0.6f});
    auto* picture = turn->gameObject()->AddComponent<Image>();
    picture->SetRaycastTarget(false);
    button->ImageRotation = picture;
    selected->gameObject()->SetActive(false);
    // Added after the selected square and so drawn over it, which keeps the button's face visible
    // on a placed group.
    Image* usable =
        ImageAt("Usable", rt, grid ? "button_blue" : "button_green", {0.5f, 0.5f}, {0, 0}, {cell * 0.4f, cell * 0.4f});
    button->ImageUsable = usable;
}

// A step control: minus, the shown value, plus.
Text* Stepper(Transform* parent, const std::string& name, Vector2 at, std::function<void(int)> step) {
    // The buttons report only the direction, -1 or 1. The caller works out the new value and
    // writes it into the returned text.
    MapToolButton(name + "Minus", parent, "-", {0.5f, 1}, {at.x - 62, at.y}, {40, 40}, [step] { step(-1); });
    Text* shown = MapToolField(name, parent, {0.5f, 1}, at, {80, 40});
    MapToolButton(name + "Plus", parent, "+", {0.5f, 1}, {at.x + 62, at.y}, {40, 40}, [step] { step(1); });
    return shown;
}

RectTransform* SubMenuPanel(const std::string& name, Transform* parent) {
    RectTransform* panel = Box(name, parent, {0.5f, 0}, {0, 120}, {700, 230});
    // Keeps the position set above even when the parent arranges its children by a layout group.
    panel->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    ImageAt("Back", panel, "panel_dark", {0.5f, 0.5f}, {0, 0}, {700, 230})->SetRaycastTarget(false);
    return panel;
}
}  // namespace

void BuildMapToolGroupLayers(RectTransform* board, float cell, MapToolManager* manager) {
    RectTransform* moving = UiObject("GroupMovingPoint", board);
    moving->SetSizeDelta({9 * cell, 9 * cell});
    RectTransform* movingButtons = UiObject("BoardMovingInfoInCell", moving);
    // The buttons are added row by row and are the layer's only children, so child y * MaxWidth +
    // x belongs to cell (x, y).
    for (int y = 0; y < MapData::MaxHeight; ++y)
        for (int x = 0; x < MapData::MaxWidth; ++x) BuildMovingButton(movingButtons, x, y, cell, manager);
    manager->GroupMovingPoint = moving->gameObject();
    manager->BoardMovingInfoInCell = movingButtons->gameObject();

    // The turning sense as the way the square's top edge goes: right for clockwise.
    const std::array<std::shared_ptr<Sprite>, 2> pictures{manager->GetBlockSprite("DR"), manager->GetBlockSprite("DL")};
    RectTransform* rotation = UiObject("GroupRotationPoint", board);
    rotation->SetSizeDelta({9 * cell, 9 * cell});
    RectTransform* cells = UiObject("BoardRotationInfoInCell", rotation);
    // The outer ring is left out, because a square centred on a cell needs a neighbour on each
    // side. With nine cells a side this gives 1 to 7, or 49 buttons.
    for (int y = 1; y <= MapData::MaxHeight - 2; ++y)
        for (int x = 1; x <= MapData::MaxWidth - 2; ++x) BuildRotationButton(cells, x, y, false, cell, pictures);
    RectTransform* points = UiObject("BoardRotationInfoInGrid", rotation);
    // Points on the outer border are left out, as they have cells on one side only. With nine
    // cells a side this gives 1 to 8, or 64 buttons.
    for (int y = 1; y <= MapData::MaxHeight - 1; ++y)
        for (int x = 1; x <= MapData::MaxWidth - 1; ++x) BuildRotationButton(points, x, y, true, cell, pictures);
    manager->GroupRotationPoint = rotation->gameObject();
    manager->BoardRotationInfoInCell = cells->gameObject();
    manager->BoardRotationInfoInGrid = points->gameObject();
}

std::pair<GameObject*, GameObject*> BuildMapToolGroupMenus(Transform* parent, MapToolManager* manager) {
    RectTransform* movingPanel = SubMenuPanel("SubMenuMoving", parent);
    auto* moving = movingPanel->gameObject()->AddComponent<MapToolMainMenuSlotSubMenuMoving>();
    manager->slotMovingMenu = moving;
    Ref<MapToolMainMenuSlotSubMenuMoving> menu = moving;
    auto* directions = movingPanel->gameObject()->AddComponent<ToggleGroup>();
    static const char* const kDirections[] = {"Right", "Up", "Left", "Down"};
    for (int d = 0; d < 4; ++d) {
        Toggle* toggle = MapToolSwitch(movingPanel, kDirections[d], kDirections[d],
                                       {-255 + 170 * static_cast<float>(d), 70}, [menu, d](bool on) {
                                           if (menu) menu->OnChangedDirection(d, on);
                                       });
        // Set without notice, so that building the panel does not call the menu's handler, and
        // before the toggle joins the group, which therefore starts with only the menu's own
        // direction on.
        toggle->SetIsOnWithoutNotify(d == static_cast<int>(moving->direction));
        toggle->SetGroup(directions);
    }
    struct Shown {
        Ref<Text> count, width, height, turns;
    };
    // The step closures are made before the texts they refresh exist. They share this holder,
    // which is filled in afterwards; plain copies of the four Refs would stay empty for good.
    auto shown = std::make_shared<Shown>();
    const auto show = [menu, shown] {
        if (!menu) return;
        if (shown->count) shown->count->SetText("By " + std::to_string(menu->movingCount));
        if (shown->width) shown->width->SetText("W " + std::to_string(menu->sizeWidth));
        if (shown->height) shown->height->SetText("H " + std::to_string(menu->sizeHeight));
        if (shown->turns) shown->turns->SetText("Turn " + std::to_string(menu->turnCount));
    };
    shown->count = Stepper(movingPanel, "MoveCount", {-255, -130}, [menu, show](int step) {
        // This handler takes the new count itself, as a slider's float, unlike the three below,
        // which take a list position.
        if (menu) menu->OnSliderMovingCount(static_cast<float>(menu->movingCount + step));
        show();
    });
    shown->width = Stepper(movingPanel, "Width", {-85, -130}, [menu, show](int step) {
        // The handler takes a position in a list that begins at width 1, so width 3 is position 2
        // and plus sends 3 - 1 + 1 = 3, width 4. The range is not checked here; the caption shows
        // what the menu has kept.
        if (menu) menu->OnChangedDropdownSizeWidth(menu->sizeWidth - 1 + step);
        show();
    });
    shown->height = Stepper(movingPanel, "Height", {85, -130}, [menu, show](int step) {
        if (menu) menu->OnChangedDropdownSizeHeight(menu->sizeHeight - 1 + step);
        show();
    });
    shown->turns = Stepper(movingPanel, "Turns", {255, -130}, [menu, show](int step) {
        if (menu) menu->OnChangedDropdownTurnCount(menu->turnCount - 1 + step);
        show();
    });
    // The first captions can be written only now that the four texts are in the holder.
    show();

    RectTransform* rotationPanel = SubMenuPanel("SubMenuRotation", parent);
    auto* rotation = rotationPanel->gameObject()->AddComponent<MapToolMainMenuSlotSubMenuRotation>();
    manager->slotRotationMenu = rotation;
    Ref<MapToolMainMenuSlotSubMenuRotation> turning = rotation;
    // A shared holder again, because showSize is copied into the step closure before the text
    // exists.
    auto size = std::make_shared<Ref<Text>>();
    const auto showSize = [turning, size] {
        if (turning && *size) (*size)->SetText("Size " + std::to_string(turning->size));
    };
    *size = Stepper(rotationPanel, "Size", {-170, -130}, [turning, showSize](int step) {
        // Sizes begin at 2, so position 0 is size 2; from size 3, plus sends 3 - 2 + 1 = 2, which
        // is size 4.
        if (turning) turning->OnChangedDropdownSizeWidth(turning->size - 2 + step);
        showSize();
    });
    showSize();
    Toggle* sense = MapToolSwitch(rotationPanel, "Clockwise", "Clockwise", {170, -15}, [turning](bool on) {
        if (turning) turning->OnChangedDirection(on);
    });
    static_cast<RectTransform*>(sense->transform())->SetSizeDelta({200, 44});
    // The label is found by its name and is given room for the longer word within the widened
    // switch; without such a child the step is skipped.
    if (auto* label = static_cast<RectTransform*>(sense->transform()->Find("Label"))) label->SetSizeDelta({160, 40});
    // The switch takes the menu's present value without calling OnChangedDirection back.
    sense->SetIsOnWithoutNotify(rotation->isClockwise);

    movingPanel->gameObject()->SetActive(false);
    rotationPanel->gameObject()->SetActive(false);
    return {movingPanel->gameObject(), rotationPanel->gameObject()};
}

}  // namespace content
