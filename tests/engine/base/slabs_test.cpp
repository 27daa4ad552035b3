#include "engine/base/slabs.h"

#include <gmock/gmock.h>

#include <cstring>
#include <vector>

namespace test {
namespace {

using engine::Slabs;

TEST(Slabs, BlocksLieSideBySideAlignedApartAndThoseGivenBackComeFirst) {
  constexpr size_t kSize = 40, kAlign = 16, kStride = 48, kPerSlab = 4, kBlocks = 10;
  Slabs slabs(kSize, kAlign, kPerSlab);
  std::vector<std::byte*> taken;
  for (size_t i = 0; i < kBlocks; ++i) {
    taken.push_back(static_cast<std::byte*>(slabs.Take()));
    EXPECT_EQ(reinterpret_cast<uintptr_t>(taken.back()) % kAlign, 0u);
    std::memset(taken.back(), static_cast<int>(i), kSize);
  }
  for (size_t i = 0; i < kBlocks; ++i) {
    EXPECT_EQ(std::count(taken[i], taken[i] + kSize, std::byte(i)), kSize) << "block " << i << " was overwritten";
  }
  EXPECT_EQ(taken[1] - taken[0], kStride);
  EXPECT_EQ(taken[kPerSlab + 1] - taken[kPerSlab], kStride);

  slabs.Give(taken[3]);
  slabs.Give(taken[7]);
  EXPECT_EQ(slabs.Take(), taken[7]);
  EXPECT_EQ(slabs.Take(), taken[3]);
}

}  // namespace
}  // namespace test
