#include "engine/base/unbuilt.h"

#include "game/story/windows/ui_maoshe.h"
#include "game/story/windows/ui_movie_dialoge.h"
#include "game/story/windows/ui_movie_skip.h"
#include "game/story/windows/ui_story.h"
#include "game/story/windows/ui_vidoz.h"
#include "game/story/windows/uui_floatdialog.h"

namespace game {

void UUIFloatdialog::ShowCurDialog(FDSite, FDSiteType, std::string_view) { Unbuilt(); }

void UIStory::OnCompleteOneStory(const Shared<StoryData>&) { Unbuilt(); }
void UIStory::RefreshView(const Shared<StoryData>&) { Unbuilt(); }
void UIStory::GoodBtnClick(std::function<void()>) { Unbuilt(); }
void UIStory::BadBtnClick(std::function<void()>) { Unbuilt(); }

void UIVidoz::OnClickCloseBtn() { Unbuilt(); }

void UIMovieSkip::SetRunningTime(float, int32_t) { Unbuilt(); }
void UIMovieDialoge::ShowMovieDialoge(int32_t) { Unbuilt(); }

bool UIMaoshe::InMaoShe() { return Unbuilt<bool>(); }

}  // namespace game
