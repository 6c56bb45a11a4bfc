#pragma once
// Enumerations that know their value names, since the game logs and sends them
// ("Already loaded scene : Lobby").
//
//   ENGINE_ENUM(SceneType, int, None = -1, FirstLoad = 0, Title, Lobby)
//   engine::EnumName(SceneType::Lobby)        -> "Lobby"
//   engine::EnumParse<SceneType>("Title")      -> SceneType::Title
//
// Inside a class, use ENGINE_NESTED_ENUM. Values are integer literals (decimal or hex,
// optionally negative) or follow the previous value by one.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

class EnumInfo {
public:
    // Parses the enumerator list as written in the declaration.
    explicit EnumInfo(std::string_view declaration);

    // The name of a value; for a value without a name, its number as text.
    std::string Name(std::int64_t value) const;
    // Null name for a value without one.
    const std::string* FindName(std::int64_t value) const;
    std::optional<std::int64_t> Value(std::string_view name) const;
    const std::vector<std::pair<std::string, std::int64_t>>& entries() const { return entries_; }

private:
    std::vector<std::pair<std::string, std::int64_t>> entries_;
};

template <typename E>
std::string EnumName(E value) {
    return EnumInfoOf(E{}).Name(static_cast<std::int64_t>(value));
}

template <typename E>
bool EnumHasName(E value) {
    return EnumInfoOf(E{}).FindName(static_cast<std::int64_t>(value)) != nullptr;
}

template <typename E>
std::optional<E> EnumParse(std::string_view name) {
    if (auto v = EnumInfoOf(E{}).Value(name)) return static_cast<E>(*v);
    return std::nullopt;
}

// Every declared value, in declaration order.
template <typename E>
std::vector<E> EnumValues() {
    std::vector<E> out;
    for (const auto& entry : EnumInfoOf(E{}).entries()) out.push_back(static_cast<E>(entry.second));
    return out;
}

template <typename E>
constexpr auto ToUnderlying(E value) {
    return static_cast<std::underlying_type_t<E>>(value);
}

}  // namespace engine

#define ENGINE_ENUM(Name, Underlying, ...)                  \
    enum class Name : Underlying { __VA_ARGS__ };           \
    inline const ::engine::EnumInfo& EnumInfoOf(Name) {     \
        static const ::engine::EnumInfo info(#__VA_ARGS__); \
        return info;                                        \
    }

#define ENGINE_NESTED_ENUM(Name, Underlying, ...)              \
    enum class Name : Underlying { __VA_ARGS__ };              \
    friend inline const ::engine::EnumInfo& EnumInfoOf(Name) { \
        static const ::engine::EnumInfo info(#__VA_ARGS__);    \
        return info;                                           \
    }
