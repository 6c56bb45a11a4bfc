// The board owner's yarn lines between cloth buttons and its walks over ribbon chains.
#include <string>

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "board/Slot.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/io/Format.h"
#include "level/MapBoardData.h"
#include "level/QbUtils.h"
#include "pieces/Ribbon.h"
#include "pieces/Yarn.h"

namespace {
bool Inside(const MapBoardData& m, int x, int y) {
    return x >= 0 && y >= 0 && x < m.width && y < m.height;
}

// A chain holds at most one ribbon per cell; a walk longer than that runs round a loop that does
// not pass its start, and stops.
constexpr int kMaxChainSteps = 2 * 81;
}  // namespace

// Counts the steps to the next button along side; distance is what the caller has already walked
// to reach (x, y). For buttons at x = 2 and x = 5 and a step of +1, the call starts at 3 with
// distance 1, passes 4 and returns 3 at 5. The board edge or a gap in the yarn gives -1.
int BoardManager::FindYarnPath(Side side, int x, int y, int distance) {
    if (!boardData) return -1;
    const MapBoardData& m = *boardData;
    for (;;) {
        if (Inside(m, x, y) && m.clothButton[x][y] > 0) return distance;
        x += QbUtils::SideOffsetX(side);
        y += QbUtils::SideOffsetY(side);
        if (!Inside(m, x, y)) return -1;
        ++distance;
        if (!m.yarn[x][y]) return -1;
    }
}

// Handles distance cells from (x, y) on, leaving out the button that ends the line: with distance
// 3 from x = 2 these are 2, 3 and 4. SetYarnBlocks also walks back from that end button, which
// gives the cells between a second CreateYarn for the opposite side.
void BoardManager::CreateYarnAndClothButton(Side side, int x, int y, int distance) {
    if (distance <= 0 || !boardData) return;
    ContentAssistant* catalogue = ContentAssistant::main.get();
    for (int i = 0; i < distance; ++i, x += QbUtils::SideOffsetX(side), y += QbUtils::SideOffsetY(side)) {
        Slot* slot = GetSlot(x, y);
        if (!slot) continue;
        Yarn* yarn = nullptr;
        // A yarn already here, from a crossing line or the walk back, is reused.
        if (BlockInterface* there = slot->GetBlock()) {
            yarn = dynamic_cast<Yarn*>(there);
            if (!yarn) {
                engine::Debug::LogWarning(engine::Format("({0},{1}) yarn cell holds another obstacle, skipped", x, y));
                continue;
            }
        } else {
            engine::GameObject* go = catalogue ? catalogue->GetItem("Yarn", slot->transform()) : nullptr;
            yarn = go ? go->GetComponent<Yarn>() : nullptr;
            if (!yarn) {
                if (go) engine::Object::DestroyImmediate(go);
                continue;
            }
            go->transform()->SetPosition(slot->transform()->position());
            go->transform()->SetLocalScale(engine::Vector3::one());
            go->SetName(engine::Format("Yarn_{0}x{1}", x, y));
            slot->SetBlock(yarn);
            yarn->slot = slot;
            yarn->Initialize();
            // Done only for a newly made yarn, so a button where several lines meet is created
            // once.
            if (boardData->clothButton[x][y] > 0) yarn->CreateClothButton(boardData->clothButton[x][y]);
        }
        yarn->CreateYarn(side);
    }
}

// Follows the yarn pieces in the slots, not the board record, and hands each one its neighbour on
// side. The button at the end is still linked before the walk stops.
void BoardManager::LinkYarns(Yarn* curYarn, Side side, int x, int y) {
    if (!boardData) return;
    for (;;) {
        x += QbUtils::SideOffsetX(side);
        y += QbUtils::SideOffsetY(side);
        if (!Inside(*boardData, x, y)) return;
        auto* next = dynamic_cast<Yarn*>(GetBlock(x, y));
        if (!next) return;
        curYarn->SetSideYarn(side, next);
        if (next->clothButtonLevel > 0) return;
        curYarn = next;
    }
}

// Works in two passes, because linking finds the pieces through GetBlock and needs every line
// already made. Lines start only from buttons, so a yarn cell on no line between two buttons gets
// no piece.
void BoardManager::SetYarnBlocks() {
    if (!boardData) return;
    const MapBoardData& m = *boardData;
    bool anyYarn = false;
    for (int x = 0; x < m.width; ++x)
        for (int y = 0; y < m.height; ++y) {
            if (!m.yarn[x][y]) continue;
            anyYarn = true;
            // The warning does not skip the cell: a level above 3 still acts as a button, a
            // negative one counts as none.
            if (m.clothButton[x][y] > 3 || m.clothButton[x][y] < 0)
                engine::Debug::LogWarning(
                    engine::Format("({0},{1}) cloth button level {2} is not 1 to 3", x, y, m.clothButton[x][y]));
            if (!m.slots[x][y] || m.clothButton[x][y] <= 0) continue;
            for (Side side : QbUtils::straightSides) {
                const int nx = x + QbUtils::SideOffsetX(side), ny = y + QbUtils::SideOffsetY(side);
                if (!Inside(m, nx, ny) || !m.yarn[nx][ny]) continue;
                const int d = FindYarnPath(side, nx, ny, 1);
                if (d != -1) CreateYarnAndClothButton(side, x, y, d);
            }
        }
    for (int x = 0; x < m.width; ++x)
        for (int y = 0; y < m.height; ++y) {
            if (!m.slots[x][y] || m.clothButton[x][y] <= 0) continue;
            auto* button = dynamic_cast<Yarn*>(GetBlock(x, y));
            if (!button) continue;
            for (Side side : QbUtils::straightSides) {
                const int nx = x + QbUtils::SideOffsetX(side), ny = y + QbUtils::SideOffsetY(side);
                if (!Inside(m, nx, ny)) continue;
                auto* near = dynamic_cast<Yarn*>(GetBlock(nx, ny));
                if (!near) continue;
                button->SetSideYarn(side, near);
                if (near->clothButtonLevel <= 0) LinkYarns(near, side, nx, ny);
            }
        }
    if (!anyYarn) return;
    bool made = false;
    for (const auto& [key, slot] : slots)
        if (slot && dynamic_cast<Yarn*>(slot->GetBlock())) made = true;
    if (!made) engine::Debug::LogWarning("yarn cells without a line between two cloth buttons make no yarn");
}

void BoardManager::SetRibbonBlocks() {
    if (!boardData) return;
    for (int x = 0; x < boardData->width; ++x)
        for (int y = 0; y < boardData->height; ++y)
            if (boardData->ribbon[x][y] > 0) {
                engine::Debug::LogWarning("ribbon cells of the board record are not placed");
                return;
            }
}

// True only when neither side of the chain has a knot. The start ribbon's own knotLevel is not
// looked at, and a null start gives false.
bool BoardManager::CheckCanRemoveRibbonBlock(int, int, Ribbon* startRibbonData) {
    if (!startRibbonData) return false;
    // Walks one side of the chain from first on; true when it meets a knot.
    const auto knotted = [startRibbonData](Ribbon* first) {
        const Ribbon* from = startRibbonData;
        int steps = 0;
        for (Ribbon* at = first; at && at != startRibbonData && steps < kMaxChainSteps; ++steps) {
            if (at->knotLevel > 0) return true;
            Ribbon* next = at->GetOtherRibbon(from);
            from = at;
            at = next;
        }
        return false;
    };
    if (knotted(startRibbonData->prevRibbon.get())) return false;
    return !knotted(startRibbonData->nextRibbon.get());
}

// Walks both ways from the start at once and turns the links so that prev and next run in one
// direction: ribbons on the p side get next towards the start, those on the n side get prev
// towards it. A knot reached on either side ends both walks.
void BoardManager::ReplaceRibbonLink(int, int, Ribbon* startRibbonData) {
    if (!startRibbonData) return;
    Ribbon* p = startRibbonData->prevRibbon.get();
    Ribbon* n = startRibbonData->nextRibbon.get();
    Ribbon* a = startRibbonData;
    Ribbon* b = startRibbonData;
    for (int steps = 0; steps < kMaxChainSteps; ++steps) {
        if (!p && !n) return;
        if ((p && p->knotLevel > 0) || (n && n->knotLevel > 0)) return;
        // Both walks have met, so the chain is a ring. In a ring S, A, B, C started at S, the
        // first round handles A and C, and the second finds B on both sides.
        if (p == n) {
            p->prevRibbon.reset();
            p->nextRibbon.reset();
            return;
        }
        if (p) {
            // Read before the links are overwritten, so that the way onward comes from the old
            // ones.
            Ribbon* o = p->GetOtherRibbon(a);
            p->nextRibbon = a;
            p->prevRibbon = o;
            a = p;
            p = o;
        }
        if (!n) continue;
        Ribbon* o = n->GetOtherRibbon(b);
        n->nextRibbon = o;
        n->prevRibbon = b;
        b = n;
        n = o;
    }
}
