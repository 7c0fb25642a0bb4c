// The script state's small-block pool: blocks of every size are aligned, never overlap while
// held, and come back for reuse only in their own size.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "script/SmallBlocks.h"
#include "script/State.h"

namespace {

using mivella::script::SmallBlocks;

struct Held {
  unsigned char* at;
  std::size_t size;
  unsigned char mark;
};

TEST(SmallBlocks, BlocksOfEverySizeAreAlignedAndKeepTheirContents) {
  SmallBlocks blocks;
  std::vector<Held> held;
  unsigned char mark = 1;
  // Enough of each size to fill several chunks, given back in part and taken again.
  for (int round = 0; round < 3; ++round) {
    for (std::size_t size = 1; size <= SmallBlocks::kLargest; size += 7) {
      for (int i = 0; i < 40; ++i) {
        auto* p = static_cast<unsigned char*>(blocks.take(size));
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(reinterpret_cast<std::uintptr_t>(p) % SmallBlocks::kGrain, 0u) << size;
        std::memset(p, mark, size);
        held.push_back({p, size, mark});
        mark = static_cast<unsigned char>(mark % 250 + 1);
      }
    }
    for (std::size_t i = 0; i < held.size(); i += 2) blocks.give(held[i].at, held[i].size);
    std::vector<Held> kept;
    for (std::size_t i = 1; i < held.size(); i += 2) kept.push_back(held[i]);
    held = kept;
  }
  for (const Held& h : held)
    for (std::size_t i = 0; i < h.size; ++i)
      ASSERT_EQ(h.at[i], h.mark) << "a block of " << h.size << " was overwritten";
}

TEST(SmallBlocks, AGivenBlockIsTakenAgainOnlyForItsOwnSize) {
  SmallBlocks blocks;
  void* a = blocks.take(40);
  blocks.give(a, 40);
  void* other = blocks.take(100);  // another size: a fresh block
  EXPECT_NE(other, a);
  EXPECT_EQ(blocks.take(33), a);  // 33 and 40 bytes share a block size
  EXPECT_TRUE(SmallBlocks::sameBlock(33, 48));
  EXPECT_FALSE(SmallBlocks::sameBlock(48, 49));
}

// Strings and tables growing across the pool's largest block keep their contents.
TEST(SmallBlocks, ScriptValuesGrowingPastTheLargestBlockKeepTheirContents) {
  mivella::script::State state(mivella::script::Options{});
  state.run(R"(
    t = {}
    for i = 1, 300 do t[i] = i * 3 end
    s = ""
    for i = 1, 200 do s = s .. string.char(65 + i % 26) end
  )");
  EXPECT_EQ(state.run("local sum = 0 for i = 1, 300 do sum = sum + t[i] end return sum").number(0), 135450);
  EXPECT_EQ(state.run("return #s .. s:sub(1, 5) .. s:sub(-3)").text(""), "200BCDEFQRS");
}

}  // namespace
