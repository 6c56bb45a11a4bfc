#pragma once
// The board pieces: six colours, each with its own shape (circle, hexagon, star, rounded
// square, diamond, triangle) so that they differ without colour too; the line bombs
// (horizontal, vertical, both diagonals), the bomb and the cross bomb of each colour, and
// the rainbow bomb. 128 texels square, 2 texels per unit: 64 units in a 68-unit cell.
#include <memory>
#include <string>
#include <vector>

#include "content/art/Paint.h"
#include "engine/render/Sprite.h"

namespace content {

enum class PieceShape { Circle, Hexagon, Star, RoundedSquare, Diamond, Triangle };

struct PieceColor {
    std::string name;
    Rgb base, light, dark;
    PieceShape shape;
};

enum class LineDirection { Horizontal, Vertical, DiagonalUp, DiagonalDown };

class PieceArt {
public:
    static constexpr int kSize = 128;
    static constexpr float kPixelsPerUnit = 2.0f;

    // red, orange, yellow, green, blue, purple.
    static const std::vector<PieceColor>& colors();

    static std::shared_ptr<engine::Sprite> Plain(const PieceColor& c);
    static std::shared_ptr<engine::Sprite> LineBomb(const PieceColor& c, LineDirection d);
    static std::shared_ptr<engine::Sprite> Bomb(const PieceColor& c);
    static std::shared_ptr<engine::Sprite> CrossBomb(const PieceColor& c);
    static std::shared_ptr<engine::Sprite> Rainbow();
};

}  // namespace content
