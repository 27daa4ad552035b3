#include <gmock/gmock.h>

#include "engine/base/global.h"

namespace {

// Lets no test see what an earlier one of the same process left behind.
class GlobalsCleaner : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { engine::DestroyGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new GlobalsCleaner);
  return RUN_ALL_TESTS();
}
