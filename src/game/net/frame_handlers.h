// What becomes of the Response, Task and Notify frames of one connection.
#pragma once

#include <memory>
#include <unordered_map>

#include "game/net/push_handler.h"
#include "game/net/u_socket_client.h"
#include "game/net/wire/proto_tool.h"

namespace game {

struct Response {
  // None if the frame's id is unknown.
  const MessageType* type = nullptr;
  // Whatever the server put there; it need not echo the request's.
  int32_t seq_index = 0;
  // None if it could not be decoded.
  std::unique_ptr<ProtoMessage> body;
};

class IProtoMessageHandler {
 public:
  virtual void DoHandle(Response response) = 0;

 protected:
  ~IProtoMessageHandler() = default;
};

class ITaskSeqHandler {
 public:
  virtual void SetLastSeqIndex(int32_t index) = 0;

 protected:
  ~ITaskSeqHandler() = default;
};

class ResponseMessageHandler : public ServerMessageHandler {
 public:
  explicit ResponseMessageHandler(IProtoMessageHandler& handler) : handler_(handler) {}
  void Handle(const Message& frame) override;

  int32_t HandleResponse = 0;

 private:
  IProtoMessageHandler& handler_;
};

// Hands each push to the one handler that is registered for its type.
class PushMessageHandler : public ServerMessageHandler {
 public:
  void Handle(const Message& frame) override;

  int32_t HandleTask = 0;

 protected:
  template <class Kind>
  void MakeHandlers();

 private:
  struct Route {
    FrameDecoder decoder;
    std::unique_ptr<IPushHandler> handler;
  };

  virtual std::string Describe(const Message& frame, const ProtoMessage& push) const = 0;

  // By message id.
  std::unordered_map<int32_t, Route> routes_;
};

class TaskMessageHandler : public PushMessageHandler {
 public:
  explicit TaskMessageHandler(ITaskSeqHandler& seq_handler);
  void Handle(const Message& frame) override;

 private:
  std::string Describe(const Message& frame, const ProtoMessage& push) const override;

  ITaskSeqHandler& seq_handler_;
};

class NotifyMessageHandler : public PushMessageHandler {
 public:
  NotifyMessageHandler();

 private:
  std::string Describe(const Message& frame, const ProtoMessage& push) const override;
};

}  // namespace game
