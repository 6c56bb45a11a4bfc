#pragma once
// Turns touches (or mouse presses) on the board into clicks on pieces, swaps with a neighbour,
// and the roll of a pressed candy. The piece under the pointer is found by a 2D ray cast from the
// board camera; a drag of 30 pixels or more picks the side within 45 degrees of it, and a
// second tap on a straight neighbour within a second counts as a drag toward it.
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "level/Side.h"
// The hit kept across frames needs the complete collider.
#include "engine/physics/Collider2D.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {
class Camera;
}
class CandyChip;
class Chip;
class Slot;

class ControlAssistant : public engine::Component {
public:
    using InputEvent = std::function<void()>;

    static inline engine::Ref<ControlAssistant> main;
    // Eight-side drag mode; nothing in the game switches it on.
    static inline bool EnableDiagonicSwap = false;
    static constexpr float kDragPixels = 30.0f;
    static constexpr float kSideDegrees = 45.0f;

    engine::Ref<engine::Camera> controlCamera;
    InputEvent inputEvent;
    bool isMobilePlatform = false;
    engine::RaycastHit2D hit;
    engine::Ref<Chip> pressedChip;
    engine::Ref<CandyChip> pressedCandyChip;
    engine::Vector2 pressPoint;
    bool firstTap = false;
    float waitingTimeAfterFirstTap = 0;
    float waitingLimitTime = 1.0f;
    // Seconds the board has stood idle while playing.
    float WaitingKeyTime = 0;
    int WaitingKeyDepth = 0;

    // Publishes the assistant and picks the touch or the mouse handler.
    void Awake() override;
    void OnEnable() override { WaitingKeyTime = 0; }
    void OnDestroy() override;
    void Update() override;

    // Acts on a drag vector in pixels: a click below 30 pixels, a swap (or a candy's roll) beyond.
    void CheckSwap(engine::Vector2 move);
    // The cell under the pointer, or none.
    Slot* GetSlotFromTouch();
    void ReleasePressedChip();
    void OnTimerAfterFirstTap();

private:
    void MobileUpdate2();
    void DecktopUpdate2();
    void Press(engine::Vector2 point);
    void Hold(engine::Vector2 point);
    // The ray cast at a screen point: the hit object's piece, else the piece of its cell.
    Chip* ChipUnder(engine::Vector2 point);
    // The hit object's cell: its piece's cell, else its own slot.
    Slot* SlotUnder(engine::Vector2 point);
    void CheckCantSwap(engine::Vector2 point);
    bool SwapAllowed() const;
    void ActOnSide(Side side);
};
