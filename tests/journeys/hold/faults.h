// What the journeys of faults share: the errors that the game logs while it meets the server's faults, which they
// gather instead of failing on them, the exceptions that the frame loop catches, which fail them, and the check that
// the game is playable again once the faults end.
#pragma once

#include <gmock/gmock.h>

#include <set>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "game/net/request_handler.h"
#include "game/ui/uui_manager.h"
#include "support/server/test_server.h"

namespace test {

template <class Journey>
class MeetsFaults : public Journey {
 protected:
  using Fault = TestServer::Fault;
  static constexpr double kSettleSeconds = 30;

  // Whether what the server answers under the fault is true, so that the store must end as the server has it.
  static bool IsAnsweredTruly(Fault fault) { return fault != Fault::kEmptyReply && fault != Fault::kUnknownIds; }

  // Until the client has stopped waiting for what it sent, and has sent it again. Only the clock is waited on, so the
  // time passes in long frames.
  void WaitOutTheClient() { this->StepSeconds(game::RequestHandler::TIME_OUT + 1, this->kLongFrameTime); }

  void GatherErrors() {
    for (const std::string& error : this->log.TakeErrors()) errors_.insert(error);
  }

  // The server answers truly again and lets go of what it held, and input comes free, with no exception caught.
  void ExpectPlayableOnceTheFaultsEnd() {
    this->server.FaultFirstOfEachType(Fault::kNone);
    this->server.Release();
    this->Release();
    EXPECT_TRUE(this->StepUntil([] { return !game::UUIManager::S().IsInputBlocked(); }, kSettleSeconds))
        << "input stays masked";
    GatherErrors();
    EXPECT_THAT(exceptions_, testing::IsEmpty());
  }

  std::set<std::string> errors_;
  std::vector<std::string> exceptions_;

 private:
  engine::LogListener exception_listener_{[this](engine::LogLevel level, std::string_view message) {
                                            if (level == engine::LogLevel::kException)
                                              exceptions_.emplace_back(message);
                                          },
                                          engine::LogListener::Muted::kHear};
};

}  // namespace test
