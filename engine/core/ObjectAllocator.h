#pragma once
// The memory of engine objects (game objects and their components): blocks of a few sizes, kept
// on a free list per size when an object dies and handed to the next object of that size, so that
// a board built or torn down at once costs a list operation per object instead of a trip through
// the general heap. Blocks are never given back: the lists hold at most what the busiest moment
// held. Each thread keeps its own lists (a block freed on another thread joins that thread's list).
// Under the address sanitizer every object comes from the general heap, so that its checks see
// each object's own memory.
#include <cstddef>

namespace engine {

class ObjectAllocator {
public:
    static void* Allocate(std::size_t size);
    static void Release(void* block, std::size_t size);
};

}  // namespace engine
