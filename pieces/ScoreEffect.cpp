/*
 * Shows a score as a row of digit sprites that floats up and goes back to its pool. SetScoreEffect
 * takes an object from the pool, places and scales it, books its return and calls
 * StartScoreEffect, which lays out the digits and starts the rise. The object is reused, so each
 * start resets the scale and hides the digits left from the last score.
 */
#include "pieces/ScoreEffect.h"

#include <algorithm>

#include "board/SpawnStringEffect.h"
#include "engine/core/GameObject.h"
#include "engine/pool/SpawnPool.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweener.h"
#include "frame/GamePools.h"
#include "play/GameMain.h"

void ScoreEffect::SetScoreEffect(int score, engine::Vector3 pos, int colorId) {
    engine::GameObject* go = SpawnStringEffect::GetSpawnEffectObject(SpawnStringEffectType::ScoreEffect);
    auto* effect = go ? go->GetComponent<ScoreEffect>() : nullptr;
    if (!effect) return;
    GameMain* game = GameMain::main.get();
    // Parented before SetPosition, so the world position given by the caller is the one that
    // holds.
    if (engine::Camera* camera = game ? game->GameEffectCamera.get() : nullptr)
        go->transform()->SetParent(camera->transform(), false);
    go->transform()->SetPosition(pos);
    // Scores from 2000 up are drawn 1.4 times as large; 1999 still gets the normal size.
    const float scale = score >= 2000 ? 1.4f : 1.0f;
    go->transform()->SetLocalScale({scale, scale, 1});
    // Uses the same 1.2 seconds as the rise, so the object goes back as the movement ends.
    if (engine::SpawnPool* pool = GamePools::PoolGameEffect()) pool->Despawn(go->transform(), TweenTimeValue);
    effect->StartScoreEffect(score, colorId);
}

// Colour 0 and ids outside 1 to 5 get the red digits.
const std::vector<std::shared_ptr<engine::Sprite>>& ScoreEffect::Font(int colorId) const {
    switch (colorId) {
        case 1:
            return SpriteImageFontOrange;
        case 2:
            return SpriteImageFontYellow;
        case 3:
            return SpriteImageFontGreen;
        case 4:
            return SpriteImageFontBlue;
        case 5:
            return SpriteImageFontPurple;
        default:
            return SpriteImageFontRed;
    }
}

void ScoreEffect::StartScoreEffect(int score, int colorId) {
    for (auto& digit : ImageScoresDigit)
        if (engine::SpriteRenderer* r = digit.get()) r->gameObject()->SetActive(false);
    m_strBuilder = std::to_string(score);
    const auto& font = Font(colorId);
    // Longer scores lose their leading digits: 1234567 shows as 234567.
    const int n = std::min(static_cast<int>(m_strBuilder.size()), kDigitPlaces);
    // The shown digits, centred on the effect: place 0 (the units) on the right.
    float width = 0;
    std::array<float, kDigitPlaces> widths{};
    for (int k = 0; k < n; ++k) {
        const char ch = m_strBuilder[m_strBuilder.size() - 1 - static_cast<std::size_t>(k)];
        const int d = ch - '0';
        // A character without a sprite keeps width 0: it takes no room here and is skipped in the
        // second loop, whose font index relies on this check. A minus sign gives d = -3 and drops
        // out this way.
        if (d < 0 || d > 9 || static_cast<std::size_t>(d) >= font.size() || !font[static_cast<std::size_t>(d)])
            continue;
        widths[static_cast<std::size_t>(k)] = font[static_cast<std::size_t>(d)]->size().x * 0.8f;
        width += widths[static_cast<std::size_t>(k)];
    }
    // Three digits 40 wide make 120, so right starts at 60 and the centres fall at 40, 0 and -40,
    // units first.
    float right = width / 2;
    for (int k = 0; k < n; ++k) {
        engine::SpriteRenderer* r = ImageScoresDigit[static_cast<std::size_t>(k)].get();
        const char ch = m_strBuilder[m_strBuilder.size() - 1 - static_cast<std::size_t>(k)];
        const int d = ch - '0';
        if (!r || widths[static_cast<std::size_t>(k)] <= 0) continue;
        r->SetSprite(font[static_cast<std::size_t>(d)]);
        r->gameObject()->SetActive(true);
        r->transform()->SetLocalPosition({right - widths[static_cast<std::size_t>(k)] / 2, 0, 0});
        right -= widths[static_cast<std::size_t>(k)];
    }
    // Read after SetScoreEffect has placed the object, so the rise starts from the crushed cell.
    // OutBack goes a little past the target and settles back.
    const engine::Vector3 start = transform()->localPosition();
    engine::TransformTweens::DOLocalMoveY(transform(), start.y + TweenPosYValue, TweenTimeValue)
        ->SetEase(engine::Ease::OutBack);
}
