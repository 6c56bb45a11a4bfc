/*
 * Picks one sprite for each of two numbers and puts it on that number's renderer, passing over a
 * renderer that is not set.
 */
#include "ui/InGameTextDepth.h"

#include "engine/render/SpriteRenderer.h"

void InGameTextDepth::SetNumber(int currentNumber, int maxNumber) {
    auto show = [this](engine::SpriteRenderer* renderer, int number) {
        if (renderer && number >= 1 && number <= static_cast<int>(SpritesNumberFont.size()))
            renderer->SetSprite(SpritesNumberFont[static_cast<std::size_t>(number - 1)]);
    };
    show(SRCurrentNumber.get(), currentNumber);
    show(SRMaxNumber.get(), maxNumber);
}
