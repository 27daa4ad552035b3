#include "engine/base/slabs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace test {
namespace {

using engine::CoroutineFrames;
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

#ifdef CASTELLAN_PLAIN_SLABS
// Under AddressSanitizer every frame comes from the heap and goes back to it: each holds all of its bytes, also those
// of the largest size kept on shelves elsewhere and beyond it, and none is kept, which the sanitizer's leak check sees.
TEST(CoroutineFrames, UnderTheSanitizersEachFrameIsTheHeapsOwnAndHoldsAllItsBytes) {
  constexpr size_t kSizes[] = {1, CoroutineFrames::kStep + 36, CoroutineFrames::kLargest,
                               CoroutineFrames::kLargest + 1};
  std::vector<void*> frames;
  for (const size_t size : kSizes) {
    frames.push_back(CoroutineFrames::Take(size));
    std::memset(frames.back(), 0x5a, size);
  }
  for (size_t i = 0; i < frames.size(); ++i) {
    const auto* bytes = static_cast<const unsigned char*>(frames[i]);
    EXPECT_EQ(std::count(bytes, bytes + kSizes[i], 0x5a), static_cast<ptrdiff_t>(kSizes[i]));
    CoroutineFrames::Give(frames[i], kSizes[i]);
  }
}
#else
TEST(CoroutineFrames, AnEndedFrameIsTakenAgainOnItsThreadByTheNextOfItsSizeLastKeptFirst) {
  constexpr size_t kStep = CoroutineFrames::kStep;
  void* small = CoroutineFrames::Take(kStep + 36);
  void* full = CoroutineFrames::Take(2 * kStep);
  CoroutineFrames::Give(small, kStep + 36);
  CoroutineFrames::Give(full, 2 * kStep);
  EXPECT_EQ(CoroutineFrames::Take(kStep + 1), full);
  EXPECT_EQ(CoroutineFrames::Take(2 * kStep), small);
  void* larger = CoroutineFrames::Take(2 * kStep + 1);
  CoroutineFrames::Give(larger, 2 * kStep + 1);

  CoroutineFrames::Give(small, 2 * kStep);
  std::thread([&] {
    void* its_own = CoroutineFrames::Take(2 * kStep);
    EXPECT_NE(its_own, small);
    CoroutineFrames::Give(its_own, 2 * kStep);
  }).join();
  EXPECT_EQ(CoroutineFrames::Take(2 * kStep), small);  // the next step's frames have a shelf of their own
  EXPECT_EQ(CoroutineFrames::Take(2 * kStep + 1), larger);

  CoroutineFrames::Give(small, 2 * kStep);
  CoroutineFrames::Give(full, 2 * kStep);
  CoroutineFrames::Give(larger, 2 * kStep + 1);
}
#endif

}  // namespace
}  // namespace test
