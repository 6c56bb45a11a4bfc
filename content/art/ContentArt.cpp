/*
 * Keeps the catalogue of named sprites and answers lookups from it. Initialize fills it once from
 * the art classes; Get, names and DrawNextStartArt call it themselves, so they need no set-up call
 * first. Obstacle tiles stay outside the catalogue: they are made on first request, from a kind
 * and level or from a parsed name, and cached in a map of their own. No lock guards these shared
 * tables, so calls must not overlap on different threads.
 */
#include "content/art/ContentArt.h"

#include <algorithm>
#include <map>
#include <unordered_map>

#include "content/art/ActingObstacleArt.h"
#include "content/art/BlockArt.h"
#include "content/art/BoardArt.h"
#include "content/art/BoosterArt.h"
#include "content/art/CandyArt.h"
#include "content/art/ChainArt.h"
#include "content/art/LobbyArt.h"
#include "content/art/ObstacleArt.h"
#include "content/art/PieceArt.h"
#include "content/art/PopupArt.h"
#include "content/art/ResultArt.h"
#include "content/art/RoadArt.h"
#include "content/art/ShopArt.h"
#include "content/art/UiArt.h"
#include "content/art/WallArt.h"
#include "engine/core/Debug.h"
#include "engine/render/Texture.h"

namespace content {
namespace {

// Looked up by hash: templates look their art up by name for every object they make.
std::unordered_map<std::string, std::shared_ptr<engine::Sprite>>& Catalogue() {
    static std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> sprites;
    return sprites;
}

void Put(std::shared_ptr<engine::Sprite> sprite) {
    // Null sprites are dropped, and a later sprite of the same name replaces the earlier one, so
    // the order in Initialize counts when names clash.
    if (sprite) Catalogue()[sprite->name()] = std::move(sprite);
}

// "obstacle_<kind>_<level>" -> kind and level.
bool ParseObstacle(const std::string& name, int& kind, int& level) {
    static const std::string prefix = "obstacle_";
    // rfind from position 0 tests the start of the name alone. For "obstacle_12_3" the separator
    // is at 11, which gives kind 12 and level 3.
    if (name.rfind(prefix, 0) != 0) return false;
    const std::size_t sep = name.find('_', prefix.size());
    if (sep == std::string::npos) return false;
    try {
        // stoi stops at the first character that is no digit and throws when there is no number or
        // it overflows. Comparing used with the length turns away "12x", and the catch makes a
        // throw a plain false.
        std::size_t used = 0;
        kind = std::stoi(name.substr(prefix.size(), sep - prefix.size()), &used);
        if (used != sep - prefix.size()) return false;
        const std::string rest = name.substr(sep + 1);
        level = std::stoi(rest, &used);
        return used == rest.size() && level >= 1 && level <= ObstacleArt::kMaxLevel && kind >= 0;
    } catch (const std::exception&) {
        return false;
    }
}

}  // namespace

void ContentArt::Initialize() {
    static bool done = false;
    if (done) return;
    // Set before the work, so a lookup made while the catalogue is being filled would return here
    // instead of starting over.
    done = true;
    for (const PieceColor& c : PieceArt::colors()) {
        Put(PieceArt::Plain(c));
        for (LineDirection d : {LineDirection::Horizontal, LineDirection::Vertical, LineDirection::DiagonalUp,
                                LineDirection::DiagonalDown})
            Put(PieceArt::LineBomb(c, d));
        Put(PieceArt::Bomb(c));
        Put(PieceArt::CrossBomb(c));
    }
    Put(PieceArt::Rainbow());
    Put(CandyArt::SmallCandy());
    Put(CandyArt::LargeCandy());
    // The returned vector is a temporary that lives as long as the loop, so its pointers can be
    // moved out.
    for (auto& sprite : BoardArt::All()) Put(std::move(sprite));
    for (auto& sprite : RoadArt::All()) Put(std::move(sprite));
    for (auto& sprite : WallArt::All()) Put(std::move(sprite));
    for (auto& sprite : ActingObstacleArt::All()) Put(std::move(sprite));
    for (auto& sprite : BlockArt::All()) Put(std::move(sprite));
    for (auto& sprite : LobbyArt::All()) Put(std::move(sprite));
    for (auto& sprite : ChainArt::All()) Put(std::move(sprite));
    for (auto& sprite : PopupArt::All()) Put(std::move(sprite));
    Put(UiArt::Panel(false));
    Put(UiArt::Panel(true));
    Put(UiArt::Button("green", Rgb::Hex(0x43A047)));
    Put(UiArt::Button("blue", Rgb::Hex(0x1E88E5)));
    Put(UiArt::Button("red", Rgb::Hex(0xE53935)));
    Put(UiArt::Button("grey", Rgb::Hex(0x9E9E9E)));
    Put(UiArt::Star(true));
    Put(UiArt::Star(false));
    for (const char* icon :
         {"icon_coin", "icon_heart", "icon_moves", "icon_gear", "icon_close", "icon_lock", "icon_check"})
        Put(UiArt::Icon(icon));
    for (auto& sprite : ResultArt::All()) Put(std::move(sprite));
    for (auto& sprite : BoosterArt::All()) Put(std::move(sprite));
    for (auto& sprite : ShopArt::All()) Put(std::move(sprite));
}

std::shared_ptr<engine::Sprite> ContentArt::Get(const std::string& name) {
    Initialize();
    auto it = Catalogue().find(name);
    if (it != Catalogue().end()) return it->second;
    int kind = 0, level = 0;
    // Only names missing from the catalogue are parsed, so a catalogued sprite would win over an
    // obstacle tile.
    if (ParseObstacle(name, kind, level)) return Obstacle(kind, level);
    engine::Debug::LogWarning("ContentArt: no sprite named '" + name + "'");
    return nullptr;
}

std::shared_ptr<engine::Sprite> ContentArt::Obstacle(int kind, int level) {
    // Levels out of range are drawn as the nearest valid one, whereas Get refuses such names.
    level = std::clamp(level, 1, ObstacleArt::kMaxLevel);
    static std::map<std::pair<int, int>, std::shared_ptr<engine::Sprite>> tiles;
    // Indexing adds an empty entry for a new pair, and the reference lets the next line fill it in
    // place.
    auto& tile = tiles[{kind, level}];
    if (!tile) tile = ObstacleArt::Tile(kind, level);
    return tile;
}

std::vector<std::string> ContentArt::names() {
    Initialize();
    std::vector<std::string> out;
    for (const auto& [name, sprite] : Catalogue()) out.push_back(name);
    // The hash map has no useful order, hence the sort. Obstacle tiles are not listed.
    std::sort(out.begin(), out.end());
    return out;
}

bool ContentArt::DrawNextStartArt() {
    static const std::vector<std::string> art = [] {
        std::vector<std::string> n = {"title_back",       "title_logo",      "lobby_back",
                                      "panel_dark",       "level_cell",      "level_cell_current",
                                      "level_cell_shade", "icon_lock",       "level_reward_box",
                                      "icon_spin",        "icon_gear",       "icon_promo",
                                      "counter_bar",      "icon_coin",       "icon_plus",
                                      "icon_heart",       "panel",           "spin_wheel",
                                      "spin_pointer",     "button_green",    "button_blue",
                                      "icon_close",       "icon_candy_pack", "icon_bomb_pair",
                                      "icon_line_pair",   "icon_hbomb",      "icon_vbomb",
                                      "icon_hammer",      "icon_shuffle",    "icon_plus_move",
                                      "star_empty",       "booster_plate",   "badge_count",
                                      "board_back",       "slot_light",      "slot_dark",
                                      "gauge_back"};
        for (const char* outline : {"RoundLB", "VL", "RoundLT", "HB", "HT", "RoundRB", "VR", "RoundRT"})
            n.push_back(std::string("outline_") + outline);
        for (const std::string& color : pieceColors()) n.push_back("piece_" + color);
        return n;
    }();
    // Keeps its place between calls, so one call draws at most one texture and passes over names
    // that are missing or already drawn. Once the end is reached, later calls return false.
    static std::size_t next = 0;
    Initialize();
    for (; next < art.size(); ++next) {
        auto it = Catalogue().find(art[next]);
        if (it == Catalogue().end() || !it->second || !it->second->texture()) continue;
        const engine::Texture& texture = *it->second->texture();
        if (texture.drawn()) continue;
        // The data is not used here; the call is made to have the texture drawn now, ahead of its
        // first use.
        texture.GetRawTextureData();
        // Steps past the drawn entry before answering: true means names are left, though the next
        // call may find nothing among them to draw.
        ++next;
        return next < art.size();
    }
    return false;
}

const std::vector<std::string>& ContentArt::pieceColors() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> n;
        for (const PieceColor& c : PieceArt::colors()) n.push_back(c.name);
        return n;
    }();
    return names;
}

}  // namespace content
