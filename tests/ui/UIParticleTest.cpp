// Particle systems drawn as elements of a canvas.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiFixture.h"
#include "ui/UIParticle.h"

using namespace engine;

namespace {

class UIParticleTest : public testing_support::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        GameObject::Create("Camera")->AddComponent<Camera>()->SetBackgroundColor(Color::black());
        canvas = MakeCanvas("Canvas");
    }
    void TearDown() override {
        // The time scale is global and the test sets it to 0, so it is restored here even if the
        // test ends early.
        Time::SetTimeScale(1);
        UiFixture::TearDown();
    }
    Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(UIParticleTest, ParticlesInACanvasRunOnRealTimeDrawInTheCanvasOrderAndRestWhenHidden) {
    RectTransform* rt = MakeRect("Sparks", canvas->transform(), 100, 100, 10, 10);
    auto* particles = rt->gameObject()->AddComponent<ParticleSystem>();
    particles->SetShapeType(ParticleSystem::ShapeType::Point);
    // No speed and a point shape keep the particles stacked on one spot, so the cover placed later
    // can hide them completely.
    particles->SetStartSpeed(0);
    particles->SetStartSize(30);
    // Ten seconds outlast the stepped frames, so particles that vanish later do so because of
    // hiding, not age.
    particles->SetStartLifetime(10);
    particles->SetStartColor(Color(1, 1, 0, 1));
    particles->SetRateOverTime(20);
    auto* ui = rt->gameObject()->AddComponent<UIParticle>();
    EXPECT_EQ(ui->particleSystem(), particles);
    // The test never sets this, so it shows that adding the UIParticle switched the system to real
    // time.
    EXPECT_TRUE(particles->useUnscaledTime());

    Time::SetTimeScale(0);
    Step(10);
    Time::SetTimeScale(1);
    ASSERT_GT(particles->particleCount(), 0) << "a paused game leaves the interface's particles running";
    RenderSystem::Get().RenderFrame();
    auto yellowPixels = [] {
        const SoftwareRenderer& fb = RenderSystem::Get().framebuffer();
        int count = 0;
        for (int y = 0; y < fb.height(); ++y)
            for (int x = 0; x < fb.width(); ++x) {
                const Color c = fb.GetPixel(x, y);
                // Yellow needs both red and green with little blue, so neither the black
                // background nor the blue cover is counted.
                if (c.r > 0.5f && c.g > 0.5f && c.b < 0.3f) ++count;
            }
        return count;
    };
    // A single particle of size 30 covers far more than 100 pixels, so the limit leaves room for
    // soft edges.
    EXPECT_GT(yellowPixels(), 100);

    // A later element of the canvas covers them, as it covers any element before it.
    MakeImage("Cover", canvas->transform(), 50, 50, 110, 110, Color(0, 0, 1, 1));
    Step();
    RenderSystem::Get().RenderFrame();
    EXPECT_EQ(yellowPixels(), 0);

    // Hidden: nothing left, nothing made while it stays hidden.
    rt->gameObject()->SetActive(false);
    Step(10);
    EXPECT_EQ(particles->particleCount(), 0);
    // Showing the object again must restart emission without any call to the particle system.
    rt->gameObject()->SetActive(true);
    Step(10);
    EXPECT_GT(particles->particleCount(), 0);
}
