#include <gmock/gmock.h>

#include "engine/base/global.h"

namespace {

// Lets no test see what an earlier one of the same process left behind.
class GlobalsCleaner : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { engine::DestroyGlobals(); }
};

}  // namespace

#if __has_feature(address_sanitizer)
// Libraries stay loaded: what the graphics driver keeps in its globals would count as leaked once it was unloaded.
extern "C" int dlclose(void*) noexcept { return 0; }
#endif

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new GlobalsCleaner);
  return RUN_ALL_TESTS();
}
