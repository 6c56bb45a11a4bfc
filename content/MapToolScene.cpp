/*
 * Builds the level editor's scene in code and offers the call that opens it on a given level.
 * Registering stores the scene builder and the two generator row templates; loading the scene then
 * creates the manager, its sprite tables, the 9 x 9 grid, the palettes with their sub lists, the
 * tabs and the option panel, in that order. Palette items carry a string key as object name, and
 * that key links an item to its picture in the manager's sprite table. Grid presses, tab changes
 * and layer switches end in the manager, while palettes and menus get their widgets through public
 * fields set here. Callbacks hold a Ref and test it before use, so a press that outlives its
 * target does nothing.
 */
#include "content/MapToolScene.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/FrameObjects.h"
#include "content/MapToolGroupMenus.h"
#include "content/MapToolPanels.h"
#include "content/MapToolWidgets.h"
#include "content/UiBuild.h"
#include "content/art/ContentArt.h"
#include "editor/GeneratorDropList.h"
#include "editor/GeneratorSpecialDropItems.h"
#include "editor/GeneratorSpecialDropList.h"
#include "editor/MapToolGeneratorMenu.h"
#include "editor/MapToolGeneratorSpecialMenu.h"
#include "editor/MapToolMainMenu.h"
#include "editor/MapToolMainMenuCollect.h"
#include "editor/MapToolMainMenuDrop.h"
#include "editor/MapToolMainMenuMode.h"
#include "editor/MapToolManager.h"
#include "editor/MapToolOptionMenu.h"
#include "editor/MapToolSelectObject.h"
#include "editor/MapToolSelectObjectObstacle.h"
#include "editor/MapToolSelectObjectRescueBear.h"
#include "editor/MapToolSelectObjectTabDirection.h"
#include "editor/MapToolSelectObjectTabSlot.h"
#include "editor/MapToolTopMenu.h"
#include "editor/SceneMapTool.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneRegistry.h"
#include "engine/core/TemplateRegistry.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "level/IBlockType.h"
#include "level/MapData.h"

namespace content {
using namespace engine;
using oxbrite::gt::maptool::GeneratorDropList;
using oxbrite::gt::maptool::GeneratorSpecialDropItems;
using oxbrite::gt::maptool::GeneratorSpecialDropList;
using oxbrite::gt::maptool::MapToolGeneratorMenu;
using oxbrite::gt::maptool::MapToolGeneratorSpecialMenu;
using oxbrite::gt::maptool::MapToolMainMenu;
using oxbrite::gt::maptool::MapToolMainMenuCollect;
using oxbrite::gt::maptool::MapToolMainMenuDrop;
using oxbrite::gt::maptool::MapToolMainMenuMode;
using oxbrite::gt::maptool::MapToolManager;
using oxbrite::gt::maptool::MapToolOptionMenu;
using oxbrite::gt::maptool::MapToolSelectObject;
using oxbrite::gt::maptool::MapToolSelectObjectObstacle;
using oxbrite::gt::maptool::MapToolSelectObjectRescueBear;
using oxbrite::gt::maptool::MapToolSelectObjectTabDirection;
using oxbrite::gt::maptool::MapToolSelectObjectTabSlot;
using oxbrite::gt::maptool::MapToolTopMenu;
using MenuType = MapToolMainMenu::MenuType;

namespace {
// Cells are laid out in board units of 100 and the whole board is then scaled, so the 900-unit
// grid takes 900 x 0.74 = 666 canvas units on each side.
constexpr float kCell = 100;
constexpr float kBoardScale = 0.74f;
// Each name is used twice: to register the row builder in RegisterRowTemplates and as the
// PrefabGeneratorList of the menu that shows such rows. Both uses must stay the same string.
constexpr const char* kGeneratorRow = "MapToolGeneratorRow";
constexpr const char* kGeneratorSpecialRow = "MapToolGeneratorSpecialRow";

// A copy of the sprite under another name (the cell editor tells ribbons and yarns by it).
std::shared_ptr<Sprite> Named(const std::shared_ptr<Sprite>& sprite, const std::string& name) {
    // The copy is a new Sprite over the same texture, rect, pivot and border, so naming it leaves
    // the source's name alone. That lets one picture serve several names, as the four corner
    // ribbons need. A null sprite gives null.
    if (!sprite) return nullptr;
    auto copy =
        Sprite::Create(sprite->texture(), sprite->rect(), sprite->pivot(), sprite->pixelsPerUnit(), sprite->border());
    copy->SetName(name);
    return copy;
}

// The sprite turned by quarter turns counter-clockwise.
std::shared_ptr<Sprite> Turned(const std::shared_ptr<Sprite>& sprite, int quarters) {
    // A missing sprite, or one without a texture, comes back unchanged, so callers can turn art
    // without checking it first.
    if (!sprite || !sprite->texture()) return sprite;
    const Rect r = sprite->rect();
    const int w = static_cast<int>(r.width), h = static_cast<int>(r.height);
    const int ox = static_cast<int>(r.x), oy = static_cast<int>(r.y);
    // An odd number of quarter turns swaps width and height: a 3 x 2 picture needs a 2 x 3
    // texture.
    const bool swap = quarters % 2 == 1;
    auto texture = Texture::Create(swap ? h : w, swap ? w : h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Color c = sprite->texture()->GetPixel(ox + x, oy + y);
            int tx = x, ty = y;
            // Each pass turns the target position once: (x, y) becomes (height - 1 - y, x), where
            // the height is that of the picture as turned so far, hence h on even passes and w on
            // odd ones. In a 3 x 2 picture, pixel (2, 0) turned once goes to (2 - 1 - 0, 2) = (1,
            // 2), from the bottom right corner to the top right.
            for (int q = 0; q < quarters % 4; ++q) {
                const int size = (q % 2 == 0) ? h : w;
                const int nx = size - 1 - ty, ny = tx;
                tx = nx;
                ty = ny;
            }
            texture->SetPixel(tx, ty, c);
        }
    texture->Apply();
    // The result covers the whole new texture and takes over the pixels per unit; the source's
    // pivot and border are not passed on. Sprites that must keep those should not go through here.
    return Sprite::Create(texture, sprite->pixelsPerUnit());
}

std::string PieceColour(int code) {
    // Codes count from 1 while the colour list counts from 0. Codes outside 1 to 6 are clamped, so
    // 0 gives the first colour and 9 the sixth; the list must hold at least six names.
    const auto& colours = ContentArt::pieceColors();
    return colours[static_cast<std::size_t>(std::clamp(code, 1, 6) - 1)];
}

// The art of an obstacle kind as the board draws it; empty for a kind drawn as its generic tile.
std::string ObstacleArt(IBlockType kind) {
    // The art name is worked out from the kind's numeric value, so the subtracted offsets below
    // depend on the order and values of IBlockType. Inserting a kind in the middle of that enum
    // shifts the names.
    const int v = static_cast<int>(kind);
    if (kind >= IBlockType::Crunky_HP1 && kind <= IBlockType::Crunky_HP3) return "crunky_" + std::to_string(v - 8);
    if (kind >= IBlockType::Digging_HP1 && kind <= IBlockType::Digging_HP3)
        return "dig_plain_" + std::to_string(v - 20);
    if (kind >= IBlockType::Digging_HP1_Collect && kind <= IBlockType::Digging_HP3_Collect)
        return "dig_candy_" + std::to_string(v - 23);
    // These ranges run in groups of three: the quotient picks the first number of the name and the
    // remainder the second. A value of 31 gives 4 / 3 + 1 = 2 and 4 % 3 + 1 = 2, so dig_s2_2.
    if (kind >= IBlockType::Digging_HP1_Bomb1 && kind <= IBlockType::Digging_HP3_Bomb3)
        return "dig_s" + std::to_string((v - 27) / 3 + 1) + "_" + std::to_string((v - 27) % 3 + 1);
    if (kind >= IBlockType::Digging_HP1_Treasure_G1 && kind <= IBlockType::Digging_HP3_Treasure_G3)
        return "dig_g" + std::to_string((v - 42) / 3 + 1) + "_" + std::to_string((v - 42) % 3 + 1);
    // Same grouping by three, with the quotient choosing a piece colour: a value of 58 gives 7 / 3
    // + 1 = 3 and 7 % 3 + 1 = 2, the third colour's drink with the ending _2.
    if (kind >= IBlockType::SpriteDrink_1_HP1 && kind <= IBlockType::SpriteDrink_6_HP3)
        return "drink_" + PieceColour((v - 51) / 3 + 1) + "_" + std::to_string((v - 51) % 3 + 1);
    // The number is held at 1 or more, so a value of 69, which would work out as 0, shares
    // number_block_1 with 70.
    if (MapData::IsNumberChocolate(kind)) return "number_block_" + std::to_string(std::max(1, v - 69));
    switch (kind) {
        case IBlockType::ChocolateJail:
            return "jail_bars";
        case IBlockType::Crow:
            return "crow";
        case IBlockType::MagicalCrow:
            return "crow_magical";
        case IBlockType::PastryBag:
            return "pastry_bag";
        case IBlockType::MilkCarton:
            return "milk_carton";
        case IBlockType::Pocket:
            return "pocket";
        case IBlockType::GreenSlime:
            return "slime_body";
        case IBlockType::GreenSlimeChild:
            return "slime_goo";
        case IBlockType::RescueFriend:
            return "rescue_friend";
        case IBlockType::DiggingBlank:
            return "dig_blank";
        default:
            // The empty name is a signal to MapToolSprites, which then asks ContentArt for the
            // generic obstacle tile instead.
            return {};
    }
}

// The chip codes of the palettes: plain pieces, line bombs, bombs, then the colourless kinds.
std::vector<std::string> ChipCodes() {
    std::vector<std::string> codes;
    // Four suffixes times six colours give 24 codes, N1 to N6, then N1H to N6H and so on. With the
    // four colourless ones that makes 28, a count the code grid in BuildGeneratorMenus is sized
    // for.
    for (const char* suffix : {"", "H", "V", "B"})
        for (int c = 1; c <= 6; ++c) codes.push_back("N" + std::to_string(c) + suffix);
    for (const char* code : {"N0W", "N0L", "N0D", "N0O"}) codes.push_back(code);
    return codes;
}

// Collects the kinds whose code reads back as the same kind. Two kinds sharing a code cannot both
// pass that test, so the codes of the returned kinds are distinct and can serve as sprite keys and
// item names. The walk starts at 1 and leaves out the kind with value 0.
std::vector<IBlockType> ObstacleKinds() {
    std::vector<IBlockType> kinds;
    for (int v = 1; v <= static_cast<int>(IBlockType::NumberChocolate_6); ++v) {
        const auto kind = static_cast<IBlockType>(v);
        // Kinds the record notation has no code of its own for read back as another kind.
        if (MapData::GetBlockTypeFromString(MapData::GetBlockJsonFormat(kind)) == kind) kinds.push_back(kind);
    }
    return kinds;
}

// The order matters: MapToolSprites pairs these keys by index with its arrays of ribbon names and
// ribbon art, which hold six entries too. The first key also lends its picture to the item that
// opens the ribbon list.
std::vector<std::string> RibbonKeys() {
    return {"RBN01", "RBN02", "RBN03", "RBN04", "RBN05", "RBN06"};
}
}  // namespace

// Builds the table from key to sprite that the manager looks pictures up in. Later entries replace
// earlier ones under the same key, so the order of the steps counts where a key is set twice.
std::map<std::string, std::shared_ptr<Sprite>> MapToolSprites() {
    std::map<std::string, std::shared_ptr<Sprite>> sprites;
    // Stores the art as it comes; pictures that need a turn or a name of their own are written to
    // the map directly instead.
    const auto put = [&](const std::string& key, const std::string& art) { sprites[key] = ContentArt::Get(art); };
    for (int c = 1; c <= 6; ++c) {
        const std::string colour = PieceColour(c), n = "N" + std::to_string(c);
        put(n, "piece_" + colour);
        put(n + "H", "line_h_" + colour);
        put(n + "V", "line_v_" + colour);
        put(n + "B", "bomb_" + colour);
    }
    put("N0W", "rainbow");
    put("N0L", "candy");
    put("N0D", "bringdown_bag");
    put("N0O", "oreo_cracker");
    put("N0R", "piece_" + PieceColour(1));
    // Obstacles are keyed by their record code, the same string BuildPalettes uses to name their
    // palette items.
    for (IBlockType kind : ObstacleKinds()) {
        const std::string art = ObstacleArt(kind);
        sprites[MapData::GetBlockJsonFormat(kind)] =
            art.empty() ? ContentArt::Obstacle(static_cast<int>(kind), 1) : ContentArt::Get(art);
    }
    put("SLOT", "slot_light");
    put("B1", "rock_candy_1");
    put("B2", "rock_candy_2");
    put("J", "jelly_tile");
    put("MK", "milk_tile");
    for (int n = 1; n <= 6; ++n) put("TN" + std::to_string(n), "tunnel_" + std::to_string(n));
    const auto ribbons = RibbonKeys();
    // Straight ribbons take knots; corners and ends do not.
    static const char* const kRibbonNames[] = {"H", "V", "LB", "RB", "LT", "RT"};
    static const char* const kRibbonArt[] = {"ribbon_straight", "ribbon_straight", "ribbon_corner",
                                             "ribbon_corner",   "ribbon_corner",   "ribbon_corner"};
    // Only index 1, the ribbon named V, is turned: it reuses the straight art of index 0, a
    // quarter turn round.
    for (std::size_t i = 0; i < ribbons.size(); ++i)
        sprites[ribbons[i]] =
            Named(i == 1 ? Turned(ContentArt::Get(kRibbonArt[i]), 1) : ContentArt::Get(kRibbonArt[i]), kRibbonNames[i]);
    for (int n = 1; n <= 3; ++n) {
        put("KNOT." + std::to_string(n), "knot_" + std::to_string(n));
        put("CBTN." + std::to_string(n), "cloth_button_" + std::to_string(n));
    }
    sprites["YARN"] = Named(ContentArt::Get("yarn_thread"), "yarn");
    put("RI1", "rail_straight");
    sprites["RI2"] = Turned(ContentArt::Get("rail_straight"), 1);
    put("RI3", "rail_corner");
    // One corner picture yields four rails: RI3 is the art itself, and q = 1, 2, 3 give RI4, RI5
    // and RI6 turned by 90, 180 and 270 degrees.
    for (int q = 1; q <= 3; ++q) sprites["RI" + std::to_string(3 + q)] = Turned(ContentArt::Get("rail_corner"), q);
    put("Rail", "portal_" + PieceColour(5));
    put("GateEnter", "road_gate");
    sprites["GateExit"] = Turned(ContentArt::Get("road_gate"), 2);
    put("G", "button_green");
    put("GS", "button_blue");
    put("BDS", "mark_entry");
    put("BDE", "mark_exit");
    put("Tutorial", "hand_cursor");
    put("Safe", "icon_check");
    put("WH", "wall_bar");
    put("WV", "wall_bar");
    sprites["WH"] = Turned(ContentArt::Get("wall_bar"), 1);
    put("Eraser", "icon_close");
    // The drop arrows, by DropDirection: Down, Right, Left, Up.
    const auto down = ContentArt::Get("gate_arrow");
    sprites["DD"] = down;
    // The arrow art points down and turns run counter-clockwise, so one turn points right, two
    // point up and three point left. That is why left takes 3 and up takes 2.
    sprites["DR"] = Turned(down, 1);
    sprites["DL"] = Turned(down, 3);
    sprites["DU"] = Turned(down, 2);
    // The same sprite is also stored with an L added to the key, DR and DRL for example, so a
    // look-up of either form finds a picture.
    for (const char* key : {"DD", "DR", "DL", "DU"}) sprites[std::string(key) + "L"] = sprites[key];
    // The footprints are merged in here as well, so the palette can fetch them by key like other
    // items.
    for (const auto& [key, sprite] : MapToolFootprints()) sprites[key] = sprite;
    // The general footprint the chosen-item indicator shows for every size.
    sprites["RB"] = sprites["RB12"];
    return sprites;
}

// Makes eight footprints, with sides in the ratio 1 to 2. The art exists in the upright form: w =
// 3 loads figure_36 for RB36, and the same picture turned once becomes RB63. The map keeps them
// sorted by key, which is the order the palette shows them in.
std::map<std::string, std::shared_ptr<Sprite>> MapToolFootprints() {
    std::map<std::string, std::shared_ptr<Sprite>> footprints;
    for (int w = 1; w <= 4; ++w) {
        const auto figure = ContentArt::Get("figure_" + std::to_string(w) + std::to_string(2 * w));
        footprints["RB" + std::to_string(w) + std::to_string(2 * w)] = figure;
        footprints["RB" + std::to_string(2 * w) + std::to_string(w)] = Turned(figure, 1);
    }
    return footprints;
}

namespace {

// The UI's event system takes the left button only; a right press on a cell reaches the cell
// editor from here, as the cell's own press would.
class RightButtonPress : public Component {
public:
    // Polls once per frame and acts on the frame in which the right button goes down. Without a
    // manager or an event system there is nobody to find or take the press, so it is dropped.
    void Update() override {
        MapToolManager* manager = MapToolManager::Instance();
        EventSystem* events = EventSystem::current();
        if (!manager || !events || !Input::GetMouseButtonDown(1)) return;
        // The event is put together by hand: position and button first, because the raycast works
        // from the position, then the front hit, from which the manager can tell what was pressed.
        // The front hit is passed on whatever object it is; a press over nothing ends here.
        PointerEventData press;
        const Vector3 mouse = Input::mousePosition();
        press.position = {mouse.x, mouse.y};
        press.button = PointerEventData::InputButton::Right;
        std::vector<RaycastResult> hits;
        events->RaycastAll(press, hits);
        if (hits.empty()) return;
        press.pointerCurrentRaycast = hits.front();
        manager->OnSelectSlot(press);
    }
};

// Hides the objects under a panel while the panel, or another panel sharing its count, is shown.
class HidesWhileShown : public Component {
public:
    // The count tells how many panels sharing it are shown. If a second panel opens before the
    // first closes, it goes 1, 2, 1, and the covered objects stay hidden until the last panel
    // brings it to 0.
    void OnEnable() override {
        ++*shownCovers;
        Show(false);
    }
    void OnDisable() override {
        if (--*shownCovers == 0) Show(true);
    }

    // The covered objects are held by Ref, and Show skips those that no longer exist. They must
    // lie outside the panel itself, or hiding them would take parts of the panel away.
    std::vector<Ref<GameObject>> covered;
    // By default a panel counts for itself alone. Panels over the same objects must be given one
    // common counter before they are first shown, otherwise closing one would reveal objects still
    // under the other.
    std::shared_ptr<int> shownCovers = std::make_shared<int>(0);

private:
    void Show(bool shown) {
        for (auto& object : covered)
            if (GameObject* go = object.get()) go->SetActive(shown);
    }
};

// A palette item: the key's picture (or the one given), named by the key. Its list hands its
// clicks on.
GameObject* PaletteItem(Transform* parent, const MapToolManager* manager, const std::string& key,
                        std::shared_ptr<Sprite> picture = nullptr) {
    RectTransform* rt = UiObject(key, parent);
    auto* image = rt->gameObject()->AddComponent<Image>();
    // A given picture wins over the look-up by key. Items such as Rotation or ImgRibbon depend on
    // this, since their names are not keys of the sprite table.
    image->SetSprite(picture ? std::move(picture) : manager->GetBlockSprite(key));
    image->SetPreserveAspect(true);
    rt->gameObject()->AddComponent<Button>();
    return rt->gameObject();
}

// Items in rows.
void Rows(RectTransform* panel, Vector2 cellSize, float spacing = 8) {
    auto* grid = panel->gameObject()->AddComponent<GridLayoutGroup>();
    // With 78-unit cells and the default spacing of 8, items repeat every 86 units and eight fit
    // into a 700-unit panel (8 x 78 + 7 x 8 = 680). BuildPalettes places its first row by hand
    // with the same step of 86, so the two must change together.
    grid->SetCellSize(cellSize);
    grid->SetSpacing({spacing, spacing});
}

// The list component on a panel of items, with its selection frame.
template <typename List>
List* ListOn(RectTransform* panel, MenuType tab, Vector2 cellSize) {
    // The list works on the panel it sits on: that object is its own layout group, and the items
    // are added to it afterwards by the caller.
    auto* list = panel->gameObject()->AddComponent<List>();
    list->layoutGroup = panel->gameObject();
    list->menuType = tab;
    RectTransform* frame = UiObject("SelectedFrame", panel);
    // The frame is a child of the grid but must not take up a cell, so the layout skips it. It is
    // 10 units larger than an item, showing 5 on each side, and ignores the pointer so that it
    // cannot swallow a press meant for the item.
    frame->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    frame->SetSizeDelta({cellSize.x + 10, cellSize.y + 10});
    auto* glow = frame->gameObject()->AddComponent<Image>();
    glow->SetSprite(ContentArt::Get("booster_highlight"));
    glow->SetRaycastTarget(false);
    frame->gameObject()->SetActive(false);
    list->ObjSelectedObject = frame->gameObject();
    return list;
}

// A panel of palette items in rows with its list.
template <typename List = MapToolSelectObject>
List* Palette(const std::string& name, Transform* parent, MenuType tab, Vector2 cellSize = {78, 78}) {
    // The panel is 400 high and centred 215 above the menu's bottom edge, so it spans 15 to 415.
    // The menu is 470 high, which leaves the strip above for the row of tabs.
    RectTransform* panel = Box(name, parent, {0.5f, 0}, {0, 215}, {700, 400});
    panel->gameObject()->AddComponent<RectMask2D>();
    Rows(panel, cellSize);
    return ListOn<List>(panel, tab, cellSize);
}

// A list of related items opened from an item of its palette, along the palette's bottom.
GameObject* SubList(const std::string& name, MapToolSelectObject* palette, const MapToolManager* manager,
                    const std::vector<std::string>& keys, float height = 120) {
    constexpr Vector2 kItem{52, 52};
    auto* parent = static_cast<RectTransform*>(palette->transform());
    // Half the height plus 4 puts the list's lower edge 4 units above the palette's bottom. The
    // 52-unit items with spacing 6 fit twelve to a row (690 of 700 units); the default height of
    // 120 holds two rows, 110 units, and a height of 180 holds three, 168 units.
    RectTransform* panel = Box(name, parent, {0.5f, 0}, {0, height / 2 + 4}, {700, height});
    // The list is a child of the palette's grid, which would otherwise resize it to one cell and
    // move it in among the items.
    panel->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    Image* back = panel->gameObject()->AddComponent<Image>();
    back->SetSprite(ContentArt::Get("panel_dark"));
    back->SetType(Image::Type::Sliced);
    back->SetRaycastTarget(false);
    Rows(panel, kItem, 6);
    // The sub list has its own list component but takes over the palette's tab type, so a choice
    // made in it counts for the same tab.
    ListOn<MapToolSelectObject>(panel, palette->menuType, kItem);
    for (const auto& key : keys) PaletteItem(panel, manager, key);
    panel->gameObject()->SetActive(false);
    return panel->gameObject();
}

// The generator menus of the direction palette: each opens over the palette below its first row
// (the drop arrows and the two generator items) and hides the items there while it is shown.
// Their rows scroll, so every generator of a board is reached.
void BuildGeneratorMenus(MapToolSelectObjectTabDirection* direction, MapToolManager* manager,
                         const std::vector<GameObject*>& covered) {
    // The menus reach from 4 to 318 units above the palette's bottom. The first row, 78 high at
    // the top of the 400-unit palette, starts at 322, so it stays visible and usable while a menu
    // is open.
    static constexpr Vector2 kPanel{700, 314};
    // One counter serves both menus because they cover the same items; see HidesWhileShown.
    auto shownCovers = std::make_shared<int>(0);
    const auto panel = [direction, &covered, shownCovers](const std::string& name) {
        RectTransform* box = Box(name, direction->transform(), {0.5f, 0}, {0, 4 + kPanel.y / 2}, kPanel);
        // The box is switched off before HidesWhileShown is added, so that component is not
        // enabled, and counts nothing, until its shared counter and covered objects are set.
        // Adding it to an active box would count the menu as shown during the build.
        box->gameObject()->SetActive(false);
        box->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        SlicedImage(box->gameObject(), "panel_dark");
        auto* hides = box->gameObject()->AddComponent<HidesWhileShown>();
        hides->shownCovers = shownCovers;
        for (GameObject* item : covered) hides->covered.emplace_back(item);
        return box;
    };

    RectTransform* plain = panel("GeneratorMenu");
    // The last argument, 74, is 4 more than the 70-unit height of a row in RegisterRowTemplates;
    // the weighted menu below pairs 204 with rows of 200 in the same way. A new row height needs a
    // new value here.
    RectTransform* rows = MapToolScrollList("Rows", plain, {0.5f, 1}, {0, -102}, {690, 192}, 74);
    RectTransform* codes = Box("Codes", plain, {0.5f, 0}, {0, 56}, {668, 92});
    auto* codeGrid = codes->gameObject()->AddComponent<GridLayoutGroup>();
    // The box is cut to fit the 28 chip codes exactly: 14 x 44 + 13 x 4 = 668 units wide and 2 x
    // 44 + 4 = 92 high. Further codes would start a third row outside the box.
    codeGrid->SetCellSize({44, 44});
    codeGrid->SetSpacing({4, 4});
    auto* generators = plain->gameObject()->AddComponent<MapToolGeneratorMenu>();
    generators->ObjGeneratorListContent = rows->gameObject();
    generators->ObjBlockListContent = codes->gameObject();
    generators->PrefabGeneratorList = kGeneratorRow;
    for (const auto& code : ChipCodes()) {
        // The buttons get no click handler here; the menu receives their parent as
        // ObjBlockListContent and can tell them apart by name, which is the chip code.
        RectTransform* button = UiObject(code, codes);
        button->gameObject()->AddComponent<Image>()->SetSprite(manager->GetBlockSprite(code));
        button->gameObject()->AddComponent<Button>();
    }
    // The manager is given the menu component, while the direction palette is given the object,
    // which it needs for showing and hiding the menu. The weighted menu is wired the same way.
    manager->generatorMenu = generators;
    direction->generatorMenu = plain->gameObject();

    RectTransform* weighted = panel("GeneratorSpecialMenu");
    RectTransform* specialRows = MapToolScrollList("Rows", weighted, {0.5f, 0.5f}, {0, 0}, {690, 302}, 204);
    auto* special = weighted->gameObject()->AddComponent<MapToolGeneratorSpecialMenu>();
    special->ObjGeneratorListContent = specialRows->gameObject();
    special->PrefabGeneratorList = kGeneratorSpecialRow;
    manager->generatorSpecialMenu = special;
    direction->generatorSpecialMenu = weighted->gameObject();
}

// The palettes of the cell tabs, in tab order (Slot, Direction, Block, Obstacle, Collect).
std::vector<GameObject*> BuildPalettes(RectTransform* menu, MapToolManager* manager) {
    std::vector<GameObject*> panels;

    auto* slot = Palette<MapToolSelectObjectTabSlot>("PaletteSlot", menu, MenuType::Slot);
    for (const char* key : {"SLOT", "B1", "B2", "J", "MK"}) PaletteItem(slot->transform(), manager, key);
    // These two items open sub menus instead of standing for a cell content, so the slot palette
    // keeps a hold on them, together with the panels they belong to.
    slot->ObjSubMenuItemMoving = PaletteItem(slot->transform(), manager, "Moving", manager->GetBlockSprite("DR"));
    slot->ObjSubMenuItemRotation = PaletteItem(slot->transform(), manager, "Rotation", ContentArt::Get("icon_spin"));
    const auto [moving, rotating] = BuildMapToolGroupMenus(slot->transform(), manager);
    slot->ObjSubMenuPanelMoving = moving;
    slot->ObjSubMenuPanelRotation = rotating;
    panels.push_back(slot->gameObject());

    auto* direction = Palette<MapToolSelectObjectTabDirection>("PaletteDirection", menu, MenuType::Direction);
    {
        // The drop arrows sit in a group with the lock switch along the first row: with the
        // switch on, an arrow is chosen locked.
        auto* rows = direction->GetComponent<GridLayoutGroup>();
        // The 86 units at the top, one 78-unit item and its spacing of 8, keep the grid's own rows
        // below the first row. The arrow group and the generator items in that row ignore the
        // layout and are placed by hand.
        rows->SetPadding({0, 0, 86, 0});
        RectTransform* group = Box("GroupDirection", direction->transform(), {0, 1}, {215, -39}, {430, 78});
        group->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        Image* back = group->gameObject()->AddComponent<Image>();
        back->SetSprite(ContentArt::Get("panel_dark"));
        back->SetType(Image::Type::Sliced);
        auto* lock = group->gameObject()->AddComponent<Toggle>();
        Image* lockBack = ImageAt("Lock", group, "button_grey", {0, 0.5f}, {39, 0}, {70, 70});
        // The lock pictures let the pointer through to the group's backing image, which sits on
        // the same object as the Toggle.
        lockBack->SetRaycastTarget(false);
        Image* lockImage = ImageAt("Locked", lockBack->transform(), "icon_lock", {0.5f, 0.5f}, {0, 0}, {50, 50});
        lockImage->SetRaycastTarget(false);
        // As the toggle's graphic, the lock icon is visible only while the switch is on; the grey
        // plate behind it stays.
        lock->SetGraphic(lockImage);
        lock->SetIsOnWithoutNotify(false);
        Ref<MapToolSelectObjectTabDirection> list = direction;
        // One switch serves the four arrows, so a change is reported once for each index from 0 to
        // 3. The new value is not handed over, and the Ref is tested before each call.
        lock->onValueChanged.Subscribe([list](bool) {
            for (int i = 0; list && i < 4; ++i) list->OnValueChangedDropLock(i);
        });
        int i = 0;
        for (const char* key : {"DD", "DR", "DL", "DU"}) {
            GameObject* arrow = PaletteItem(group, manager, key);
            Place(static_cast<RectTransform*>(arrow->transform()), {0, 0.5f}, {125 + 86 * static_cast<float>(i), 0},
                  {78, 78});
            // The index follows the key order DD, DR, DL, DU, which is the order of DropDirection,
            // so reordering the keys would mix up the icons. The arrows are centred at 125, 211,
            // 297 and 383, and the last ends at 422, inside the 430-unit group.
            direction->ImageDropIcons[static_cast<std::size_t>(i++)] = arrow->GetComponent<Image>();
        }
    }
    // The generator items share the first row; their menus open under it.
    for (int i = 0; const char* key : {"G", "GS"}) {
        GameObject* item = PaletteItem(direction->transform(), manager, key);
        item->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        // The first generator item is centred at 477 and so begins at 438, one spacing of 8 after
        // the arrow group's end at 430.
        Place(static_cast<RectTransform*>(item->transform()), {0, 1}, {477 + 86 * static_cast<float>(i++), -39},
              {78, 78});
    }
    // Gathers the items below the first row, which the generator menus hide while open. An item
    // added to those rows must be put in this list too, or it stays active underneath an open
    // menu.
    std::vector<GameObject*> lower;
    for (const char* key : {"GateEnter", "GateExit", "BDS", "BDE"})
        lower.push_back(PaletteItem(direction->transform(), manager, key));
    // The first entry of each family supplies the picture of its opening item, so the order within
    // these lists is visible on screen. Knots go into the ribbon list and cloth buttons into the
    // yarn list, since they belong on those.
    std::vector<std::string> ribbons = RibbonKeys(), rails = {"Rail"}, tunnels;
    for (const char* k : {"KNOT.1", "KNOT.2", "KNOT.3"}) ribbons.push_back(k);
    for (int n = 1; n <= 6; ++n) rails.push_back("RI" + std::to_string(n));
    for (int n = 1; n <= 6; ++n) tunnels.push_back("TN" + std::to_string(n));
    const std::vector<std::string> yarns = {"YARN", "CBTN.1", "CBTN.2", "CBTN.3"};
    // Each family opens from an item showing its first member.
    const std::array<std::tuple<const char*, const std::vector<std::string>*, Ref<GameObject>*>, 4> families{
        {{"ImgRibbon", &ribbons, &direction->ObjListRibbon},
         {"ImgYarn", &yarns, &direction->ObjListYarn},
         {"ImgRail", &rails, &direction->ObjListRail},
         {"ImgTunnel", &tunnels, &direction->ObjListTunnel}}};
    // The opening items are made in this pass and the lists in a later one, after the last plain
    // item. Later siblings are drawn on top, so an opened list lies over the items rather than
    // behind them.
    for (const auto& [head, keys, list] : families)
        lower.push_back(PaletteItem(direction->transform(), manager, head, manager->GetBlockSprite(keys->front())));
    for (const char* key : {"Tutorial", "Safe", "Eraser"})
        lower.push_back(PaletteItem(direction->transform(), manager, key));
    // Each tuple carries a pointer to the palette field that keeps its list, so this assignment
    // fills ObjListRibbon, ObjListYarn, ObjListRail and ObjListTunnel in turn.
    for (const auto& [head, keys, list] : families)
        *list = SubList(std::string("List") + head, direction, manager, *keys);
    // Comes after the items are complete, because the menus copy the collected list, and after the
    // sub lists, so that the menus are drawn above them.
    BuildGeneratorMenus(direction, manager, lower);
    panels.push_back(direction->gameObject());

    auto* blocks = Palette("PaletteBlock", menu, MenuType::Block);
    PaletteItem(blocks->transform(), manager, "Eraser");
    // With the eraser these are 29 items, four rows of at most eight, which take 4 x 78 + 3 x 8 =
    // 336 of the panel's 400 units.
    for (const auto& code : ChipCodes()) PaletteItem(blocks->transform(), manager, code);
    panels.push_back(blocks->gameObject());

    auto* obstacles = Palette<MapToolSelectObjectObstacle>("PaletteObstacle", menu, MenuType::Obstacle);
    for (const char* key : {"Eraser", "WH", "WV"}) PaletteItem(obstacles->transform(), manager, key);
    // Digging blocks, soda drinks and number chocolates open lists of their kinds.
    std::map<std::string, std::vector<std::string>> kinds;
    for (IBlockType kind : ObstacleKinds()) {
        const std::string code = MapData::GetBlockJsonFormat(kind);
        // The head is the part of the code before the first dot: O8.2 would give O8. A code
        // without a dot is its own head, since substr then takes the whole string.
        const std::string head = code.substr(0, code.find('.'));
        if (head == "O8" || head == "O11" || head == "O13") {
            // The first kind met in a group also creates the group's opening item, with that
            // kind's picture. This test must run before the push below, which makes the group
            // non-empty.
            if (kinds[head].empty()) PaletteItem(obstacles->transform(), manager, head, manager->GetBlockSprite(code));
            kinds[head].push_back(code);
        } else {
            PaletteItem(obstacles->transform(), manager, code);
        }
    }
    // The sub lists wait until the loop has sorted the kinds, as they are built from finished key
    // lists. The first one is given 180 units of height, room for three rows instead of two.
    obstacles->ListCement = SubList("ListCement", obstacles, manager, kinds["O8"], 180);
    obstacles->ListSpriteDrink = SubList("ListSpriteDrink", obstacles, manager, kinds["O11"]);
    obstacles->ListNumberChocolate = SubList("ListNumberChocolate", obstacles, manager, kinds["O13"]);
    {
        // The pastry bag's two parameters.
        auto* parent = static_cast<RectTransform*>(obstacles->transform());
        RectTransform* params = Box("SubParamList", parent, {0.5f, 0}, {0, 50}, {700, 92});
        params->gameObject()->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
        for (int i = 0; i < 2; ++i) {
            // The two pairs are centred at -170 and 170, with the title 70 to the left and the
            // field 70 to the right: titles at -240 and 100, fields at -100 and 240. Title and
            // field of one parameter share the index i.
            const float x = -170 + 340 * static_cast<float>(i);
            RectTransform* title = Box("Title" + std::to_string(i), params, {0.5f, 0.5f}, {x - 70, 0}, {150, 40});
            obstacles->TextTitleParams[static_cast<std::size_t>(i)] = Label(title, "", 22, Color::white());
            Image* back =
                ImageAt("Param" + std::to_string(i), params, "panel_dark", {0.5f, 0.5f}, {x + 70, 0}, {100, 40});
            auto* field = back->gameObject()->AddComponent<InputField>();
            field->SetTextComponent(Label(back->transform(), "", 22, Color::white()));
            field->SetContentType(InputField::ContentType::IntegerNumber);
            obstacles->InputFieldParams[static_cast<std::size_t>(i)] = field;
        }
        // Stays hidden, with empty titles, until the obstacle palette has a use for it.
        params->gameObject()->SetActive(false);
        obstacles->MapToolSubParamList = params->gameObject();
    }
    panels.push_back(obstacles->gameObject());

    auto* footprints = Palette<MapToolSelectObjectRescueBear>("PaletteCollect", menu, MenuType::Collect);
    PaletteItem(footprints->transform(), manager, "Eraser");
    // Only the keys are used here; the pictures come from the manager's table, so that table must
    // already hold the footprints.
    for (const auto& [key, sprite] : MapToolFootprints()) PaletteItem(footprints->transform(), manager, key);
    panels.push_back(footprints->gameObject());
    // The order of this list becomes the tab order, and BuildMapTool pairs it by index with its
    // tab names.
    return panels;
}

// Stores builders, not finished rows: the code inside runs anew for each row asked for, so every
// row gets widgets and callbacks of its own.
void RegisterRowTemplates() {
    TemplateRegistry::Register(kGeneratorRow, [](Transform* parent) {
        RectTransform* row = UiObject(kGeneratorRow, parent);
        row->SetSizeDelta({680, 70});
        auto* list = row->gameObject()->AddComponent<GeneratorDropList>();
        RectTransform* number = Box("Number", row, {0, 0.5f}, {30, 0}, {50, 60});
        list->TextGeneratorIndex = Label(number, "0", 28, Color::white());
        // A row has one frame for each possible drop. The block picture inside starts disabled,
        // which leaves an empty slot, and ignores the pointer so that the press reaches the
        // frame's button.
        for (int i = 0; i < MapDataGeneratorDrop::MaxDropList; ++i) {
            Image* frame = ImageAt("Entry" + std::to_string(i), row, "slot_dark", {0, 0.5f},
                                   {100 + 78 * static_cast<float>(i), 0}, {70, 70});
            Image* entry = ImageAt("Block", frame->transform(), "slot_light", {0.5f, 0.5f}, {0, 0}, {60, 60});
            entry->SetEnabled(false);
            entry->SetRaycastTarget(false);
            list->ImageDropBlocks[static_cast<std::size_t>(i)] = entry;
            Ref<GeneratorDropList> owner = list;
            // The index is captured by value, so each button reports its own place in the row. The
            // row is held through a Ref, and a press after its removal has no effect.
            frame->gameObject()->AddComponent<Button>()->onClick.Subscribe([owner, i] {
                if (owner) owner->OnPressSelectDropBlockButton(i);
            });
        }
        return row->gameObject();
    });
    TemplateRegistry::Register(kGeneratorSpecialRow, [](Transform* parent) {
        RectTransform* row = UiObject(kGeneratorSpecialRow, parent);
        row->SetSizeDelta({680, 200});
        auto* list = row->gameObject()->AddComponent<GeneratorSpecialDropList>();
        RectTransform* number = Box("Number", row, {0, 1}, {30, -20}, {50, 36});
        list->TextGeneratorIndex = Label(number, "0", 26, Color::white());
        RectTransform* total = Box("Total", row, {1, 1}, {-40, -20}, {70, 36});
        list->TextTotalProb = Label(total, "0", 26, Color::white());
        RectTransform* items = Box("Items", row, {0.5f, 0.5f}, {0, -16}, {660, 160});
        auto* grid = items->gameObject()->AddComponent<GridLayoutGroup>();
        // Nine fields fit across (9 x 70 + 8 x 3 = 654 of 660 units) and four rows down (4 x 36 +
        // 3 x 4 = 156 of 160), so the box has room for 36 codes from blockListNames.
        grid->SetCellSize({70, 36});
        grid->SetSpacing({3, 4});
        for (std::string_view code : MapToolGeneratorSpecialMenu::blockListNames) {
            Image* back = ImageAt(std::string(code), items, "panel_dark", {0.5f, 0.5f}, {0, 0}, {70, 36});
            Text* text = Label(back->transform(), "", 20, Color::white());
            auto* field = back->gameObject()->AddComponent<InputField>();
            field->SetTextComponent(text);
            field->SetContentType(InputField::ContentType::IntegerNumber);
            // The object carries the code as its name and this component carries the input field,
            // which together tie a typed number to its block.
            back->gameObject()->AddComponent<GeneratorSpecialDropItems>()->input = field;
        }
        return row->gameObject();
    });
}

// The option panel slides in from the right edge over the grid's upper right; its switch sits at
// the end of the layer switches' row (not one of them: a rebuild turns those on).
void BuildOptionMenu(RectTransform* canvas) {
    // The box has no size and marks a point on the canvas's right edge, 110 below the top. The
    // panel's position is measured from that point.
    RectTransform* edge = Box("OptionMenu", canvas, {1, 1}, {0, -110}, {0, 0});
    RectTransform* panel = Box("ViewPanel", edge, {0.5f, 0.5f}, {MapToolOptionMenu::kOpenX, 0}, {159, 214});
    // With the pivot in the top left corner, the panel's x is the position of its left edge, so
    // kOpenX says how far that edge stands from the canvas edge when open.
    panel->SetPivot({0, 1});
    panel->SetAnchoredPosition({MapToolOptionMenu::kOpenX, 0});
    Image* back = panel->gameObject()->AddComponent<Image>();
    back->SetSprite(ContentArt::Get("panel_dark"));
    back->SetType(Image::Type::Sliced);
    auto* options = edge->gameObject()->AddComponent<MapToolOptionMenu>();
    options->ViewPanel = panel;
    Ref<MapToolOptionMenu> owner = options;
    ButtonAt(
        "Copy", panel, "button_blue", "Copy", {0.5f, 1}, {0, -34}, {136, 48},
        [owner] {
            if (owner) owner->OnPressLevelCopy();
        },
        24);
    GameObject* paste = ButtonAt(
        "Paste", panel, "button_blue", "Paste", {0.5f, 1}, {0, -88}, {136, 48},
        [owner] {
            if (owner) owner->OnPressLevelPaste();
        },
        24);
    options->ButtonLevelPaste = paste->GetComponent<Button>();
    ButtonAt(
        "AllBackTile", panel, "button_green", "All B2", {0.5f, 1}, {0, -142}, {136, 48},
        [] {
            // This operation belongs to the manager, not to the option menu, so the manager is
            // looked up at the time of the press.
            if (MapToolManager* manager = MapToolManager::Instance()) manager->OnPressOptionAllBackTile();
        },
        24);
    RectTransform* build = Box("BuildNumber", panel, {0.5f, 0}, {0, 18}, {150, 28});
    options->TextBuildNumber = Label(build, "", 18, Color::white());
    // The layer switches stand at -300, -174, -48 and 78, a step of 126, and 204 continues that
    // step. The switch hangs on the canvas rather than in GroupLayerMenu, which keeps it out of
    // what the manager does to that group.
    RectTransform* row = Box("OptionSwitch", canvas, {0.5f, 1}, {204, -790}, {120, 44});
    Toggle* toggle = MapToolSwitch(row, "ShowOptions", "Options", {0, 0}, [owner](bool on) {
        if (owner) owner->OnPressShowButton(on);
    });
    static_cast<RectTransform*>(toggle->transform())->SetSizeDelta({120, 44});
    options->ToggleShowButton = toggle;
}

// The order of the steps carries dependencies: the sprite tables come before the palettes that
// read them, and the goal, drop and mode components before the panels that hand presses to them.
void BuildMapTool() {
    BuildFrameObjects();
    auto* root = GameObject::Create("MapTool");
    auto* scene = root->AddComponent<SceneMapTool>();
    RectTransform* canvas = OverlayCanvas("MapToolCanvas", 0, root->transform());
    RectTransform* back = UiObject("BG", canvas);
    Stretch(back);
    auto* backImage = back->gameObject()->AddComponent<Image>();
    backImage->SetSprite(ContentArt::Get("board_back"));
    backImage->SetRaycastTarget(false);

    auto* managerObject = GameObject::Create("MapToolManager", root->transform());
    auto* manager = managerObject->AddComponent<MapToolManager>();
    managerObject->AddComponent<RightButtonPress>();
    // Filled before the first palette is built, because PaletteItem asks the manager for its
    // picture by key at once.
    manager->dicSpriteBlockList = MapToolSprites();
    manager->dicPrefabRescueGingerMan = MapToolFootprints();
    // The letters of DRLU give the index its direction: 0 is DD, 1 is DR, 2 is DL and 3 is DU, the
    // same order as the arrow icons of the direction palette.
    for (int d = 0; d < 4; ++d)
        manager->SpriteDropDirection[static_cast<std::size_t>(d)] =
            manager->dicSpriteBlockList[std::string("D") + "DRLU"[d]];
    // The same top menu component goes to both the manager and the scene, so the two act on one
    // object.
    auto* top = root->AddComponent<MapToolTopMenu>();
    manager->topMenu = top;
    scene->topMenu = top;
    manager->collectMenu = root->AddComponent<MapToolMainMenuCollect>();
    manager->dropMenu = root->AddComponent<MapToolMainMenuDrop>();
    manager->modeMenu = root->AddComponent<MapToolMainMenuMode>();

    // The chosen item.
    Image* chosen = ImageAt("SelectedItemInfo", canvas, "slot_dark", {1, 1}, {-40, -790}, {56, 56});
    Image* chosenPicture = ImageAt("Picture", chosen->transform(), "slot_light", {0.5f, 0.5f}, {0, 0}, {46, 46});
    chosenPicture->SetRaycastTarget(false);
    manager->ObjSelectedItemInfo = chosen->gameObject();
    manager->ImageSelectedItemInfo = chosenPicture;

    // The grid: 9 x 9 cells of 100 units, row 0 at the bottom.
    RectTransform* board = Box("BoardParent", canvas, {0.5f, 1}, {0, -440}, {9 * kCell, 9 * kCell});
    board->SetLocalScale({kBoardScale, kBoardScale, 1});
    // Pointer look-ups pass over the grid, and each panel, while the pointer is elsewhere.
    board->gameObject()->AddComponent<RectMask2D>();
    manager->BoardParent = board->gameObject();
    Ref<MapToolManager> owner = manager;
    // Rows run on the outside, so a cell's place in objBoardSlots is y x 9 + x, and its name is
    // row first: row 3, column 5 is 3x5 at index 32. Other loop orders would break the match
    // between index and cell.
    for (int y = 0; y < MapData::MaxHeight; ++y)
        for (int x = 0; x < MapData::MaxWidth; ++x) {
            const std::string name = std::to_string(y) + "x" + std::to_string(x);
            // Subtracting 4 centres the nine cells on the board: columns 0 to 8 lie at -400 to
            // 400. The parity of x + y gives the light and dark checker pattern.
            Image* cell =
                ImageAt(name, board, (x + y) % 2 == 0 ? "slot_light" : "slot_dark", {0.5f, 0.5f},
                        {(static_cast<float>(x) - 4) * kCell, (static_cast<float>(y) - 4) * kCell}, {kCell, kCell});
            auto* trigger = cell->gameObject()->AddComponent<EventTrigger>();
            trigger->AddListener(EventTriggerType::PointerDown, [owner](PointerEventData& e) {
                if (owner) owner->OnSelectSlot(e);
            });
            // Dragging over the grid paints every cell it enters, with the button held.
            trigger->AddListener(EventTriggerType::PointerEnter, [owner](PointerEventData& e) {
                // Entering a cell is not a press, so the button state is read from the input
                // directly. With no button held the pointer just passes by; with both held, the
                // right one counts.
                const bool left = Input::GetMouseButton(0), right = Input::GetMouseButton(1);
                if (!owner || (!left && !right)) return;
                // The event is copied so that the button can be filled in for the manager without
                // changing the event other listeners receive.
                PointerEventData held = e;
                held.button = right ? PointerEventData::InputButton::Right : PointerEventData::InputButton::Left;
                owner->OnSelectSlot(held);
            });
            manager->objBoardSlots.emplace_back(cell->gameObject());
        }
    // Added after the cells, so the footprints are drawn above them. It has the size of the grid,
    // which gives its children the same centre to be placed from.
    RectTransform* footprints = UiObject("RescueGingerMan", board);
    footprints->SetSizeDelta({9 * kCell, 9 * kCell});
    manager->ObjParentRescueGingerMan = footprints->gameObject();
    BuildMapToolGroupLayers(board, kCell, manager);
    // The message line lies over the grid's bottom row while it fades; the row under it holds the
    // layer switches.
    RectTransform* message = Box("MessageLog", canvas, {0.5f, 1}, {0, -748}, {660, 44});
    manager->TextMessageLog = Label(message, "", 26, Color::white());

    // The layer switches.
    RectTransform* layers = Box("GroupLayerMenu", canvas, {0.5f, 1}, {0, -790}, {700, 50});
    manager->ObjGroupLayerMenu = layers->gameObject();
    const std::array<std::tuple<const char*, const char*, void (MapToolManager::*)(bool)>, 4> layerSwitches{
        {{"ShowDirection", "Arrows", &MapToolManager::ToggleShowDirectionLayer},
         {"ShowRescue", "Figures", &MapToolManager::ToggleShowRescueBearLayer},
         {"ShowMoving", "Moving", &MapToolManager::ToggleShowMovingLayer},
         {"ShowRotation", "Turning", &MapToolManager::ToggleShowRotationLayer}}};
    for (std::size_t i = 0; i < layerSwitches.size(); ++i) {
        const auto& [name, text, layer] = layerSwitches[i];
        // The member pointer is copied into a plain variable for the lambda to capture, as
        // capturing a structured binding is not accepted by every compiler.
        const auto show = layer;
        Toggle* toggle =
            MapToolSwitch(layers, name, text, {-300 + 126 * static_cast<float>(i), 0}, [owner, show](bool on) {
                if (owner) (owner.get()->*show)(on);
            });
        static_cast<RectTransform*>(toggle->transform())->SetSizeDelta({120, 44});
    }

    // The tabs and their panels.
    RectTransform* menu = Box("MainMenu", canvas, {0.5f, 0}, {0, 235}, {720, 470});
    // The palettes list is filled in the same order as the local panels list, cell tabs first and
    // level tabs after them, so an index means the same panel in both.
    auto* tabs = menu->gameObject()->AddComponent<MapToolMainMenu>();
    std::vector<GameObject*> panels = BuildPalettes(menu, manager);
    for (GameObject* panel : panels) tabs->palettes.emplace_back(panel);

    // The level's goals, drops and modes take the last tabs.
    for (GameObject* panel : BuildMapToolPanels(canvas, menu, manager)) {
        panels.push_back(panel);
        tabs->palettes.emplace_back(panel);
    }

    static const char* const kTabNames[] = {"Slot", "Dir", "Block", "Obs", "Foot", "Goal", "Drop", "Mode"};
    auto* tabGroup = menu->gameObject()->AddComponent<ToggleGroup>();
    // The loop runs over the panels but reads kTabNames by the same index, so the eight names must
    // match the five palettes and three level panels. Tabs step by 86 from -301 to 301, with 2
    // units between them.
    for (std::size_t i = 0; i < panels.size(); ++i) {
        Ref<GameObject> panel = panels[i];
        Toggle* tab = MapToolSwitch(menu, std::string("Tab") + kTabNames[i], kTabNames[i],
                                    {-301 + 86 * static_cast<float>(i), 212}, [owner, panel](bool on) {
                                        // Choosing a tab also turns the former one off, and both
                                        // changes arrive here. Acting only on the tab that turns
                                        // on keeps the old panel from being selected again.
                                        if (on && owner && panel) owner->OnSelectMainMenuTab(panel.get());
                                    });
        static_cast<RectTransform*>(tab->transform())->SetSizeDelta({84, 44});
        if (Text* label = tab->GetComponentInChildren<Text>()) label->SetFontSize(18);
        // Tabs start switched off without a notice, so no panel is selected while the scene is
        // still being built. The first tab is handed to the menu component as the one to begin
        // with.
        tab->SetIsOnWithoutNotify(false);
        tab->SetGroup(tabGroup);
        if (i == 0) tabs->firstOnTabMenu = tab;
    }

    // The option panel comes last: its start runs the start-up load once the grid is in place.
    BuildOptionMenu(canvas);
}

}  // namespace

// The scene is loaded first because its builder creates the manager that takes the selection.
// Levels count from 1, while episode and place in the episode count from 0: with 20 levels to an
// episode, level 21 would be episode 1, index 0. The level must be at least 1, since 0 would give
// index -1.
void OpenMapTool(int level) {
    SceneRegistry::LoadScene("MapTool");
    if (MapToolManager* manager = MapToolManager::Instance()) {
        manager->CurrentSelectEpisodeIndex = (level - 1) / MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
        manager->CurrentSelectLevelIndex = (level - 1) % MapData::LEVEL_NORMAL_COUNT_PER_EPISODE;
    }
}

// Must run before OpenMapTool, which loads the scene by the name registered here. The row
// templates are registered along with it, so they exist by the time a generator menu asks for a
// row.
void RegisterMapToolScene() {
    RegisterRowTemplates();
    SceneRegistry::Register("MapTool", [](Scene&) { BuildMapTool(); });
}

}  // namespace content
