#include "engine/base/unbuilt.h"

#include "game/story/windows/ui_maoshe.h"
#include "game/story/windows/uui_floatdialog.h"

namespace game {

void UUIFloatdialog::ShowCurDialog(FDSite, FDSiteType, std::string_view) { Unbuilt(); }
void UUIFloatdialog::ShowDailogById(int32_t, Ref<Node>, CompleteCallBack) { Unbuilt(); }

bool UIMaoshe::InMaoShe() { return Unbuilt<bool>(); }

}  // namespace game
