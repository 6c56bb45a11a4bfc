#pragma once
// The floating score number that rises from a crushed cell, in the digits of the crush's colour.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Sprite;
class SpriteRenderer;
}  // namespace engine

class ScoreEffect : public engine::Component {
public:
    static constexpr float TweenTimeValue = 1.2f;
    static constexpr int kDigitPlaces = 6;

    float TweenPosYValue = 60;
    // One renderer per digit place, place 0 the units.
    std::array<engine::Ref<engine::SpriteRenderer>, kDigitPlaces> ImageScoresDigit{};
    std::string m_strBuilder;
    std::vector<std::shared_ptr<engine::Sprite>> SpriteImageFontBlue, SpriteImageFontGreen, SpriteImageFontOrange,
        SpriteImageFontPurple, SpriteImageFontRed, SpriteImageFontYellow;

    // A floating score at pos, from the "GameEffect" pool under the effect camera; given back
    // after the rise.
    static void SetScoreEffect(int score, engine::Vector3 pos, int colorId);
    void StartScoreEffect(int score, int colorId);

private:
    const std::vector<std::shared_ptr<engine::Sprite>>& Font(int colorId) const;
};
