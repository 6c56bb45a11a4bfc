#pragma once
// The shared toolbox: side tables, the held-condition wait, curves, shuffles, number,
// time and text helpers.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/io/DateTime.h"
#include "level/RescueGingerManSize.h"
#include "level/Side.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class QbUtils {
public:
    // Neighbour loops follow these orders (TopLeft before TopRight in allSides).
    static const std::array<Side, 8> allSides;
    static const std::array<Side, 4> straightSides;
    static const std::array<Side, 4> slantedSides;
    static constexpr const char* strCurrencyHeader = "{0:#,0}";
    static const engine::DateTime Epoch;

    // Looked up in a table, inline: neighbour loops ask these for every cell.
    static Side MirrorSide(Side side) { return Row(side).mirror; }
    static int SideOffsetX(Side side) { return Row(side).dx; }
    static int SideOffsetY(Side side) { return Row(side).dy; }
    static Side SideHorizontal(Side side) { return Row(side).horizontal; }
    static Side SideVertical(Side side) { return Row(side).vertical; }
    static bool IsDiagonalSide(Side side);

    // Ends once condition has held, frame after frame without a break, for more than delay
    // seconds of unscaled time. The first reading is taken when the routine starts; it ends
    // one frame later at the earliest.
    static engine::Routine WaitFor(std::function<bool()> condition, float delay);

    // The point of the quadratic curve through start, control point and target; t clamped to 0..1.
    static engine::Vector3 Bezier(float t, engine::Vector3 startPos, engine::Vector3 pointPos,
                                  engine::Vector3 TargetPos);

    // Every sprite renderer of the object and its children on, inactive children included.
    static void EnableAllSpriteRenderer(engine::GameObject* obj);
    // Every sprite renderer of the object and its active children off.
    static void DisableAllSpriteRenderer(engine::GameObject* obj);
    // The footprint of a rescue figure in cells; 0 for Null.
    static int GetRescueGingerManSizeWidth(RescueGingerManSize size);
    static int GetRescueGingerManSizeHeight(RescueGingerManSize size);
    // Turns a flying object about z so that its up axis follows its motion, for the flight time.
    static engine::Routine LookAtTarget(engine::Ref<engine::Transform> objThrowItem, float throwFlyingTime);

    // Fisher-Yates from the end, drawing from the game's one seeded generator.
    template <typename T>
    static void Shuffle(std::vector<T>* list) {
        if (!list) return;
        for (int n = static_cast<int>(list->size()); n > 1; --n) {
            const int k = engine::Random::Range(0, n);
            std::swap((*list)[static_cast<std::size_t>(k)], (*list)[static_cast<std::size_t>(n - 1)]);
        }
    }
    template <typename T>
    static void Shuffle(std::vector<T>& list) {
        Shuffle(&list);
    }

    static std::string GetCurrencyNumberString(int number);
    static std::string GetCurrencyNumberString(unsigned int number);
    static std::string GetCurrencyNumberString(double number);
    // Seconds as "mm:ss", "hh:mm:ss" or "{d}d:hh:mm:ss".
    static std::string GetTimeFormat(int time);

    // Whole seconds from the epoch to value, as written (no time-zone conversion), in 64 bits.
    static std::int64_t ConvertToTimestamp(const engine::DateTime& value);
    static double ConvertToTimestampDouble(const engine::DateTime& value);
    static engine::DateTime UnixTimeStampToDateTime(double unixTimeStamp);

    // The built-in text resource at path, or the empty text.
    static std::string GetResourcesStringFile(const std::string& fileName);

    // The members of a JSON object: texts as they are, numbers and booleans as written,
    // nested values as their JSON text, null as nullopt. Not an object: empty.
    static std::map<std::string, std::optional<std::string>> JsonToDict(const std::string& strInputJson);

private:
    struct SideRow {
        Side mirror;
        int dx, dy;
        Side horizontal, vertical;
    };
    // Indexed by the Side value; row 0 is Null.
    static constexpr SideRow kSides[] = {
        {Side::Null, 0, 0, Side::Null, Side::Null},          // Null
        {Side::Bottom, 0, 1, Side::Null, Side::Top},         // Top
        {Side::Top, 0, -1, Side::Null, Side::Bottom},        // Bottom
        {Side::Left, 1, 0, Side::Right, Side::Null},         // Right
        {Side::Right, -1, 0, Side::Left, Side::Null},        // Left
        {Side::BottomLeft, 1, 1, Side::Right, Side::Top},    // TopRight
        {Side::BottomRight, -1, 1, Side::Left, Side::Top},   // TopLeft
        {Side::TopLeft, 1, -1, Side::Right, Side::Bottom},   // BottomRight
        {Side::TopRight, -1, -1, Side::Left, Side::Bottom},  // BottomLeft
    };
    static constexpr const SideRow& Row(Side side) {
        const int v = static_cast<int>(side);
        return kSides[(v >= 1 && v <= 8) ? v : 0];
    }
};
