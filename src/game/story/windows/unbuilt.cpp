#include "engine/base/unbuilt.h"

#include "game/story/windows/ui_activity_seven_days.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/story/windows/ui_movie_dialoge.h"
#include "game/story/windows/ui_movie_skip.h"
#include "game/story/windows/ui_vidoz.h"
#include "game/story/windows/uui_floatdialog.h"

namespace game {

void UUIFloatdialog::ShowCurDialog(FDSite, FDSiteType, std::string_view) { Unbuilt(); }

void UIVidoz::OnClickCloseBtn() { Unbuilt(); }

void UIMovieSkip::SetRunningTime(float, int32_t) { Unbuilt(); }
void UIMovieDialoge::ShowMovieDialoge(int32_t) { Unbuilt(); }

void UIActivitySevenDays::RefreshList() { Unbuilt(); }
bool UIMaoshe::InMaoShe() { return Unbuilt<bool>(); }

}  // namespace game
