/*
 * Small scene components that act from Start or poll the number keys in Update, using objects
 * assigned in the scene.
 */
#include "frame/kit/SceneTestComponents.h"

#include "engine/input/Input.h"
#include "frame/SoundSFX.h"
#include "frame/kit/Log.h"

namespace Pellora {

void CheckMissingAudio::Start() {
    SoundSFX::dicString();
    SoundSFX::CheckMissingAudioFile();
}

void CheckPoolData::Start() {
    Log::Info("Start Check");
    Log::Info("End Check");
}

void TestAnimator::Update() {
    using engine::Input;
    using engine::KeyCode;
    // References are resolved at each key press, so animators that are empty at that moment are
    // skipped.
    auto each = [this](auto action) {
        for (const auto& animator : animators)
            if (engine::Animator* a = animator.get()) action(*a);
    };
    // The tests are independent, so keys pressed in the same frame all act in this order: 2 and 4
    // together leave "isHint" false.
    if (Input::GetKeyDown(KeyCode::Alpha1)) each([](engine::Animator& a) { a.SetTrigger("setClick"); });
    if (Input::GetKeyDown(KeyCode::Alpha2)) each([](engine::Animator& a) { a.SetBool("isHint", true); });
    if (Input::GetKeyDown(KeyCode::Alpha3)) each([](engine::Animator& a) { a.SetTrigger("setBounce"); });
    if (Input::GetKeyDown(KeyCode::Alpha4)) each([](engine::Animator& a) { a.SetBool("isHint", false); });
    if (Input::GetKeyDown(KeyCode::Alpha5)) each([](engine::Animator& a) { a.Play("Idle"); });
}

void TestPerformance::Update() {
    engine::Text* text = label.get();
    // Without a label the keys are not read. If both are pressed in one frame, the second font
    // stays.
    if (!text) return;
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) text->SetFont(firstFont);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) text->SetFont(secondFont);
}

}  // namespace Pellora
