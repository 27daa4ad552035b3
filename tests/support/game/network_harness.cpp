/*
 * Logs an account in by a direct request and keeps its session key only if the reply is good.
 */
#include "support/game/network_harness.h"

#include "game/net/call.h"

namespace test {

void NetworkHarness::LogInAs(std::string account) {
  ConnectToServer();
  const auto login = game::Call(LoginRequest(std::move(account)));
  FinishRequests();
  ASSERT_TRUE(game::IsOk(login->Responset.code()));
  session_key = login->Responset.session();
}

}  // namespace test
