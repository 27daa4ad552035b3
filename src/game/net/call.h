// Asks the game server:
//
//   Call(request);
//   Call(request, [id](const proto::S2C_Polish& reply) { if (IsOk(reply.code())) ...; });
//   Call(request, kMasked | kNoErrorTip, [window = Ref(this)](const proto::S2C_Polish& reply) { ... });
//
// The callback runs in a later frame, also when the caller has gone, so it captures ids and `Ref`s by value. A request
// that is never answered ends with the code `Error`; if its reply has no `code`, the callback does not run.
//
// A request that must not go out twice for one thing, such as collecting a building's rent, is asked with `CallOnce`:
//
//   CallOnce(building_id, request, [](const proto::S2C_BuildingReceiveGold& reply) { ... });
#pragma once

#include <map>
#include <utility>

#include "engine/scene/coroutine.h"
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

// As `Call`, for a coroutine to wait on until the request client has let go of the request: it was answered, given up
// or cancelled by a reconnect.
//
//   co_await CallAndWait(request, kMasked, [](const proto::S2C_QueryEnterScene& reply) { ... });
template <class Request>
auto CallAndWait(const Request& request, CallOptions options, OnReply<Request> on_reply = {}) {
  const std::weak_ptr<IHandler> call = Call(request, options, std::move(on_reply));
  return Until([call] { return call.expired(); });
}

template <class Request>
auto CallAndWait(const Request& request, OnReply<Request> on_reply = {}) {
  return CallAndWait(request, CallOptions{}, std::move(on_reply));
}

namespace detail {

// The requests asked with `CallOnce` that are on their way, by their type and what they are about. One that the
// request client has let go of without an answer is on its way no longer.
struct Asking {
  std::map<std::pair<const MessageType*, int64_t>, std::weak_ptr<const IHandler>> requests;
};

}  // namespace detail

// Whether a request of the type about that thing, asked with `CallOnce`, waits for its answer.
template <class Request>
bool IsAsking(int64_t about) {
  auto& requests = Global<detail::Asking>().requests;
  const auto asked = requests.find({Request::descriptor(), about});
  if (asked == requests.end()) return false;
  if (!asked->second.expired()) return true;
  requests.erase(asked);
  return false;
}

// As `Call`, unless a request of the type about the same thing (a building's id, say) still waits for its answer: then
// nothing is sent, and the result is false. A second tap thus charges nothing, also while a lost connection is made
// again and the first is sent once more. The answer ends the wait whatever its code, and so does giving up.
template <class Request>
bool CallOnce(int64_t about, const Request& request, CallOptions options, OnReply<Request> on_reply = {}) {
  if (IsAsking<Request>(about)) return false;
  const std::pair key{Request::descriptor(), about};
  const auto handle = Call(request, options, [key, on_reply](const ReplyTo<Request>& reply) {
    Global<detail::Asking>().requests.erase(key);
    if (on_reply) on_reply(reply);
  });
  if (!handle->IsCompleted) Global<detail::Asking>().requests[key] = handle;
  return true;
}

template <class Request>
bool CallOnce(int64_t about, const Request& request, OnReply<Request> on_reply = {}) {
  return CallOnce(about, request, CallOptions{}, std::move(on_reply));
}

}  // namespace game
