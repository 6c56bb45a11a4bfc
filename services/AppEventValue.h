#pragma once
// One value of an analytics event: a 32-bit integer, a 32-bit float, a text, a boolean or an
// enumeration value (kept as its number and its name, so that no text is made for it).
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "engine/core/EnumNames.h"

class AppEventValue {
public:
    enum class Kind : std::uint8_t { Int, Float, Text, Bool, Enum };

    AppEventValue() = default;
    AppEventValue(int value) : kind_(Kind::Int), int_(value) {}
    AppEventValue(float value) : kind_(Kind::Float), float_(value) {}
    AppEventValue(bool value) : kind_(Kind::Bool), int_(value ? 1 : 0) {}
    AppEventValue(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
    AppEventValue(std::string_view value) : kind_(Kind::Text), text_(value) {}
    AppEventValue(const char* value) : kind_(Kind::Text), text_(value) {}
    template <typename E>
    requires std::is_enum_v<E> AppEventValue(E value)
        : kind_(Kind::Enum),
          int_(static_cast<int>(value)),
          enumName_(EnumInfoOf(E{}).FindName(static_cast<std::int64_t>(value))) {}

    Kind kind() const { return kind_; }
    // The number of an integer, boolean (1 or 0) or enumeration value; 0 for the others.
    int AsInt() const { return kind_ == Kind::Int || kind_ == Kind::Bool || kind_ == Kind::Enum ? int_ : 0; }
    float AsFloat() const { return kind_ == Kind::Float ? float_ : 0.0f; }
    bool AsBool() const { return kind_ == Kind::Bool && int_ != 0; }
    // The text of a text value; empty for the others.
    const std::string& AsText() const { return text_; }

    // The value as the app-analytics service takes it: decimal digits, "True"/"False", the
    // enumeration value's name (its number when it has none), the text itself.
    std::string ToText() const;

    bool operator==(const AppEventValue& other) const;

private:
    Kind kind_ = Kind::Int;
    int int_ = 0;
    float float_ = 0.0f;
    std::string text_;
    const std::string* enumName_ = nullptr;
};
