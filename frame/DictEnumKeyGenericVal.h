#pragma once
// A dictionary keyed by an enumeration's integer value. Filled once by its owner's static
// initialiser and only read afterwards.
#include <type_traits>
#include <unordered_map>

template <typename T>
class DictEnumKeyGenericVal {
public:
    template <typename E>
    static constexpr int Key(E e) {
        if constexpr (std::is_enum_v<E>)
            return static_cast<int>(e);
        else
            return e;
    }

    template <typename E>
    void Add(E key, T value) {
        map_[Key(key)] = std::move(value);
    }

    template <typename E>
    bool ContainsKey(E key) const {
        return map_.count(Key(key)) > 0;
    }

    // The value under the key; callers test ContainsKey first where a key may be missing
    // (a missing key gives a default value here rather than failing).
    template <typename E>
    const T& Get(E key) const {
        static const T empty{};
        auto it = map_.find(Key(key));
        return it == map_.end() ? empty : it->second;
    }

    template <typename E>
    const T* TryGet(E key) const {
        auto it = map_.find(Key(key));
        return it == map_.end() ? nullptr : &it->second;
    }

    std::size_t Count() const { return map_.size(); }
    auto begin() const { return map_.begin(); }
    auto end() const { return map_.end(); }

private:
    std::unordered_map<int, T> map_;
};
