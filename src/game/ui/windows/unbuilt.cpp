#include "engine/base/unbuilt.h"

#include "game/ui/windows/uui_func_unlock.h"
#include "game/ui/windows/uui_resources_get.h"

namespace game {

void UUIFuncUnlock::SetMineralData(int32_t) { Unbuilt(); }

void UUIFuncUnlock::SetUnlockInfo(Ptr<const row::Open>) { Unbuilt(); }

using Builder = UUIResourcesGet::Builder;
Builder& Builder::SetRewardItemList(const google::protobuf::RepeatedPtrField<proto::Item>&) { return Unbuilt(), *this; }
Builder& Builder::SetRewardPropertyList(const google::protobuf::RepeatedPtrField<proto::RoleProperty>&) {
  return Unbuilt(), *this;
}
Builder& Builder::SetFreeGoods(const google::protobuf::RepeatedPtrField<proto::FreeGoodsInfo>&) {
  return Unbuilt(), *this;
}
Builder& Builder::SetLevelUp(bool) { return Unbuilt(), *this; }
Builder& Builder::SetCallback(std::function<void()>) { return Unbuilt(), *this; }
void Builder::Build(bool) { Unbuilt(); }

}  // namespace game
