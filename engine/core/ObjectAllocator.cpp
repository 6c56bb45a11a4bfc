/*
 * Serves small blocks from per-thread free lists, one for each 16-byte size step up to 1024. An
 * empty list is refilled by carving a chunk of 32 blocks; larger requests go to the general heap.
 */
#include "engine/core/ObjectAllocator.h"

#include <array>
#include <new>

namespace engine {
namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooled = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kPooled = false;
#else
constexpr bool kPooled = true;
#endif
#else
constexpr bool kPooled = true;
#endif

constexpr std::size_t kGrain = 16;
constexpr std::size_t kLargest = 1024;
constexpr std::size_t kClasses = kLargest / kGrain;
constexpr std::size_t kBlocksPerChunk = 32;

// The link is stored in the free block itself, so the lists need no memory of their own.
struct FreeBlock {
    FreeBlock* next;
};

// Trivially destructible, so that objects still alive at exit (and their destructors) can use
// the lists after the thread's other locals are gone; the chunks are never freed.
struct Lists {
    std::array<FreeBlock*, kClasses> free;
};

Lists& ThreadLists() {
    thread_local Lists lists{};
    return lists;
}

// Rounds up to whole grains, counted from 0: 1 to 16 bytes give 0, 17 gives 1, 1024 gives 63. Size
// 0 would wrap around, so callers exclude it first.
std::size_t ClassOf(std::size_t size) {
    return (size + kGrain - 1) / kGrain - 1;
}

}  // namespace

void* ObjectAllocator::Allocate(std::size_t size) {
    if (!kPooled || size == 0 || size > kLargest) return ::operator new(size);
    Lists& lists = ThreadLists();
    const std::size_t c = ClassOf(size);
    FreeBlock* block = lists.free[c];
    if (!block) {
        const std::size_t blockSize = (c + 1) * kGrain;
        auto* chunk = static_cast<char*>(::operator new(blockSize* kBlocksPerChunk));
        // Carving from the back leaves the lowest address at the head, so a fresh chunk is handed
        // out in ascending order.
        for (std::size_t i = kBlocksPerChunk; i-- > 0;) {
            auto* carved = reinterpret_cast<FreeBlock*>(chunk + i * blockSize);
            carved->next = lists.free[c];
            lists.free[c] = carved;
        }
        block = lists.free[c];
    }
    lists.free[c] = block->next;
    return block;
}

void ObjectAllocator::Release(void* block, std::size_t size) {
    if (!block) return;
    // Must mirror the test in Allocate, and size must be the one allocated, or the block would end
    // up in the wrong list or heap.
    if (!kPooled || size == 0 || size > kLargest) {
        ::operator delete(block);
        return;
    }
    Lists& lists = ThreadLists();
    const std::size_t c = ClassOf(size);
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = lists.free[c];
    lists.free[c] = freed;
}

}  // namespace engine
