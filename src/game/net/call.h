// Asks the game server:
//
//   Call(request);
//   Call(request, [id](const proto::S2C_Polish& reply) { if (IsOk(reply.code())) ...; });
//   Call(request, kMasked | kNoErrorTip, [window = Ref(this)](const proto::S2C_Polish& reply) { ... });
//
// The callback runs in a later frame, also when the caller has gone, so it captures ids and `Ref`s by value. A request
// that is never answered ends with the code `Error`; if its reply has no `code`, the callback does not run.
#pragma once

#include "game/net/rpc_handler.h"

namespace game {

struct CallOptions {
  bool masked = false;
  bool no_error_tip = false;
  bool immediate = false;
  bool before_admission = false;

  friend constexpr CallOptions operator|(CallOptions a, CallOptions b) {
    return {a.masked || b.masked, a.no_error_tip || b.no_error_tip, a.immediate || b.immediate,
            a.before_admission || b.before_admission};
  }
};

// Blocks input until the reply.
inline constexpr CallOptions kMasked{.masked = true};
// A code other than OK is only logged.
inline constexpr CallOptions kNoErrorTip{.no_error_tip = true};
// Goes ahead of the requests that are waiting, blocks input, and is dropped by a reconnect.
inline constexpr CallOptions kImmediate{.immediate = true};
inline constexpr CallOptions kBeforeAdmission{.before_admission = true};

template <class Request>
using OnReply = std::function<void(const ReplyTo<Request>&)>;

// The process-wide request client.
IRpcManager& DefaultRpcManager();

// The handle may be dropped; a coroutine can keep it to wait for `IsCompleted`.
template <class Request>
Shared<RPCHandler<Request>> Call(const Request& request, CallOptions options, OnReply<Request> on_reply = {}) {
  const auto handle = RPCHandler<Request>::CreateRpcRequest(DefaultRpcManager());
  handle->SetRequest(request).SetAdmission(!options.before_admission);
  handle->ShowError = !options.no_error_tip;
  if (on_reply) handle->CallBack([on_reply](const ReplyTo<Request>& reply, const std::any&) { on_reply(reply); });
  options.immediate ? handle->ImmediatelySend() : handle->Send(options.masked);
  return handle;
}

template <class Request>
Shared<RPCHandler<Request>> Call(const Request& request, OnReply<Request> on_reply = {}) {
  return Call(request, CallOptions{}, std::move(on_reply));
}

}  // namespace game
