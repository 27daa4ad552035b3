// The handle of one remote call. Most callers need only `Call` of call.h.
#pragma once

#include <any>
#include <functional>
#include <memory>

#include "game/core/prelude.h"
#include "game/net/wire/services.h"

namespace game {

// What the request client sees of a handle.
class IHandler : public std::enable_shared_from_this<IHandler> {
 public:
  virtual ~IHandler() = default;

  virtual const ProtoMessage& RequestMessage() const = 0;
  // Any message of the type that answers the request.
  virtual const ProtoMessage& ResponsePrototype() const = 0;
  // Takes the reply, or the response that stands for a failure.
  virtual void DoHanlde(const ProtoMessage& response) = 0;

  // Whether a code other than OK is shown to the player as a tip.
  bool ShowError = true;
  // False for a request that makes sense before the login. No request is held back for it.
  bool NeedAdmission = true;
};

class IRpcManager {
 public:
  virtual void TryToSend(Shared<IHandler> handler, bool need_mask, bool immediately) = 0;

 protected:
  ~IRpcManager() = default;
};

// Holds a request, its reply once that has come, and the callbacks to run then. The request client keeps it alive
// while it is on its way.
template <class TReq, class TResp = ReplyTo<TReq>>
class RPCHandler : public IHandler {
 public:
  using ReplyCallback = std::function<void(const TResp&, const std::any& user_state)>;
  using HandleCallback = std::function<void(RPCHandler&, const std::any& user_state)>;

  static Shared<RPCHandler> CreateRpcRequest(IRpcManager& manager) {
    return Shared<RPCHandler>(new RPCHandler(manager));
  }

  RPCHandler& SetRequest(const TReq& request) {
    Request = request;
    return *this;
  }
  RPCHandler& SetAdmission(bool need_admission) {
    NeedAdmission = need_admission;
    return *this;
  }
  RPCHandler& Init(const std::function<void(TReq&)>& fill) {
    if (fill) fill(Request);
    return *this;
  }
  RPCHandler& CallBack(ReplyCallback callback, std::any user_state = {}) {
    on_call_back_ = std::move(callback);
    user_state_ = std::move(user_state);
    return *this;
  }
  RPCHandler& CallBackComplex(HandleCallback callback, std::any user_state = {}) {
    on_call_back_complex_ = std::move(callback);
    user_state_ = std::move(user_state);
    return *this;
  }

  RPCHandler& Send(bool need_mask = false) {
    RpcManager.TryToSend(shared_from_this(), need_mask, false);
    return *this;
  }
  // Goes ahead of the requests that are waiting, and always masks input.
  RPCHandler& ImmediatelySend() {
    RpcManager.TryToSend(shared_from_this(), true, true);
    return *this;
  }

  const ProtoMessage& RequestMessage() const override { return Request; }
  const ProtoMessage& ResponsePrototype() const override { return TResp::default_instance(); }

  // A response of another type counts as an empty one, whose code is not OK.
  void DoHanlde(const ProtoMessage& response) override {
    const auto* reply = dynamic_cast<const TResp*>(&response);
    Responset = reply ? *reply : TResp();
    if (on_call_back_) on_call_back_(Responset, user_state_);
    if (on_call_back_complex_) on_call_back_complex_(*this, user_state_);
    IsCompleted = true;
  }

  IRpcManager& RpcManager;
  TReq Request;
  TResp Responset;
  bool IsCompleted = false;

 private:
  explicit RPCHandler(IRpcManager& manager) : RpcManager(manager) {}

  ReplyCallback on_call_back_;
  HandleCallback on_call_back_complex_;
  std::any user_state_;
};

}  // namespace game
