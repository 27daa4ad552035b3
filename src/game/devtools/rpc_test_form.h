#pragma once

#include <string>
#include <vector>

#include "engine/base/math.h"
#include "game/core/prelude.h"
#include "game/net/rpc_handler.h"

namespace engine {
class Panel;
}

namespace game {

struct Service;

// Sends any request of the protocol by hand: pick a pair from the list, edit the request as JSON, press "Do". The
// debug panel draws it while the connection is up; the reply goes the usual way of the network client.
class RpcTestForm {
 public:
  // A handle of a request type that is known only at run time.
  class Handle : public IHandler {
   public:
    explicit Handle(const Service& service);

    const ProtoMessage& RequestMessage() const override { return *request_; }
    const ProtoMessage& ResponsePrototype() const override;
    void DoHanlde(const ProtoMessage&) override {}
    ProtoMessage& Request() { return *request_; }

   private:
    const Service& service_;
    std::unique_ptr<ProtoMessage> request_;
  };

  RpcTestForm();

  void Show(engine::Panel& panel);
  // Picks the entry at `index` of `list`, as a press on its button does.
  void Select(int index);
  // As "Do" does: reads the text into the request and sends it, unless the text is not JSON.
  void Do();

  const std::vector<std::string>& List() const { return list; }
  std::string jsonInput;
  int seleIndex = -1;

 private:
  void MakeHandle();

  std::vector<std::string> list;
  std::vector<const Service*> tList;
  Vec2 pos;
  Shared<Handle> handler;
  int made_for_ = -1;
};

}  // namespace game
