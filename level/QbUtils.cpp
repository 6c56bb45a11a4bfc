/*
 * Holds the code behind the shared helpers, which keep no state between calls beyond constant
 * tables; the two routines carry theirs in local variables from frame to frame. The time
 * conversions all measure from the same Epoch in ticks of 100 nanoseconds. Text lookups answer
 * with an empty result when the resource or the JSON object is not there, so callers get no
 * separate failure signal.
 */
#include "level/QbUtils.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/io/Json.h"
#include "engine/io/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "frame/StringUtil.h"

const std::array<Side, 8> QbUtils::allSides = {Side::Top,     Side::Bottom,   Side::Right,       Side::Left,
                                               Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
const std::array<Side, 4> QbUtils::straightSides = {Side::Top, Side::Bottom, Side::Right, Side::Left};
const std::array<Side, 4> QbUtils::slantedSides = {Side::TopLeft, Side::TopRight, Side::BottomRight, Side::BottomLeft};
const engine::DateTime QbUtils::Epoch(1970, 1, 1, 0, 0, 0, engine::DateTimeKind::Utc);

bool QbUtils::IsDiagonalSide(Side side) {
    return side == Side::TopRight || side == Side::TopLeft || side == Side::BottomRight || side == Side::BottomLeft;
}

engine::Routine QbUtils::WaitFor(std::function<bool()> condition, float delay) {
    float held = 0.0f;
    for (;;) {
        // Tested before the new reading and with a strict comparison: at 0.25 s a frame and a
        // delay of 1, the fourth reading brings held to exactly 1.0, which is not enough, and the
        // fifth lets the next frame end the wait.
        if (held > delay) co_return;
        // An empty condition counts as not holding, so held stays at 0.
        if (condition && condition())
            held += engine::Time::unscaledDeltaTime();
        else
            held = 0.0f;
        co_await engine::NextFrame{};
    }
}

engine::Vector3 QbUtils::Bezier(float t, engine::Vector3 startPos, engine::Vector3 pointPos,
                                engine::Vector3 TargetPos) {
    t = engine::Mathf::Clamp01(t);
    // Two points slide along the two legs and the result slides between them. On one axis with
    // start 0, control 1, target 0 and t 0.5, a and b are both 0.5 and so is the result: the curve
    // bends toward the control point without reaching it.
    const engine::Vector3 a = startPos + (pointPos - startPos) * t;
    const engine::Vector3 b = pointPos + (TargetPos - pointPos) * t;
    return a + (b - a) * t;
}

engine::Routine QbUtils::LookAtTarget(engine::Ref<engine::Transform> objThrowItem, float throwFlyingTime) {
    if (!objThrowItem) co_return;
    float elapsed = 0.0f;
    engine::Vector3 previous = objThrowItem->position();
    // A flight time of 0 or less ends here without any turn.
    if (!(elapsed < throwFlyingTime)) co_return;
    co_await engine::NextFrame{};
    // Tested again after each wait, because the object may be destroyed in mid-flight.
    while (objThrowItem) {
        const float dt = engine::Time::deltaTime();
        elapsed += dt;
        // A frame without time says nothing about the direction of motion.
        if (dt > 0.0f) {
            const engine::Vector3 current = objThrowItem->position();
            const engine::Vector3 velocity = (current - previous) / dt;
            // The point one second ahead, in the object's own axes. Straight ahead is (0, y) and
            // gives angle 0; motion along its right axis is (x, 0), gives 90 degrees and turns it
            // by -90. An object that did not move gives (0, 0), hence no turn.
            const engine::Vector3 local = objThrowItem->InverseTransformPoint(current + velocity);
            objThrowItem->Rotate(-std::atan2(local.x, local.y) * 57.29578f);
            previous = current;
        }
        if (!(elapsed < throwFlyingTime)) co_return;
        co_await engine::NextFrame{};
    }
}

std::string QbUtils::GetCurrencyNumberString(int number) {
    return StringUtil::Format(strCurrencyHeader, {number});
}
std::string QbUtils::GetCurrencyNumberString(unsigned int number) {
    return StringUtil::Format(strCurrencyHeader, {number});
}
std::string QbUtils::GetCurrencyNumberString(double number) {
    return StringUtil::Format(strCurrencyHeader, {number});
}

std::string QbUtils::GetTimeFormat(int time) {
    if (time < 3600) return StringUtil::Format("{0:00}:{1:00}", {time / 60, time % 60});
    // The larger units wrap: 3725 seconds are 1 hour, 62 % 60 = 2 minutes and 5 seconds, so
    // "01:02:05". From 86400 on, the hours wrap at 24 as well.
    if (time < 86400) return StringUtil::Format("{0:00}:{1:00}:{2:00}", {time / 3600, time / 60 % 60, time % 60});
    return StringUtil::Format("{0}d:{1:00}:{2:00}:{3:00}", {time / 86400, time / 3600 % 24, time / 60 % 60, time % 60});
}

std::int64_t QbUtils::ConvertToTimestamp(const engine::DateTime& value) {
    // Integer division drops the fraction toward zero, so half a second before the epoch gives 0,
    // not -1.
    return (value.Ticks() - Epoch.Ticks()) / 10'000'000;
}

double QbUtils::ConvertToTimestampDouble(const engine::DateTime& value) {
    return static_cast<double>(value.Ticks() - Epoch.Ticks()) / 1e7;
}

engine::DateTime QbUtils::UnixTimeStampToDateTime(double unixTimeStamp) {
    // Rounded to the nearest tick, since a decimal fraction held in a double may fall just below
    // the tick it stands for.
    return Epoch.AddTicks(static_cast<std::int64_t>(std::llround(unixTimeStamp * 1e7)));
}

std::string QbUtils::GetResourcesStringFile(const std::string& fileName) {
    return engine::Resources::LoadText(fileName).value_or(std::string());
}

std::map<std::string, std::optional<std::string>> QbUtils::JsonToDict(const std::string& strInputJson) {
    std::map<std::string, std::optional<std::string>> members;
    const auto parsed = engine::json::Parse(strInputJson);
    if (!parsed || !parsed->is_object()) return members;
    for (const auto& [key, value] : parsed->items()) {
        if (value.is_null())
            members[key] = std::nullopt;
        else if (value.is_string())
            members[key] = value.get<std::string>();
        else
            members[key] = engine::json::Dump(value);
    }
    return members;
}

void QbUtils::EnableAllSpriteRenderer(engine::GameObject* obj) {
    if (!obj) return;
    for (engine::SpriteRenderer* renderer : obj->GetComponentsInChildren<engine::SpriteRenderer>(true))
        renderer->SetEnabled(true);
}

namespace {
// Width and height of each footprint, in the order of RescueGingerManSize.
constexpr std::array<std::pair<int, int>, 9> kRescueFootprints{
    {{0, 0}, {1, 2}, {2, 1}, {2, 4}, {4, 2}, {3, 6}, {6, 3}, {4, 8}, {8, 4}}};

std::pair<int, int> RescueFootprint(RescueGingerManSize size) {
    // The unsigned cast turns a negative value into a huge one, so the single upper bound test
    // covers both ends.
    const auto i = static_cast<std::size_t>(size);
    return i < kRescueFootprints.size() ? kRescueFootprints[i] : std::pair<int, int>{0, 0};
}
}  // namespace

int QbUtils::GetRescueGingerManSizeWidth(RescueGingerManSize size) {
    return RescueFootprint(size).first;
}

int QbUtils::GetRescueGingerManSizeHeight(RescueGingerManSize size) {
    return RescueFootprint(size).second;
}

void QbUtils::DisableAllSpriteRenderer(engine::GameObject* obj) {
    if (!obj) return;
    // Renderers under inactive children keep their state here, while EnableAllSpriteRenderer
    // switches those on too, so the pair does not restore an earlier mix.
    for (engine::SpriteRenderer* renderer : obj->GetComponentsInChildren<engine::SpriteRenderer>(false))
        renderer->SetEnabled(false);
}
