/*
 * Sends queued requests to the server one at a time and matches the incoming answers with them.
 * Add fills one of two queues; Update moves the front request into current_ and sends it, taking
 * from the immediate queue first. DoHandle drops an answer that is owed to an earlier request, and
 * lets any other one end the request in flight. A request leaves current_ only through
 * FinishCurrent, which notes in surplus_ how many answers may still arrive for it.
 */
#include "game/net/request_queue.h"

#include "game/net/net_log.h"
#include "game/net/wire/message_handle_types.h"

namespace game {

void RequestQueue::Add(Shared<IHandler> handler, bool need_mask, bool immediately) {
  const ProtoMessage& request = handler->RequestMessage();
  message_ = request.GetDescriptor()->name();
  LogTraffic([&] {
    return fmt::format("TrySend:M[{}] <{}> {}", need_mask ? "True" : "False", message_, MessageToLogText(request));
  });
  (immediately ? im_queue_ : request_queue_).emplace_back(std::move(handler), next_seq_index_, need_mask, immediately);
  next_seq_index_ = RequestHandler::SeqIndexAfter(next_seq_index_);
}

void RequestQueue::Update(USocketClient& client) {
  if (current_) {
    // At exactly 20 seconds the request still waits. Beyond that the same frame goes out again
    // until RetryTimes reaches 10, and then the caller gets a failure.
    if (current_->SecondsSinceSend() <= RequestHandler::TIME_OUT) return;
    return current_->RetryTimes() < RequestHandler::MAX_REYTIMES ? Send(client) : FinishCurrent(0).SendFailure();
  }
  std::deque<RequestHandler>& queue = im_queue_.empty() ? request_queue_ : im_queue_;
  if (queue.empty()) return;
  current_ = std::move(queue.front());
  queue.pop_front();
  Send(client);
}

void RequestQueue::Send(USocketClient& client) {
  last_cost_time_ = 0;
  if (Guarded("a request", [&] { client.SendMessage(current_->BeginSend()); })) {
    // Counted only after a send that went through, because FinishCurrent works out from this
    // number how many answers are still due.
    ++sends_on_this_connection_;
  } else {
    FinishCurrent(0).SendFailure();
  }
}

void RequestQueue::DoHandle(Response response) {
  const bool is_surplus = TakeSurplus(response);
  const std::string type_name = response.type ? FullName(response.type) : "an unknown type";
  if (is_surplus) return;
  if (!current_) return Debuger::LogError("Current Request is empty,so no handler for:" + type_name);

  // Answers come in order, so those that are owed to earlier requests never will, unless this one is among them.
  std::erase_if(surplus_, [&](const Surplus& surplus) { return surplus.type != response.type; });
  last_cost_time_ = static_cast<float>(current_->SecondsSinceSend());
  RequestHandler request = FinishCurrent(1);
  if (response.body && response.type == request.HandleType()) {
    message_ = response.type->name();
    request.Complete(*response.body);
  } else {
    Debuger::LogWaring(fmt::format("{} cannot take the reply:{}", request.SendType()->name(), type_name));
    request.SendFailure();
  }
}

// A second answer of the type that the request in flight expects is known only if the server echoes sequence indices.
bool RequestQueue::TakeSurplus(const Response& response) {
  const bool is_expected = current_ && current_->HandleType() == response.type;
  const auto owed = std::ranges::find_if(surplus_, [&](const Surplus& surplus) {
    // If the request in flight waits for this very type, the answer is surplus only when it echoes
    // the older request's index; otherwise the type alone decides. An index of 0 or -1 is not
    // taken as an echo.
    const bool is_echoed = response.seq_index > 0 && response.seq_index == surplus.seq_index;
    return surplus.type == response.type && (!is_expected || is_echoed);
  });
  if (owed == surplus_.end()) return false;
  const std::string type_name = FullName(response.type);
  Debuger::LogWaring(owed->answered ? "A second answer is dropped:" + type_name
                                    : "An answer that came after its request was given up is dropped:" + type_name);
  if (--owed->count == 0) surplus_.erase(owed);
  return true;
}

// The request leaves before its callbacks run, so that they may queue others or connect anew.
RequestHandler RequestQueue::FinishCurrent(int answers_received) {
  RequestHandler request = *std::exchange(current_, std::nullopt);
  // Three sends and one answer leave an entry with a count of 2; one send and one answer leave
  // none. The exchange also starts the counter at 0 for the next request.
  const int unanswered = std::exchange(sends_on_this_connection_, 0) - answers_received;
  if (unanswered > 0) surplus_.push_back({request.HandleType(), request.SeqIndex(), unanswered, answers_received > 0});
  return request;
}

void RequestQueue::CancelPending() {
  if (current_) {
    RequestHandler request = FinishCurrent(0);
    request.ReleaseMask();
    if (!request.Immediately()) request_queue_.push_front(std::move(request));
  }
  for (RequestHandler& request : std::exchange(im_queue_, {})) request.ReleaseMask();
  // Has to follow FinishCurrent, which may just have added an entry: what was owed on the old
  // connection cannot arrive on the new one.
  surplus_.clear();
}

}  // namespace game
