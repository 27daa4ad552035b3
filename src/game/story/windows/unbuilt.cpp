/*
 * Gives the two entry points of the floating dialog bodies that only call Unbuilt().
 */
#include "engine/base/unbuilt.h"

#include "game/story/windows/uui_floatdialog.h"

namespace game {

void UUIFloatdialog::ShowCurDialog(FDSite, FDSiteType, std::string_view) { Unbuilt(); }
void UUIFloatdialog::ShowDailogById(int32_t, Ref<Node>, CompleteCallBack) { Unbuilt(); }
}  // namespace game
