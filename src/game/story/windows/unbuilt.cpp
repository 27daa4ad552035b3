#include "engine/base/unbuilt.h"

#include "game/story/windows/ui_activity_seven_days.h"
#include "game/story/windows/ui_story.h"
#include "game/story/windows/uui_floatdialog.h"

namespace game {

void UUIFloatdialog::ShowCurDialog(FDSite, FDSiteType, std::string_view) { Unbuilt(); }
void UUIFloatdialog::ShowDailogById(int32_t, Ref<Node>, CompleteCallBack) { Unbuilt(); }

void UIStory::OnCompleteOneStory(const Shared<StoryData>&) { Unbuilt(); }
void UIStory::RefreshView(const Shared<StoryData>&) { Unbuilt(); }
void UIStory::GoodBtnClick(std::function<void()>) { Unbuilt(); }
void UIStory::BadBtnClick(std::function<void()>) { Unbuilt(); }

void UIActivitySevenDays::RefreshList() { Unbuilt(); }

}  // namespace game
