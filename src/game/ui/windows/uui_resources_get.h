#pragma once

#include <functional>

#include "game/net/wire/schema.h"
#include "game/ui/base/uui_window.h"

namespace game {

// Shows gains popping up one after another and flying to the counters of the top bar.
class UUIResourcesGet : public UUIAutoGenWindow {
 public:
  // Collects the gains, then opens the window once; with nothing to show it only calls back.
  class Builder {
   public:
    Builder& SetRewardItemList(const google::protobuf::RepeatedPtrField<proto::Item>& items);
    Builder& SetRewardPropertyList(const google::protobuf::RepeatedPtrField<proto::RoleProperty>& properties);
    Builder& SetFreeGoods(const google::protobuf::RepeatedPtrField<proto::FreeGoodsInfo>& free_goods);
    Builder& SetLevelUp(bool level_up);
    Builder& SetCallback(std::function<void()> callback);
    void Build(bool use_async);
  };
};

}  // namespace game
