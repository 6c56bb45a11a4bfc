/*
 * A linear scan over the insertion-ordered pairs serves both writing and lookup, so a key occurs
 * at most once and replacing a value leaves its pair in place.
 */
#include "services/AppEventParams.h"

void AppEventParams::Set(std::string_view key, AppEventValue value) {
    for (Entry& entry : entries_)
        if (entry.key == key) {
            entry.value = std::move(value);
            return;
        }
    entries_.push_back(Entry{key, std::move(value)});
}

const AppEventValue* AppEventParams::Find(std::string_view key) const {
    for (const Entry& entry : entries_)
        if (entry.key == key) return &entry.value;
    return nullptr;
}
