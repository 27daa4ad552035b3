// Handlers of what the server pushes. Each is registered by one line, and made anew for every connection:
//
//   class Handle_Task_SyncTime : public TaskHandler<proto::Task_SyncTime> {
//     void DoTask(const proto::Task_SyncTime& task) override { ... }
//   };
//   SERVER_TASK(Handle_Task_SyncTime);
#pragma once

#include <memory>

#include "engine/base/registry.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class IPushHandler {
 public:
  virtual ~IPushHandler() = default;
  // The message is of the type that the handler was registered for, and is gone after the call.
  virtual void DoHandle(const ProtoMessage& message) = 0;
};

class ITaskHandler : public IPushHandler {};
class INotifyHandler : public IPushHandler {};

template <class T>
class TaskHandler : public ITaskHandler {
 public:
  using HandleType = T;
  void DoHandle(const ProtoMessage& message) final { DoTask(static_cast<const T&>(message)); }
  virtual void DoTask(const T& task) = 0;
};

template <class T>
class NotifyHandler : public INotifyHandler {
 public:
  using HandleType = T;
  void DoHandle(const ProtoMessage& message) final { DoNotify(static_cast<const T&>(message)); }
  virtual void DoNotify(const T& notify) = 0;
};

// An entry of the registry of one kind of handler, which is keyed by the name of the message.
template <class Kind>
struct PushHandlerMaker {
  const ProtoMessage* prototype;
  std::unique_ptr<IPushHandler> (*make)();
};

template <class Kind, std::derived_from<Kind> Handler>
void RegisterPushHandler() {
  const auto make = []() -> std::unique_ptr<IPushHandler> { return std::make_unique<Handler>(); };
  Registry<PushHandlerMaker<Kind>>::Add(Handler::HandleType::descriptor()->name(),
                                        {&Handler::HandleType::default_instance(), make});
}

}  // namespace game

#define SERVER_TASK(Handler) AT_STARTUP(::game::RegisterPushHandler<::game::ITaskHandler, Handler>())
#define SERVER_NOTIFY(Handler) AT_STARTUP(::game::RegisterPushHandler<::game::INotifyHandler, Handler>())
