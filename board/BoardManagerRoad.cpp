// The board owner's rails, road gates and rescue figures: the rail loops with their portals at
// jumps, the entry and exit gates of a road board, and the large figures buried under tiles.
#include <array>
#include <cstdlib>
#include <map>
#include <vector>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/MapData.h"
#include "level/QbUtils.h"

namespace {
// The key is unique as long as y stays below MaxHeight. It indexes the 81 visited flags in
// SetRailSlot, so it must stay below 81: with a MaxHeight of 9, cell (8, 8) gives 80.
int SlotKey(int x, int y) {
    return x * MapData::MaxHeight + y;
}

// Portal turns by rail picture 1 to 16, for the portal a piece leaves by and the one it arrives at.
constexpr std::array<float, 16> kLeavingPortalTurn{270, 90, 180, 0, 270, 180, 90, 0, 180, 270, 0, 90, 270, 90, 180, 0};
constexpr std::array<float, 16> kArrivingPortalTurn{90, 270, 0, 180, 180, 90, 0, 270, 270, 0, 90, 180, 90, 270, 0, 180};

// Pictures count from 1 and the table from 0, so picture 5 reads entry 4. A missing portal, or a
// picture outside 1 to 16, is left as it is.
void TurnByPicture(engine::GameObject* portal, const std::array<float, 16>& table, int picture) {
    if (portal && picture >= 1 && picture <= 16)
        portal->transform()->SetLocalRotationZ(table[static_cast<std::size_t>(picture - 1)]);
}

// Both orientations of a size share one template; GenerateRescueGingerMan turns the wide ones.
// Other sizes give null, and no figure is made.
const char* FigureTemplate(RescueGingerManSize size) {
    switch (size) {
        case RescueGingerManSize::Size1x2:
        case RescueGingerManSize::Size2x1:
            return "Eff_Saveginger_21";
        case RescueGingerManSize::Size2x4:
        case RescueGingerManSize::Size4x2:
            return "Eff_Saveginger_42";
        case RescueGingerManSize::Size3x6:
        case RescueGingerManSize::Size6x3:
            return "Eff_Saveginger_63";
        case RescueGingerManSize::Size4x8:
        case RescueGingerManSize::Size8x4:
            return "Eff_Saveginger_84";
        default:
            return nullptr;
    }
}
}  // namespace

// ---- rails ---------------------------------------------------------------------------------

void BoardManager::SetRailSlot() {
    listRailStartSlot.clear();
    if (!boardData) return;
    // Without a catalogue the rails are still linked, and only the portals and track pictures are
    // left out.
    ContentAssistant* catalogue = ContentAssistant::main.get();
    std::array<bool, 81> visited{};
    // The portal colours are looks only: drawn apart from the game's draws, so a seeded game is unchanged.
    int colour = engine::EffectRandom::Range(0, 6);
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y) {
            if (!boardData->GetSlot(x, y) || !boardData->rail[x][y]) continue;
            Slot* first = GetSlot(x, y);
            // A visited cell belongs to a chain walked from an earlier cell, so each loop is
            // listed once, under the first of its cells that the scan meets.
            if (!first || visited[static_cast<std::size_t>(SlotKey(x, y))]) continue;
            bool closed = false;
            // The walk follows the next positions until it returns to its first cell, finds no
            // next position or slot, or meets a cell already visited. Each step marks a new cell,
            // so it must end.
            for (Slot* s = first;;) {
                const auto next = boardData->dicRailNextPosition.find(BoardPosition(s->x, s->y));
                if (next == boardData->dicRailNextPosition.end()) {
                    engine::Debug::LogWarning(engine::Format("({0},{1}) rail next position is null", s->x, s->y));
                    break;
                }
                visited[static_cast<std::size_t>(SlotKey(s->x, s->y))] = true;
                s->isRailRoad = true;
                Slot::RoadChanged();
                const int nx = next->second.x, ny = next->second.y;
                Slot* n = GetSlot(nx, ny);
                // The link is stored before the check, so a cell that leads nowhere has a null
                // next slot and not one left from earlier.
                s->railNextSlot = n;
                if (!n) {
                    engine::Debug::LogWarning(
                        engine::Format("({0},{1}) rail leads to a cell without a slot", s->x, s->y));
                    break;
                }
                // More than one cell along either axis is a jump: (2, 3) to (6, 3) gets a portal
                // at both ends, while a diagonal step to (3, 4) gets none.
                if ((std::abs(nx - s->x) > 1 || std::abs(ny - s->y) > 1) && catalogue) {
                    const std::string name = "EffPotal" + chipTypesSimple[static_cast<std::size_t>(colour % 6)];
                    engine::GameObject* leaving = catalogue->GetItem(name, s->transform());
                    engine::GameObject* arriving = catalogue->GetItem(name, n->transform());
                    for (engine::GameObject* portal : {leaving, arriving})
                        if (portal) portal->transform()->SetLocalPosition(engine::Vector3::zero());
                    TurnByPicture(leaving, kLeavingPortalTurn, boardData->railImage[s->x][s->y]);
                    // The colour advances once per jump, after both ends have taken theirs, so a
                    // pair always matches. The modulo wraps it: from 4 the jumps use 4, 5, 0 and
                    // so on.
                    ++colour;
                    TurnByPicture(arriving, kArrivingPortalTurn, boardData->railImage[nx][ny]);
                }
                // This test must come before the visited one. The first cell is marked by now, so
                // with the order reversed every closed loop would be taken for an open chain.
                if (n == first) {
                    closed = true;
                    break;
                }
                // Running into a marked cell other than the first means that the chain joins an
                // earlier one or its own middle, and it does not count as closed.
                if (visited[static_cast<std::size_t>(SlotKey(nx, ny))]) break;
                s = n;
            }
            // Only a loop that closes moves; an open chain stays rail and stands still.
            if (closed)
                listRailStartSlot.push_back(first);
            else
                engine::Debug::LogWarning(engine::Format("({0},{1}) rail does not close, it stays still", x, y));
        }
    // The tracks are laid last because the picture of a cell depends on its predecessor, which is
    // known only when all links are set.
    LayRailTracks();
}

void BoardManager::LayRailTracks() {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!catalogue || !boardData) return;
    // Slots store only their next cell, so this map turns the links round to find where the track
    // enters. If two cells lead to the same one, the later in the order of slots wins.
    std::map<const Slot*, const Slot*> previous;
    for (const auto& [key, ref] : slots)
        if (const Slot* s = ref.get(); s && s->isRailRoad)
            if (const Slot* n = s->railNextSlot.get()) previous[n] = s;
    // The side of s that t lies on, when t is a straight neighbour.
    auto sideTo = [](const Slot* s, const Slot* t) {
        if (!t) return Side::Null;
        const int dx = t->x - s->x, dy = t->y - s->y;
        // Jumps and diagonal steps give Null, which the code below treats as a portal end.
        if (std::abs(dx) + std::abs(dy) != 1) return Side::Null;
        return dx == 1 ? Side::Right : dx == -1 ? Side::Left : dy == 1 ? Side::Top : Side::Bottom;
    };
    for (const auto& [key, ref] : slots) {
        Slot* s = ref.get();
        if (!s || !s->isRailRoad) continue;
        const auto before = previous.find(s);
        Side a = sideTo(s, before == previous.end() ? nullptr : before->second);
        Side b = sideTo(s, s->railNextSlot.get());
        // A portal end continues the track straight through the cell.
        if (a == Side::Null) a = b == Side::Null ? Side::Left : QbUtils::MirrorSide(b);
        // A cell entered from the left that leaves by a portal has a = Left and b = Null, so b
        // becomes Right and the track is horizontal. With neither side known, a has already become
        // Left, which gives the same picture.
        if (b == Side::Null) b = QbUtils::MirrorSide(a);
        // The order of the two sides does not matter, so one picture serves both directions of
        // travel.
        auto has = [a, b](Side p, Side q) { return (a == p && b == q) || (a == q && b == p); };
        const char* name = has(Side::Left, Side::Right)     ? "RailTrack_H"
                           : has(Side::Top, Side::Bottom)   ? "RailTrack_V"
                           : has(Side::Bottom, Side::Right) ? "RailTrack_BR"
                           : has(Side::Right, Side::Top)    ? "RailTrack_RT"
                           : has(Side::Top, Side::Left)     ? "RailTrack_TL"
                                                            : "RailTrack_LB";
        // A picture missing from the catalogue leaves the cell without a track, but the rail
        // itself still works.
        if (!catalogue->Contains(name)) continue;
        if (engine::GameObject* track = catalogue->GetItem(name, s->transform()))
            track->transform()->SetLocalPosition(engine::Vector3::zero());
    }
}

// ---- road gates ----------------------------------------------------------------------------

Side BoardManager::GetGateDirection(int gateX, int gateY) const {
    const int h = boardData ? boardData->height : MapData::MaxHeight;
    // Rows are tested before columns, so a gate in a corner faces down or up: (0, 0) gives Bottom,
    // not Left. Whatever matches none of the tests counts as Right.
    if (gateY == 0) return Side::Bottom;
    if (gateY == h - 1) return Side::Top;
    if (gateX == 0) return Side::Left;
    return Side::Right;
}

void BoardManager::PlaceGate(engine::GameObject* gate, int gateX, int gateY) {
    Slot* slot = GetSlot(gateX, gateY);
    // The gate is switched off rather than destroyed, and GenerateGumtrailGate reads that state to
    // decide whether to start the fill effect.
    if (!slot || !slotGroup) {
        engine::Debug::LogWarning(engine::Format("({0},{1}) road gate has no slot, left unplaced", gateX, gateY));
        gate->SetActive(false);
        return;
    }
    engine::Transform* t = gate->transform();
    t->SetParent(slotGroup->transform());
    engine::Vector3 at = slot->transform()->position();
    float turn = 0;
    // The order of tests matches GetGateDirection, so the picture and the reported direction agree
    // in the corners. An unturned gate faces up, and each case pushes it outwards by arrowOffset.
    // A gate away from the rim keeps the centre of its cell and is not turned.
    if (gateY == 0) {
        turn = 180;
        at.y -= arrowOffset;
    } else if (gateY == boardData->height - 1) {
        at.y += arrowOffset;
    } else if (gateX == 0) {
        turn = 90;
        at.x -= arrowOffset;
    } else if (gateX == boardData->width - 1) {
        turn = -90;
        at.x += arrowOffset;
    }
    t->SetPosition(at);
    t->SetLocalRotationZ(turn);
}

void BoardManager::GenerateGumtrailGate() {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!boardData || !catalogue) return;
    MapBoardData& m = *boardData;
    // The last board has no way on, so its exit is erased in the board data itself, and later
    // readers see -1 as well.
    if (level_ && CurrentMapIndex + 1 == level_->SubMapCount()) m.gateExitX = m.gateExitY = -1;
    // Equal positions mean that there is no pair of gates to build. This covers a board where both
    // are -1.
    if (m.gateEnterX == m.gateExitX && m.gateEnterY == m.gateExitY) return;
    // Replaces the object behind a reference: the old gate is destroyed before the new one is
    // stored, so repeated calls do not pile up gates. The stored reference is empty if the
    // catalogue gives nothing.
    auto renew = [catalogue, this](engine::Ref<engine::GameObject>& ref, const char* name) {
        if (engine::GameObject* old = ref.get()) engine::Object::Destroy(old);
        engine::GameObject* made = catalogue->GetItem(name, slotGroup ? slotGroup->transform() : nullptr);
        ref = made;
        return made;
    };
    engine::GameObject* enter = renew(objGumtrailGateEnter, "GumtrailGate");
    engine::GameObject* exit = nullptr;
    if (m.gateExitX != -1 && m.gateExitY != -1) {
        exit = renew(objGumtrailGateExit, "GumtrailGate");
        // The arrow has its own reference, which is cleared even when no new exit is made. The new
        // arrow hangs on the exit gate and so follows it when PlaceGate moves and turns it below.
        if (engine::GameObject* old = objGumtrailGateExitArrow.get()) engine::Object::Destroy(old);
        objGumtrailGateExitArrow.reset();
        if (exit)
            if (engine::GameObject* arrow = catalogue->GetItem("Eff_straw_arrow2", exit->transform())) {
                arrow->transform()->SetLocalPosition(engine::Vector3::zero());
                arrow->transform()->SetLocalRotationZ(180);
                objGumtrailGateExitArrow = arrow;
            }
    } else if (engine::GameObject* old = objGumtrailGateExit.get()) {
        // This board has no exit, so one left over from an earlier board is removed.
        engine::Object::Destroy(old);
        objGumtrailGateExit.reset();
    }
    if (enter) {
        PlaceGate(enter, m.gateEnterX, m.gateEnterY);
        // PlaceGate switches the gate off when its cell has no slot, and the effect must not start
        // then.
        if (enter->activeSelf()) StartEffectGumtrailGateFillMilk(true);
    }
    if (exit) PlaceGate(exit, m.gateExitX, m.gateExitY);
}

// ---- rescue figures ------------------------------------------------------------------------

void BoardManager::GenerateRescueGingerMan() {
    // Figures of an earlier call are destroyed before the early return, so none survive when there
    // is no board to draw.
    for (auto& [key, figure] : ObjRescueGingerMan)
        if (engine::GameObject* object = figure.get()) engine::Object::Destroy(object);
    ObjRescueGingerMan.clear();
    ContentAssistant* catalogue = ContentAssistant::main.get();
    if (!boardData || !catalogue || !slotGroup) return;
    MapBoardData& m = *boardData;
    // All anchors are gathered before any cell is written. The loop below copies the size into
    // every cell a figure covers, and a single pass would take those cells for further anchors.
    std::vector<BoardPosition> anchors;
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x)
            if (m.rescueGinerManSize[x][y] != RescueGingerManSize::Null) anchors.emplace_back(x, y);
    for (const BoardPosition& anchor : anchors) {
        const int x = anchor.x, y = anchor.y;
        const RescueGingerManSize size = m.rescueGinerManSize[x][y];
        const int w = QbUtils::GetRescueGingerManSizeWidth(size), h = QbUtils::GetRescueGingerManSizeHeight(size);
        for (int i = 0; i < w; ++i)
            for (int k = 0; k < h; ++k) {
                // The anchor is the top left cell, and the figure extends right and down. With w =
                // 2 and h = 4, anchor (1, 6) covers columns 1 and 2 and rows 6 to 3, and cell (2,
                // 4) gets the sub-position (1, 2).
                const int cx = x + i, cy = y - k;
                if (cx < 0 || cx >= m.width || cy < 0 || cy >= m.height) {
                    engine::Debug::LogWarning(
                        engine::Format("({0},{1}) rescue figure cell is off the board, skipped", cx, cy));
                    continue;
                }
                m.rescueGinerManSize[cx][cy] = size;
                m.rescueGingerManSubPosX[cx][cy] = i;
                m.rescueGingerManSubPosY[cx][cy] = k;
            }
        const char* name = FigureTemplate(size);
        engine::GameObject* figure = name && catalogue->Contains(name) ? catalogue->GetItem(name) : nullptr;
        // Without a template the cells keep their size and sub-positions; only the visible figure
        // is missing.
        if (!figure) continue;
        figure->SetName(engine::Format("{0}x{1}", x, y));
        // The group is made for the first figure that needs it and reused while it exists.
        if (!rescueGingerManGroup) {
            engine::GameObject* group = engine::GameObject::Create("RescueGingerMan", slotGroup->transform());
            group->transform()->SetLocalPosition(engine::Vector3::zero());
            rescueGingerManGroup = group;
        }
        figure->transform()->SetParent(rescueGingerManGroup->transform());
        const engine::Vector3 cell = GetSlotPosition(x, y);
        const float half = slotoffset / 2;
        // Moves from the centre of the anchor cell to the middle of the covered area. With w = 2
        // and h = 4 that is half a cell right and one and a half cells down.
        figure->transform()->SetPosition(
            {cell.x + half * static_cast<float>(w - 1), cell.y - half * static_cast<float>(h - 1), 0});
        // The shared template is upright, so a figure wider than it is high gets a quarter turn.
        if (h < w) figure->transform()->SetLocalRotationZ(90);
        // The key is the anchor cell, as in the object's name, so the figure at (1, 6) is found
        // under 1x6.
        ObjRescueGingerMan[engine::Format("{0}x{1}", x, y)] = figure;
    }
}
