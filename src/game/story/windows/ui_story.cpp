/*
 * Shows the story book's chapters and, for one chapter, its section tabs, quest pages and closing
 * picture. RefreshView takes a quest and sets the quest, its table row and the chapter's sections,
 * and the Show methods draw from these fields. Claims go to StoryManager; a new quest arrives
 * through OnCompleteOneStory, and TurnTo decides whether a page turns, a section or chapter ends,
 * or the quest is simply shown. The book calls RefreshView before it shows the story window, since
 * OnShow would otherwise pick a quest itself.
 */
#include "game/story/windows/ui_story.h"

#include "engine/canvas/ui_tweens.h"
#include "engine/tween/node_tweens.h"
#include "game/commission/commission_manager.h"
#include "game/commission/windows/world/ui_explore_mode.h"
#include "game/commission/windows/world/ui_new_world.h"
#include "game/commission/windows/world/ui_world_map.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/core/text/number_format.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/guide/guide_events.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/story/windows/ui_maoshe.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr int32_t kChapterEndPage = 1, kSectionEnd = 1;
constexpr int32_t kFemale = 1, kMale = 0;
constexpr int kSelectedFont = 22, kNormalFont = 18;
constexpr Color kSelectedTab = Color(0.878f, 0.690f, 0.290f, 1), kNormalTab = Color(1, 0.957f, 0.863f, 1),
                kLockedTab = Color(0.55f, 0.5f, 0.45f, 1);

// Picks the lead's variant of a picture. Without a lead, or with another value, the suffix is
// empty and the plain name is loaded.
std::string SexSuffix() {
  const auto lead = CruiseMgr::S().GetLeaderInfo();
  if (!lead) return "";
  if (lead->Info().risker_sex() == kFemale) return "_f";
  if (lead->Info().risker_sex() == kMale) return "_m";
  return "";
}

}  // namespace

void UIStory::SectionTab::OnCreate() {
  // The handler reads window and section at the tap, and ShowSectionTabs sets them anew on each
  // pass, so a tab reused for another chapter still selects the right section.
  OnClick(button, [this] {
    if (window) window->SelectSection(section);
  });
}

void UIStory::InitModel() {
  OnClick(back_, [this] { OnBack(); });
  OnClick(go_, SoundID::EClickOK, [this] { OnGo(); });
  OnClick(claim_, SoundID::EClickOK, [this] { Claim(); });
  OnClick(good_, [this] { GoodBtnClick({}); });
  OnClick(bad_, [this] { BadBtnClick({}); });
}

void UIStory::OnShow() {
  UUIAutoGenWindow::OnShow();
  previous_style_ = UITools::SetTopInfoStyle(CruiseMgr::S().InVisiting() ? TopInfoStyle::None : TopInfoStyle::Storage);
  // RefreshView sets _flag, so a quest handed over before the show stays. Otherwise the first
  // listed quest with a chapter above 0 is taken. The flag is cleared afterwards, so that the next
  // show chooses again unless it is given a quest.
  if (!_flag) {
    for (const Shared<StoryData>& quest : StoryManager::S().GetStoryDataList()) {
      if (quest->Config() && quest->Config()->Chapter > 0) {
        RefreshView(quest);
        break;
      }
    }
  }
  _flag = false;
  OpenPanelAnim(page_->GetNode().Parent());
}

void UIStory::OnHide() {
  UITools::SetTopInfoStyle(previous_style_);
  UUIAutoGenWindow::OnHide();
}

void UIStory::OnUpdateUIData() {
  // Only the target and the buttons are redrawn as data changes; the chapter's end page has
  // neither.
  if (_curStoryData && _curSelectData && _curSelectData->DescType != kChapterEndPage) {
    ShowTarget();
    ShowButtons();
  }
}

void UIStory::RefreshView(const Shared<StoryData>& quest) {
  // Set before the check, so even a quest without a row keeps OnShow from choosing one.
  _flag = true;
  if (!quest || !quest->Config()) return LogWarning("The story has no quest to show");
  _curStoryData = quest;
  _curSelectData = quest->Config();
  // The tabs and the search for the next page read the chapter, so it is fetched before anything
  // is drawn.
  _curChapter = StoryManager::S().GetChapterData(*_curSelectData);
  ShowSectionTabs();
  ShowChapterEnd();
  if (_curSelectData->DescType != kChapterEndPage) ShowPage();
  SetWord(chapter_, _curSelectData->ChapterName);
}

// Section tabs.

void UIStory::ShowSectionTabs() {
  tabs_.SetCount(static_cast<int>(_curChapter.size()));
  for (size_t i = 0; i < _curChapter.size(); ++i) {
    SectionTab& tab = tabs_[static_cast<int>(i)];
    tab.window = Ref(this);
    tab.section = i;
    // A section's first quest decides whether the section is locked. An empty section counts as
    // locked and is numbered by its place, so index 2 is shown as 3.
    const Row first = _curChapter[i].empty() ? nullptr : _curChapter[i].front();
    const bool locked = !first || StoryManager::S().IsLock(*first);
    const bool selected = _curSelectData && std::ranges::find(_curChapter[i], _curSelectData->ID,
                                                              &row::QuestBase::ID) != _curChapter[i].end();
    SetWord(tab.label, "UI_Story_Section", first ? first->Sections : static_cast<int32_t>(i + 1));
    // Locked wins over selected in the colour, while the font size follows the selection alone.
    tab.label->SetColor(locked ? kLockedTab : selected ? kSelectedTab : kNormalTab);
    tab.label->SetFontSize(selected ? kSelectedFont : kNormalFont);
    ActiveSelfObject(tab.lock, locked);
  }
}

UIStory::Row UIStory::CurrentRowOf(size_t section) const {
  // An index outside the chapter would throw here, so the caller checks the range first, as
  // SelectSection does.
  const auto& rows = _curChapter.at(section);
  if (rows.empty()) return nullptr;
  // The section already on view keeps the quest shown, so tapping its own tab does not jump to
  // another page.
  if (_curSelectData && std::ranges::find(rows, _curSelectData->ID, &row::QuestBase::ID) != rows.end()) {
    return _curSelectData;
  }
  if (StoryManager::S().IsLock(*rows.front())) return rows.front();
  // The last quest of the section that the player has reached.
  Row reached = rows.front();
  // The search does not stop at a locked quest: with A open, B locked and C open it gives C.
  for (const Row& row : rows) {
    if (!StoryManager::S().IsLock(*row)) reached = row;
  }
  return reached;
}

void UIStory::SelectSection(size_t section) {
  if (section >= _curChapter.size()) return;
  const Row row = CurrentRowOf(section);
  // An empty section gives no row, and that is tested first, so front() is not called on an empty
  // list.
  if (!row || StoryManager::S().IsLock(*_curChapter[section].front())) {
    return UUITipDrawer::S().ShowNotifyWord("UI_Story_lockTips");
  }
  _curSelectData = row;
  // The page can be drawn without quest data: the target text is then empty, and neither Go nor
  // Claim is shown.
  _curStoryData = StoryManager::S().GetStoryData(*row);
  ShowSectionTabs();
  ShowChapterEnd();
  if (row->DescType != kChapterEndPage) ShowPage();
}

// The page.

void UIStory::ShowPage() {
  const row::QuestBase& row = *_curSelectData;
  const bool is_claimed = _curStoryData && _curStoryData->IsSuccess();
  SetWord(title_, row.Name);
  // A claimed quest that ends its section shows the section's closing text, if there is one.
  // Otherwise Desc comes first, and DescDetail only when Desc is empty.
  const std::string& body = is_claimed && row.Finale == kSectionEnd && !row.SectionEndText.empty() ? row.SectionEndText
                            : !row.Desc.empty()                                                    ? row.Desc
                                                                                                   : row.DescDetail;
  SetWord(desc_, body);
  const bool has_type = !row.TypeFinish.empty();
  ActiveSelfObject(type_icon_, has_type);
  if (has_type) type_icon_->SetSprite(ResourcesManager::S().LoadQuestTypeIcon(row.TypeFinish));
  ShowIllustration(illustration_, row.Illustration);
  ShowTarget();
  ShowRewards();
  ShowButtons();
}

void UIStory::ShowIllustration(Ref<Image> image, std::string_view name) {
  ActiveSelfObject(image, !name.empty());
  // Returning here keeps a bare suffix such as "_f" from being loaded as a picture.
  if (name.empty()) return;
  LoadSprite(image, fmt::format("{}{}", name, SexSuffix()), 1);
}

void UIStory::ShowTarget() {
  const auto target = _curStoryData ? _curStoryData->GetTargetData() : std::nullopt;
  target_->SetText(target ? target->shortDesc : "");
}

void UIStory::ShowRewards() {
  const auto rewards = StoryManager::GetRewardData(*_curSelectData).value_or(std::vector<QuestUIRewardData>{});
  rewards_.Show(rewards, [](RewardCell& cell, const QuestUIRewardData& reward) {
    LoadSprite(cell.icon, reward.icon, 1);
    // A single item shows no number; only counts above 1 are written out.
    cell.count->SetText(reward.needCount > 1 ? FormatNumber(reward.needCount) : "");
  });
}

void UIStory::ShowButtons() {
  // A claimed quest shows the stamp and hides the rewards and the right panel. An unclaimed one
  // shows Claim when its target is met and Go when it is not, so the two buttons do not appear
  // together.
  const bool is_claimed = _curStoryData && _curStoryData->IsSuccess();
  const bool is_met = _curStoryData && _curStoryData->CheckFinishState();
  ActiveSelfObject(stamp_, is_claimed);
  ActiveSelfObject(reward_group_, !is_claimed);
  ActiveSelfObject(right_panel_, !is_claimed);
  ActiveSelfObject(go_, _curStoryData && !is_claimed && !is_met);
  ActiveSelfObject(claim_, _curStoryData && !is_claimed && is_met);
}

void UIStory::ShowChapterEnd() {
  const bool is_end = _curSelectData && _curSelectData->DescType == kChapterEndPage;
  ActiveSelfObject(chapter_end_, is_end);
  ActiveSelfObject(page_, !is_end);
  if (!is_end) return;
  ShowIllustration(big_picture_, _curSelectData->Illustration);
  SetWord(end_text_, _curSelectData->Desc);
  ActiveSelfObject(good_, false);
  ActiveSelfObject(bad_, false);
  // Without a saved choice both marks stay hidden; with one, exactly one of them shows.
  const auto choice = StoryManager::S().GetStorySignSaveDataByID(_curSelectData->ID);
  ActiveSelfObject(good_mark_, choice && choice->boo());
  ActiveSelfObject(bad_mark_, choice && !choice->boo());
  // Fired whenever the end page is drawn, so also when the player comes back to it by its tab, not
  // once per chapter.
  guide::FireGuideEvent(guide::TGuideEventType::StoryChapterEnd, {_curSelectData->ID});
}

// Claiming.

void UIStory::GoodBtnClick(std::function<void()> callback) { ChooseEnding(true, std::move(callback)); }
void UIStory::BadBtnClick(std::function<void()> callback) { ChooseEnding(false, std::move(callback)); }

void UIStory::ChooseEnding(bool is_good, std::function<void()> callback) {
  // Stored before the check and kept for Claim, which hands it on with the reward request. An
  // empty callback clears one left from an earlier choice.
  Finished = std::move(callback);
  if (!_curSelectData) return;
  // EndChapter looks the choice up under this quest's ID, so it is recorded before the claim can
  // bring the next quest.
  StoryManager::S().AddSignData(_curSelectData->ID, is_good);
  ActiveSelfObject(is_good ? bad_ : good_, false);
  Claim();
}

void UIStory::Claim() {
  // A tap while the section's closing text is still turning in is dropped, so that the same reward
  // is not asked for twice.
  if (!_curStoryData || !_curSelectData || !section_closing_.IsDone()) return;
  const row::QuestBase& row = *_curSelectData;
  // Only an ordinary page that ends a section shows the closing text first; other quests ask for
  // the reward at once.
  if (row.Finale != kSectionEnd || row.DescType == kChapterEndPage) {
    return StoryManager::S().RequestReward(_curStoryData, Finished);
  }
  section_closing_ = StartCoroutine(*this, ShowSectionEndThenClaim(Ref(this), _curStoryData));
}

// The quest is held by the coroutine itself, because the player may pick another tab during the
// wait. The reward is still asked for the quest that was claimed.
Coroutine UIStory::ShowSectionEndThenClaim(Ref<UIStory> window, Shared<StoryData> quest) {
  SetWord(window->desc_, window->_curSelectData->SectionEndText);
  window->TurnPage();
  co_await Seconds(kPageTurnSeconds);
  if (!window) co_return;
  StoryManager::S().RequestReward(quest, window->Finished);
}

// Going to the quest.

void UIStory::OnGo() {
  if (!_curStoryData || !_curSelectData) return;
  const int32_t map_id = _curSelectData->MapId;
  // On the quest's own map the windows that cover it are closed and the way to the quest starts
  // directly.
  if (map_id == UAppliaction::S().SceneID()) {
    HideWindow();
    UUIManager::S().TryToHideWindow<UIStoryBook>();
    UUIManager::S().TryToHideWindow<UIMaoshe>();
    return StoryManager::S().GoTo(_curStoryData);
  }
  // GoToMap judges by the known commissions whether the map can be offered, so they are queried
  // first, and the window may be gone when the answer comes.
  CommissionManager::S().QueryCommissions(proto::GET_NONE, [window = Ref(this), map_id] {
    if (window) window->GoToMap(map_id);
  });
}

void UIStory::GoToMap(int32_t map_id) {
  UAppliaction& root = UAppliaction::S();
  // Maps are numbered from 1, and only those have a row. For 0 the name is that of home, the check
  // of explore points is skipped and the confirmation leads to the castle.
  const auto map = map_id >= 1 ? FindRow<row::MapData>(map_id) : nullptr;
  const std::string name = map_id < 1 ? root.Item("UI_MAP_HOME") : map ? root.Item(map->MapName) : "";
  if (map_id >= 1) {
    const auto points = UIExploreMode::GetCurrentDataListByMap(map_id);
    const bool any_known = std::ranges::any_of(points, [](const Ptr<const row::ExplorePointData>& point) {
      return point && CommissionManager::S().GetCommission(point->UnlockGameID);
    });
    // When no explore point of the map has a known commission, the new world window opens in place
    // of the travel question.
    if (!any_known) {
      if (const Ref<UINewWorld> world = UUIManager::S().TryToCreateWindow<UINewWorld>())
        world->ShowAsNavigationWindow();
      return;
    }
  }
  UUIMessageBox::ShowConfirmBox(
      root.FormatWord("UI_MAP_GOTO", name), root.Item("UI_Confirm"),
      [map_id] {
        if (map_id != 0) {
          // Set before the travel starts, so that it is in place when the map opens.
          UIWorldMap::popExploreMode() = true;
          return UAppliaction::S().GoToMap(map_id);
        }
        UAppliaction::S().GoToCastle(UAppliaction::S().MyRaceType);
      },
      root.Item("UI_Cancel"));
}

void UIStory::OnBack() {
  HideWindow();
  // With the cat house open the player returns there, and the book is not opened on top of it.
  if (UUIManager::S().GetUIWindow<UIMaoshe>()) return;
  if (const Ref<UIStoryBook> book = UUIManager::S().TryToCreateWindow<UIStoryBook>()) book->ShowAsNavigationWindow();
}

// A new quest.

void UIStory::OnCompleteOneStory(const Shared<StoryData>& quest) {
  StartCoroutine(*this, TurnToQuest(Ref(this), quest));
}

bool UIStory::IsChapterLast(const row::QuestBase& row) const {
  // The emptiness of the chapter and of its last section is tested first, since back() on an empty
  // list is undefined.
  return !_curChapter.empty() && !_curChapter.back().empty() && _curChapter.back().back()->ID == row.ID;
}

UIStory::Row UIStory::NextRowOf(const row::QuestBase& row) const {
  if (row.NextTo.empty()) return nullptr;
  for (const auto& section : _curChapter) {
    for (const Row& each : section) {
      // Only the first entry of NextTo is followed, and only within the chapter shown; a successor
      // in another chapter gives null.
      if (each->ID == row.NextTo[0]) return each;
    }
  }
  return nullptr;
}

// While a dialogue is open this looks again each frame, then waits a little longer, so that the
// page does not turn behind the dialogue. The window and the quest are tested after both waits.
Coroutine UIStory::TurnToQuest(Ref<UIStory> window, Shared<StoryData> quest) {
  while (UUIManager::S().GetUIWindow<UUIDailog>()) co_await NextFrame();
  co_await Seconds(kWaitBeforeTurning);
  if (!window || !quest || !quest->Config()) co_return;
  window->TurnTo(quest);
}

void UIStory::TurnTo(const Shared<StoryData>& quest) {
  const Row shown = _curSelectData;
  if (!shown) return RefreshView(quest);
  // The page shown decides first, before the new quest is looked at. After the chapter's last
  // quest, an end page leads on to the next chapter, while any other page stays as it is.
  if (IsChapterLast(*shown)) {
    if (shown->DescType == kChapterEndPage) return void(StartCoroutine(*this, EndChapter(Ref(this))));
    return LogInfo("[Story] The chapter {} ends with quest {}", shown->Chapter, shown->ID);
  }
  const Row next = NextRowOf(*shown);
  // A quest that is not the next page of the chapter shown is simply shown.
  if (!next || next->ID != quest->Config()->ID) return RefreshView(quest);
  if (shown->Finale == kSectionEnd) {
    if (shown->DescType == kChapterEndPage) return void(StartCoroutine(*this, EndChapter(Ref(this))));
    return void(StartCoroutine(*this, EndSection(Ref(this), quest)));
  }
  // The sound and the turn belong to ordinary pages; an end page replaces the whole page instead.
  if (next->DescType != kChapterEndPage) {
    AudioMgr::S().PlaySound(SoundID::EMailOpen);
    TurnPage();
  }
  RefreshView(quest);
}

void UIStory::TurnPage() {
  // Two yoyo loops squeeze the page to 0.96 of its width and back, each in half the time, so the
  // whole turn takes kPageTurnSeconds, which is what ShowSectionEndThenClaim waits.
  TweenScale(page_->GetNode(), Vec3(0.96f, 1, 1), kPageTurnSeconds / 2).SetLoops(2, LoopKind::kYoyo);
}

// The stamp over the section's last page, then the next section, whose tab unlocks.
Coroutine UIStory::EndSection(Ref<UIStory> window, Shared<StoryData> quest) {
  window->_animationState = true;
  ActiveSelfObject(window->stamp_, true);
  window->stamp_->GetNode().SetLocalScale(Vec3(2));
  // The stamp drops from double size in the first third of kStampSeconds and is left to be seen
  // for the other two thirds.
  TweenScale(window->stamp_->GetNode(), Vec3(1), kStampSeconds / 3).SetEase(Ease::kOutBack);
  AudioMgr::S().PlaySound(SoundID::Story_GaiZhang_Animation);
  co_await Seconds(kStampSeconds);
  if (!window) co_return;
  // This rebuilds the chapter and its tabs, so it must come before the loop that looks for the new
  // quest's tab.
  window->RefreshView(quest);
  for (SectionTab& tab : window->tabs_) {
    // Tabs that do not hold the new quest are passed over, except the last, which is taken if no
    // earlier one matched. With three tabs and the quest in the second, the first is skipped, the
    // second pops and the loop ends.
    if (tab.section + 1 != static_cast<size_t>(window->tabs_.Count()) &&
        std::ranges::find(window->_curChapter[tab.section], quest->Config()->ID, &row::QuestBase::ID) ==
            window->_curChapter[tab.section].end()) {
      continue;
    }
    tab.Root()->SetLocalScale(Vec3(1.3f));
    TweenScale(*tab.Root(), Vec3(1), kTabUnlockSeconds).SetEase(Ease::kOutBack);
    break;
  }
  co_await Seconds(kTabUnlockSeconds);
  if (window) window->_animationState = false;
}

// The chosen ending's picture, then the next chapter.
Coroutine UIStory::EndChapter(Ref<UIStory> window) {
  const Row shown = window->_curSelectData;
  const auto choice = StoryManager::S().GetStorySignSaveDataByID(shown->ID);
  if (choice) {
    ActiveSelfObject(window->good_mark_, choice->boo());
    ActiveSelfObject(window->bad_mark_, !choice->boo());
  } else {
    // A missing choice is only logged, and the next chapter is still opened after the wait.
    LogWarning("[Story] No ending was chosen for quest {}", shown->ID);
  }
  co_await Seconds(kStampSeconds);
  if (window) window->OpenNextChapter();
}

void UIStory::OpenNextChapter() {
  const int32_t chapter = _curSelectData->Chapter + 1;
  const auto rows = AllRows<row::QuestBase>();
  // The first row in table order that carries the next chapter's number is taken. After the final
  // chapter there is none, and the end page stays on view, as it does when that row is locked.
  const auto first = std::ranges::find(rows, chapter, &row::QuestBase::Chapter);
  if (first == rows.end()) return LogError("拿不到下一章的数据");
  if (StoryManager::S().IsLock(**first)) return LogError("切换章节为锁定状态:{}", chapter);
  RefreshView(StoryManager::S().GetStoryData(**first));
}

REGISTER_WINDOW(UIStory);

// The book.

Ptr<const row::QuestBase> UIStoryBook::FirstRowOf(int chapter) {
  for (const auto row : AllRows<row::QuestBase>()) {
    if (row->Chapter == chapter && row->Sections == 1) return row;
  }
  return nullptr;
}

void UIStoryBook::InitModel() {
  // Buttons count from 0 and chapters from 1, so button 0 opens chapter 1. The index is captured
  // by value, because the loop variable is gone by the time of the tap.
  for (int k = 0; k < kChapters; ++k) OnClick(chapters_[k], [this, k] { OpenChapter(k + 1); });
}

void UIStoryBook::OnShow() {
  UUIAutoGenWindow::OnShow();
  for (int k = 0; k < kChapters; ++k) {
    const auto first = FirstRowOf(k + 1);
    // A chapter without a first row in the table hides its button, and its label is then left
    // unset.
    ActiveSelfObject(chapters_[k], bool(first));
    if (first) SetWord(labels_[k], first->ChapterName);
  }
  UUIManager::S().TryToHideWindow("UIPlayerInfo");
}

void UIStoryBook::OpenChapter(int chapter) {
  const auto first = FirstRowOf(chapter);
  if (!first || StoryManager::S().IsLock(*first)) return UUITipDrawer::S().ShowNotifyWord("UI_Story_lockTips");
  Shared<StoryData> quest;
  // The player's own quest in the chapter is preferred, so the story opens where the player
  // stands. Only without one does it open at the chapter's first row.
  for (const Shared<StoryData>& each : StoryManager::S().GetStoryDataList()) {
    if (each->Config() && each->Config()->Chapter == chapter) {
      quest = each;
      break;
    }
  }
  if (!quest) quest = StoryManager::S().GetStoryData(*first);
  const Ref<UIStory> story = UUIManager::S().TryToCreateWindow<UIStory>();
  if (!story) return;
  // The quest is handed over before the show, which sets _flag and keeps OnShow from replacing it
  // with the first listed quest.
  story->RefreshView(quest);
  story->ShowAsNavigationWindow();
}

REGISTER_WINDOW(UIStoryBook);

}  // namespace game
