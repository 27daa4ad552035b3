#include "engine/base/unbuilt.h"

#include "game/ui/tips/uui_simple_item_info.h"

namespace game {

UUISimpleItemInfo::Builder& UUISimpleItemInfo::Builder::SetItemId(int32_t) { return Unbuilt(), *this; }
UUISimpleItemInfo::Builder& UUISimpleItemInfo::Builder::SetParent(Ref<Node>) { return Unbuilt(), *this; }
UUISimpleItemInfo::Builder& UUISimpleItemInfo::Builder::SetPosition(AnyNode, Vec2) { return Unbuilt(), *this; }
Ref<UUISimpleItemInfo> UUISimpleItemInfo::Builder::Build() { return Unbuilt<Ref<UUISimpleItemInfo>>(); }
void UUISimpleItemInfo::Hide() { Unbuilt(); }

}  // namespace game
