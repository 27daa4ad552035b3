#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/base/global.h"

namespace {

// Lets no test see what an earlier one of the same process left behind.
class GlobalsCleaner : public testing::EmptyTestEventListener {
  void OnTestEnd(const testing::TestInfo&) override { engine::DestroyGlobals(); }
};

}  // namespace

int main(int argc, char** argv) {
  // The tests draw and play without a window or a listener, and so need no session bus. Where none is set, SDL would
  // have D-Bus look for one through the X display, and the sanitizer finds what that search leaks.
  setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
  testing::InitGoogleMock(&argc, argv);
  testing::UnitTest::GetInstance()->listeners().Append(new GlobalsCleaner);
  return RUN_ALL_TESTS();
}
