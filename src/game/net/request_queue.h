#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "game/net/frame_handlers.h"
#include "game/net/request_handler.h"

namespace game {

// The requests that wait, and the one that is in flight.
class RequestQueue : public IProtoMessageHandler {
 public:
  void Add(Shared<IHandler> handler, bool need_mask, bool immediately);
  // Once a frame while connected: starts the next request, or resends or gives up the one in flight.
  void Update(USocketClient& client);
  // Whatever Response frame comes next answers the request in flight, unless it is owed to an earlier one.
  void DoHandle(Response response) override;
  // For a new connection: immediate requests are dropped, and a normal one in flight is the next to go.
  void CancelPending();

  bool HasRequestInFlight() const { return current_.has_value(); }
  bool IsEmpty() const { return !current_ && im_queue_.empty() && request_queue_.empty(); }
  // The type of the last request queued or reply handled, and the seconds that the reply took.
  const std::string& LastMessage() const { return message_; }
  float LastCostTime() const { return last_cost_time_; }

 private:
  // Answers that may still come for a request that is done, because it was sent more than once.
  struct Surplus {
    const MessageType* type;
    int32_t seq_index;
    int count;
    bool answered;  // false for a request that was given up unanswered
  };

  void Send(USocketClient& client);
  RequestHandler FinishCurrent(int answers_received);
  bool TakeSurplus(const Response& response);

  std::deque<RequestHandler> request_queue_;
  std::deque<RequestHandler> im_queue_;
  std::optional<RequestHandler> current_;
  int sends_on_this_connection_ = 0;
  std::vector<Surplus> surplus_;
  int32_t next_seq_index_ = 0;
  std::string message_;
  float last_cost_time_ = 0;
};

}  // namespace game
