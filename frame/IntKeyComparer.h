/*
 * Gives integer and byte keys equality and a hash, with no data of their own.
 */
#pragma once
#include <cstdint>

#include "frame/Singleton.h"

// Equality of 32-bit integer keys (the comparer of DictEnumKeyGenericVal).
class IntKeyComparer : public Singleton<IntKeyComparer> {
public:
    bool Equals(int x, int y) const { return x == y; }
    int GetHashCode(int obj) const { return obj; }
};

class ByteKeyComparer : public Singleton<ByteKeyComparer> {
public:
    bool Equals(std::uint8_t x, std::uint8_t y) const { return x == y; }
    // The byte widens to int, so hashes run from 0 to 255.
    int GetHashCode(std::uint8_t obj) const { return obj; }
};
