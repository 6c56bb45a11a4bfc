#pragma once
// The parameter dictionary of one analytics event: keys in the order they were first added, a key
// added again keeps its place and takes the new value. Keys are texts that outlive the event (the
// senders' literals and the common parameters' names), so a pair costs no allocation of its own;
// the room for a sender's pairs is taken once.
#include <cstddef>
#include <string_view>
#include <vector>

#include "services/AppEventValue.h"

class AppEventParams {
public:
    struct Entry {
        std::string_view key;
        AppEventValue value;
    };

    AppEventParams() { entries_.reserve(kTypicalSize); }

    // Adds the pair, or replaces the value of a key already present.
    void Set(std::string_view key, AppEventValue value);
    const AppEventValue* Find(std::string_view key) const;
    bool Contains(std::string_view key) const { return Find(key) != nullptr; }
    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const std::vector<Entry>& entries() const { return entries_; }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    // Enough for the largest event of the game.
    static constexpr std::size_t kTypicalSize = 32;
    std::vector<Entry> entries_;
};
