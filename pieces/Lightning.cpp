/*
 * Draws a jagged line between two transforms and redraws it each frame while both stay active.
 * CreateLightning fills in the ends, bend count and colour right after spawning, because Start
 * sizes the line from them. Once Remove has set `destroing`, the end points stay frozen while
 * FadeOut runs.
 */
#include "pieces/Lightning.h"

#include "board/BoardManager.h"
#include "board/ContentAssistant.h"
#include "engine/animation/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/LineRenderer.h"

Lightning* Lightning::CreateLightning(int bend, engine::Transform* start, engine::Transform* end, engine::Color color) {
    ContentAssistant* catalogue = ContentAssistant::main.get();
    BoardManager* board = BoardManager::main.get();
    if (!catalogue || !board || !board->slotGroup) return nullptr;
    engine::GameObject* go = catalogue->GetItem("Lightning", board->slotGroup->transform());
    Lightning* bolt = go ? go->GetComponent<Lightning>() : nullptr;
    if (!bolt) return nullptr;
    engine::Vector3 local = go->transform()->localPosition();
    local.z = -1;
    go->transform()->SetLocalPosition(local);
    bolt->bend = bend;
    bolt->start = start;
    bolt->end = end;
    bolt->color = color;
    return bolt;
}

void Lightning::Start() {
    line = GetComponent<engine::LineRenderer>();
    // One offset per inner point; with the two ends that makes bend + 2 positions, so changing
    // bend after this would break the indexing in Update.
    bendPoint.assign(static_cast<std::size_t>(bend > 0 ? bend : 0), engine::Vector3::zero());
    if (engine::LineRenderer* l = line.get()) {
        l->SetStartColor(color);
        l->SetEndColor(color);
        l->SetPositionCount(bend + 2);
        l->SetSortingLayerName(sortingLayer);
        l->SetSortingOrder(sortingOrder);
    }
}

void Lightning::Update() {
    engine::Transform* s = start.get();
    engine::Transform* e = end.get();
    if (!s || !e || !s->gameObject()->activeInHierarchy() || !e->gameObject()->activeInHierarchy()) {
        Remove();
        return;
    }
    if (!destroing) {
        a = s->position();
        b = e->position();
    }
    distance = engine::Vector3::Distance(a, b);
    // At the default frequency of 20 the offsets change at most every 0.05 s, each axis by up to a
    // tenth of the distance: 200 units give -20 to 20.
    if (engine::Time::time() > lastTime + 1.0f / frequency) {
        lastTime = engine::Time::time();
        for (engine::Vector3& p : bendPoint)
            p = {distance * (2 * engine::Random::value() - 1) * 0.1f,
                 distance * (2 * engine::Random::value() - 1) * 0.1f, 0};
    }
    engine::LineRenderer* l = line.get();
    if (!l) return;
    l->SetPosition(0, a);
    for (int i = 1; i <= bend; ++i) {
        // With 2 bends the inner points sit at 1/3 and 2/3 of the way, before their offsets.
        const float t = engine::Mathf::Clamp01(static_cast<float>(i) / static_cast<float>(bend + 1));
        l->SetPosition(i, a + (b - a) * t + bendPoint[static_cast<std::size_t>(i - 1)]);
    }
    l->SetPosition(bend + 1, b);
}

void Lightning::Remove() {
    // Update calls this every frame once an end is gone; the flag keeps a second fade from
    // starting.
    if (destroing) return;
    destroing = true;
    StartRoutine(FadeOut());
}

engine::Routine Lightning::FadeOut() {
    // A clip already running is let finish before the fade; without an Animation the object goes
    // at once.
    if (auto* animation = GetComponent<engine::Animation>()) {
        while (animation->isPlaying()) co_await engine::NextFrame{};
        if (animation->Play("LightningFadeOut"))
            while (animation->isPlaying()) co_await engine::NextFrame{};
    }
    engine::Object::Destroy(gameObject());
}
