/*
 * Both functions branch on the kind tag, which decides which stored field holds the value; the
 * remaining fields keep their defaults.
 */
#include "services/AppEventValue.h"

#include "engine/io/Format.h"

std::string AppEventValue::ToText() const {
    switch (kind_) {
        case Kind::Int:
            return std::to_string(int_);
        case Kind::Float:
            return engine::Format("{0}", float_);
        case Kind::Bool:
            return int_ != 0 ? "True" : "False";
        case Kind::Enum:
            // The name pointer is null for a number without an enumerator, and the decimal number
            // is sent instead.
            return enumName_ ? *enumName_ : std::to_string(int_);
        case Kind::Text:
            return text_;
    }
    return {};
}

bool AppEventValue::operator==(const AppEventValue& other) const {
    // Int 1 and Bool true both hold 1 in int_, yet differ by kind and so compare unequal.
    if (kind_ != other.kind_) return false;
    switch (kind_) {
        case Kind::Float:
            return float_ == other.float_;
        case Kind::Text:
            return text_ == other.text_;
        default:
            return int_ == other.int_;
    }
}
