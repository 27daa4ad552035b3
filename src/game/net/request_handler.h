#pragma once

#include <optional>

#include "game/net/rpc_handler.h"
#include "game/net/wire/frame.h"

namespace game {

// One remote call, from its queueing until its result has been handed over.
class RequestHandler {
 public:
  static constexpr double TIME_OUT = 20;
  static constexpr int MAX_REYTIMES = 10;

  // With `need_mask`, input is blocked from here on.
  RequestHandler(Shared<IHandler> handler, int32_t seq_index, bool need_mask, bool immediately);

  // The index that follows; it starts again at 0 before it would overflow.
  static int32_t SeqIndexAfter(int32_t index) { return (index + 1) % std::numeric_limits<int32_t>::max(); }

  const MessageType* SendType() const { return handler_->RequestMessage().GetDescriptor(); }
  const MessageType* HandleType() const { return handler_->ResponsePrototype().GetDescriptor(); }
  int32_t SeqIndex() const { return seq_index_; }
  bool Immediately() const { return immediately_; }
  int RetryTimes() const { return retry_times_; }
  double SecondsSinceSend() const;

  // Counts one more send, and gives its frame, the same every time. Throws if the request cannot be encoded.
  const Message& BeginSend();
  // Each of these three releases the input mask.
  void Complete(ProtoMessage& response);
  // As a response with the code `Error` and no tip; a caller whose reply has no code hears nothing.
  void SendFailure();
  void ReleaseMask();

 private:
  void ReportError(const proto::ErrorCode& code) const;

  Shared<IHandler> handler_;
  int32_t seq_index_;
  bool masked_;
  bool immediately_;
  std::optional<Message> frame_;
  int retry_times_ = 0;
  double start_time_ = 0;
};

}  // namespace game
