#pragma once
// The script state's small blocks (tables, strings, closures: nearly every allocation it
// makes), kept on free lists by size so that most allocations and frees take a few
// instructions instead of a trip through the general allocator. The state always says how
// large a block it gives back was, so the blocks carry no header. Memory taken for blocks
// goes back to the system when the pool ends, with the state.
#include <cstddef>
#include <cstdlib>
#include <vector>

namespace mivella::script {

class SmallBlocks {
 public:
  static constexpr std::size_t kGrain = 16;  // every block aligned as the general allocator's
  static constexpr std::size_t kLargest = 512;

  SmallBlocks() = default;
  SmallBlocks(const SmallBlocks&) = delete;
  SmallBlocks& operator=(const SmallBlocks&) = delete;
  ~SmallBlocks() {
    for (void* chunk : chunks_) std::free(chunk);
  }

  static bool small(std::size_t size) { return size <= kLargest; }
  static bool sameBlock(std::size_t a, std::size_t b) { return classOf(a) == classOf(b); }

  // A block of at least size bytes (size <= kLargest), or null when the system has none.
  void* take(std::size_t size) {
    std::size_t c = classOf(size);
    if (Free* f = free_[c]) {
      free_[c] = f->next;
      return f;
    }
    std::size_t bytes = c * kGrain;
    if (static_cast<std::size_t>(end_ - cursor_) < bytes) {
      char* chunk = static_cast<char*>(std::malloc(kChunk));
      if (!chunk) return nullptr;
      chunks_.push_back(chunk);
      cursor_ = chunk;
      end_ = chunk + kChunk;
    }
    void* block = cursor_;
    cursor_ += bytes;
    return block;
  }

  // Gives back a block that take(size) gave.
  void give(void* block, std::size_t size) {
    std::size_t c = classOf(size);
    Free* f = static_cast<Free*>(block);
    f->next = free_[c];
    free_[c] = f;
  }

 private:
  struct Free {
    Free* next;
  };
  static constexpr std::size_t kChunk = 64 * 1024;
  static std::size_t classOf(std::size_t size) { return size == 0 ? 1 : (size + kGrain - 1) / kGrain; }

  Free* free_[kLargest / kGrain + 1] = {};
  std::vector<void*> chunks_;
  char* cursor_ = nullptr;
  char* end_ = nullptr;
};

}  // namespace mivella::script
