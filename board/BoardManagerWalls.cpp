// The board owner's walls, drop walls and tunnels: walls cut neighbour links (the straight one
// and the two diagonals across the segment), drop walls only mark the two slots, tunnels wall a
// cell on every side but the two it is open to.
#include <array>
#include <string>
#include <vector>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "board/Wall.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"

namespace {
// The walled straight sides of the tunnel kinds 1 to 6, in the order they are set.
constexpr std::array<std::array<Side, 2>, 6> kTunnelWalls{{{Side::Top, Side::Bottom},
                                                           {Side::Left, Side::Right},
                                                           {Side::Top, Side::Right},
                                                           {Side::Top, Side::Left},
                                                           {Side::Left, Side::Bottom},
                                                           {Side::Right, Side::Bottom}}};

// The tube drawn over a tunnel cell, made once per slot: it moves with its slot, as the cell's
// tunnel value does.
void PlaceTunnelTube(Slot* slot, int kind) {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    const std::string name = kind >= 1 && kind <= 6 ? "Tunnel" + std::to_string(kind) : "TunnelOpen";
    if (!catalogue || !catalogue->Contains(name) || slot->transform()->Find(name)) return;
    if (engine::GameObject* tube = catalogue->GetItem(name, slot->transform())) {
        tube->SetName(name);
        tube->transform()->SetLocalPosition(engine::Vector3::zero());
    }
}
}  // namespace

void BoardManager::GenerateWalls() {
    listWall.clear();
    ContentAssistant* catalogue = ContentAssistant::main.get();
    const auto make = [&](int x, int y, bool horizontal) {
        Slot* slot = GetSlot(x, y);
        engine::Transform* parent = slot ? slot->transform() : slotGroup->transform();
        engine::GameObject* go = catalogue ? catalogue->GetItem("Wall", parent) : nullptr;
        if (!go) return;
        go->SetName(engine::Format(horizontal ? "WallH_{0}x{1}" : "WallV_{0}x{1}", x, y));
        go->transform()->SetLocalPosition(horizontal ? engine::Vector3(0, slotoffset / 2, 0)
                                                     : engine::Vector3(slotoffset / 2, 0, 0));
        if (horizontal) go->transform()->SetLocalRotationZ(-90);
        Wall* wall = go->GetComponent<Wall>();
        if (!wall) wall = go->AddComponent<Wall>();
        wall->h = horizontal;
        wall->x = x;
        wall->y = y;
        listWall.push_back(wall);
    };
    for (int x = 0; x < boardData->width - 1; ++x)
        for (int y = 0; y < boardData->height; ++y)
            if (boardData->wallsV[x][y]) make(x, y, false);
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height - 1; ++y)
            if (boardData->wallsH[x][y]) make(x, y, true);
    // Every wall segment of the board is in listWall; what a segment sets does not depend on the
    // order they are set up in.
    const std::vector<engine::Ref<Wall>> walls = listWall;
    for (const engine::Ref<Wall>& wall : walls)
        if (Wall* w = wall.get()) w->Initialize();
}

void BoardManager::GenerateDropWalls() {
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y) {
            if (boardData->dropWallsH[x][y]) {
                if (boardData->GetSlot(x, y) && boardData->GetSlot(x, y + 1)) {
                    if (Slot* above = GetSlot(x, y + 1)) above->SetDropWall(Side::Bottom);
                    if (Slot* slot = GetSlot(x, y)) slot->SetDropWall(Side::Top);
                } else {
                    boardData->dropWallsH[x][y] = false;
                }
            }
            if (boardData->dropWallsV[x][y]) {
                if (boardData->GetSlot(x, y) && boardData->GetSlot(x + 1, y)) {
                    if (Slot* right = GetSlot(x + 1, y)) right->SetDropWall(Side::Left);
                    if (Slot* slot = GetSlot(x, y)) slot->SetDropWall(Side::Right);
                } else {
                    boardData->dropWallsV[x][y] = false;
                }
            }
        }
}

void BoardManager::RefreshTunnelWall() {
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y) {
            const int kind = boardData->tunnel[x][y];
            Slot* slot = kind != 0 ? GetSlot(x, y) : nullptr;
            if (!slot) continue;
            for (Side side : {Side::TopLeft, Side::TopRight, Side::BottomLeft, Side::BottomRight}) slot->SetWall(side);
            if (kind >= 1 && kind <= 6)
                for (Side side : kTunnelWalls[static_cast<std::size_t>(kind - 1)]) slot->SetWall(side);
            PlaceTunnelTube(slot, kind);
        }
}

void BoardManager::RefreshWall() {
    // A segment destroyed meanwhile (its cells no longer both present) is passed over.
    const std::vector<engine::Ref<Wall>> walls = listWall;
    for (const engine::Ref<Wall>& wall : walls)
        if (Wall* w = wall.get(); w && !w->gameObject()->IsDestroying()) w->Initialize();
}
