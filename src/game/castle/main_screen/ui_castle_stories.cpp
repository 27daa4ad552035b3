/*
 * Runs the parts of the castle's main screen that deal with commissions, quests and passing
 * notices. A toggle drives the level panel: switching it on picks a row and raises the panel, the
 * picked row puts its commission in select_commission_, and UpdateLevelData draws time and
 * progress from that. Raising and sinking share one coroutine handle, level_slide_, so the old
 * slide is stopped before a new one starts. Quest rows listen to the story they show and drop that
 * link before taking another. Notices go to a fixed set of reused lines, or into waiting_notices_
 * while another window covers the screen.
 */
#include "engine/base/text.h"
#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/commission/commission_info_data.h"
#include "game/commission/commission_manager.h"
#include "game/commission/level_simulater.h"
#include "game/commission/windows/ui_commission_online_report.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/windows/ui_notice_board.h"
#include "game/core/ext/display_text.h"
#include "game/core/res/resources_manager.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/data/ui_red_flag_tools.h"
#include "game/env/audio/audio_mgr.h"
#include "game/guide/guide_runer.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr int kNoticeLines = 6;
constexpr int kMostStories = 4;
constexpr int32_t kCoinQuest = 1510205;
constexpr int64_t kCoinsForTheCoinQuest = 1000;
constexpr float kTrailSeconds = 0.8f;
constexpr float kLevelSlideSpeed = 250;
// The divisor is a float so that a channel lands between 0 and 1: 0x43 is 67, and 67 / 255.f is
// about 0.26, where whole-number division would give 0.
constexpr Color kChosenLevelColor{0x43 / 255.f, 0x37 / 255.f, 0x29 / 255.f, 1};

// All three must hold. With 999 coins the answer is no, with 1000 it is yes, and once the quest
// leaves the doing state the coins no longer matter.
bool IsRunningCoinQuest(const StoryData& story) {
  return story.Info().config_id() == kCoinQuest && story.Info().status() == proto::QST_Doing &&
         PlayerDataManager::S().GetItemNumByType(Consts::ID_COIN()) >= kCoinsForTheCoinQuest;
}

}  // namespace

// Commission marks.

void UICastle::UpdateCommision() {
  // A fight commission outranks the other two marks, so they are switched off here without asking
  // for their flags.
  if (UIRedFlagTools::FightCommissionNewFlag()) {
    fight_new_commission_->SetActive(true);
    complete_commission_->SetActive(false);
    new_commission_->SetActive(false);
    return;
  }
  const UIRedFlagTools::CommissionMarks marks = UIRedFlagTools::GetCommissionMainFlag();
  complete_commission_->SetActive(marks.completeFlag);
  new_commission_->SetActive(marks.newFlag);
  fight_new_commission_->SetActive(false);
}

void UICastle::UnlockNewCommission() { new_commission_->SetActive(UIRedFlagTools::UICastleCommissionMainNewFlag()); }

// A commission that is over shows its report; one that goes on opens its window.
void UICastle::CallBackClickCommision(const Shared<CommissionInfoData>& commission) {
  if (!commission) return;
  if (commission->IsTimeOut() || commission->CanReward()) return ShowLevelReport(commission);
  CommissionManager::S().OpenCommission(commission->ConfigId(), commission->CommissionType());
}

// When a level battle ends: the panel shows those that are left, or slides away when none is.
void UICastle::OnLevelEnd() {
  if (!CommissionManager::S().GetNotFinishedLevelCommissions().empty()) return ShowLevelCommissions(true);
  HideLevel(false);
  ActiveSelfObject(level_toggle_, false);
}

void UICastle::ShowFirstCommissionReport() {
  const CommissionList rewards = CommissionManager::S().GetAllRewardCommissions();
  if (!rewards.empty()) ShowLevelReport(rewards.front());
}

void UICastle::ShowLevelReport(const Shared<CommissionInfoData>& commission) {
  if (!commission) return;
  const Ref<UICommissionOnlineReport> report = UUIManager::S().TryToCreateWindow<UICommissionOnlineReport>();
  if (!report) return;
  report->SetCommisionData(commission);
  report->ShowAsNavigationWindow(/*auto_close=*/true, /*mask=*/true);
}

// The panel of level commissions.

void UICastle::LevelRow::ToggleLevel() {
  // The others go off before this one goes on, so that two rows of the group are not on together.
  // A row without a group just switches itself on.
  if (const Ref<ToggleGroup> group = togItem->Group()) {
    for (const Ref<Toggle>& other : group->Toggles()) {
      if (other != togItem) other->SetOn(false);
    }
  }
  togItem->SetOn(true);
}

void UICastle::LevelRow::OnCreate() {
  if (const Ref<ToggleGroup> group = Root()->Parent()->Get<ToggleGroup>()) togItem->SetGroup(group);
  AddListener(
      *this, togItem,
      [this](bool on) {
        // Going off only turns the name white again; going on also reports the commission. The
        // callback is checked because ShowLevelCommissions sets it on a row that exists already.
        name->SetColor(on ? kChosenLevelColor : Color(1));
        if (on && OnLevelSelected) OnLevelSelected(Commission);
      },
      false);
}

void UICastle::ShowLevelCommissions(bool hide_when_empty) {
  const CommissionList levels = CommissionManager::S().GetNotFinishedLevelCommissions();
  if (levels.empty()) {
    ActiveSelfObject(level_toggle_, false);
    if (hide_when_empty) HideLevel(false);
    return;
  }
  ActiveSelfObject(level_toggle_, !CruiseMgr::S().InVisiting() && InCastleScene());
  level_rows_.Show(levels, [this](LevelRow& row, const Shared<CommissionInfoData>& commission) {
    row.Commission = commission;
    SetWord(row.name, commission->Name());
    row.OnLevelSelected = [this](Shared<CommissionInfoData> chosen) { select_commission_ = std::move(chosen); };
  });
  // A toggle that is on already would not change when set on again, so DoShow is called directly
  // in that case. The wish is cleared only afterwards, because DoShow compares the rows with it.
  if (level_to_select_) {
    level_toggle_->IsOn() ? DoShow() : level_toggle_->SetOn(true);
    level_to_select_ = nullptr;
  }
  // The last form is the whole text, so an empty one means that the forms have not been made yet.
  if (assembly_[2].empty()) {
    assembly_ = AssemblyForms(UAppliaction::S().Item("UI_Castle_Commission_Concentrate"));
    concentrate_->GetNode().SetActive(false);
  }
}

// Makes the three steps of a text that ends in trailing marks: "Wait..." gives "Wait.", "Wait.."
// and "Wait...".
std::array<std::string, 3> UICastle::AssemblyForms(const std::string& text) {
  // By letters, not bytes, and never fewer than none.
  const size_t letters = CodePointCount(text);
  // The comparison guards the subtraction, as size_t cannot go below zero: a text of one letter
  // with a cut of 2 gives an empty string, not a huge length.
  const auto without = [&](size_t cut) { return std::string(CodePoints(text, 0, letters > cut ? letters - cut : 0)); };
  return {without(2), without(1), text};
}

void UICastle::OnLevelToggled(bool on) {
  if (on) {
    AudioMgr::S().PlaySound(SoundID::S_LevelCommission_ToggleOn);
    return DoShow();
  }
  AudioMgr::S().PlaySound(SoundID::EClick);
  HideLevel(false);
}

// The first row is chosen unless level_to_select_ matches another. Switching the row on passes its
// commission to select_commission_, so the panel has something to draw when it rises. With no rows
// the panel rises all the same.
void UICastle::DoShow() {
  RefTalkList(2);
  if (level_rows_.Count() > 0) {
    Ref<LevelRow> chosen = level_rows_.Item(0);
    for (LevelRow& row : level_rows_) {
      if (level_to_select_ && row.Commission == level_to_select_) chosen = &row;
    }
    chosen->ToggleLevel();
  }
  ShowLevel();
}

void UICastle::DoHide() { HideLevel(false); }

void UICastle::ShowLevel() {
  // Two slides at once would pull the panel to different heights.
  level_slide_.Stop();
  level_slide_ = StartCoroutine(*this, RaiseLevel());
}

// The camera's buttons give way to the people who want a word, for whom the risen screen has no room beside them.
Coroutine UICastle::RaiseLevel() {
  co_await NextFrame();
  ActiveSelfObject(camera_buttons_, false);
  UiRect& panel = level_panel_->Rect();
  UiRect& screen = *root_panel_->Get<UiRect>();
  // A lowered panel stands at minus its height, so start is negative. From -200 the slide takes
  // 0.8 seconds; when h is -100, the screen's bottom edge has risen by 100 and the panel stands at
  // -100. The clamp at 0 keeps a long frame from overshooting.
  const float start = panel.AnchoredPosition().y;
  for (float h = start; h <= 0;) {
    h += Time::Delta() * kLevelSlideSpeed;
    screen.SetOffsets({screen.OffsetMin().x, std::min(h, 0.f) - start}, screen.OffsetMax());
    panel.SetAnchoredPosition({panel.AnchoredPosition().x, std::min(h, 0.f)});
    co_await NextFrame();
  }
  screen.SetOffsets({screen.OffsetMin().x, -start}, screen.OffsetMax());
  panel.SetAnchoredPosition({panel.AnchoredPosition().x, 0});
  if (CruiseMgr::S().InCruise()) ActiveSelfObject(joystick_, false);
}

void UICastle::HideLevel(bool reset) {
  level_slide_.Stop();
  const UiRect& screen = *root_panel_->Get<UiRect>();
  // Without a slide if the caller asks for a reset, or if the screen's bottom edge is not raised
  // and there is nothing to slide down from. LowerLevel takes 0 to mean fully down, not fully up.
  if (reset || screen.OffsetMin().y <= 0) return LowerLevel(0);
  level_slide_ = StartCoroutine(*this, SinkLevel());
}

Coroutine UICastle::SinkLevel() {
  const float height = level_panel_->Rect().Height();
  for (float h = 0; h < height;) {
    h += Time::Delta() * kLevelSlideSpeed;
    LowerLevel(std::min(h, height));
    co_await NextFrame();
  }
  LowerLevel(height);
}

// Puts the panel `sunk` below its place, and the screen's content down with it; all the way down ends the slide.
void UICastle::LowerLevel(float sunk) {
  UiRect& panel = level_panel_->Rect();
  UiRect& screen = *root_panel_->Get<UiRect>();
  const float height = panel.Height();
  // Both ends mean down, as HideLevel passes 0 and SinkLevel ends with the full height. For a
  // panel 200 high, 50 sunk leaves the screen's edge at 150 and the panel at -50; 0 or 200 puts
  // the edge at 0 and the panel at -200.
  const bool is_down = sunk <= 0 || sunk >= height;
  screen.SetOffsets({screen.OffsetMin().x, is_down ? 0 : height - sunk}, screen.OffsetMax());
  panel.SetAnchoredPosition({panel.AnchoredPosition().x, is_down ? -height : -sunk});
  // On the way only the positions change. The buttons and the joystick that RaiseLevel switched
  // off come back once the panel no longer takes their room.
  if (!is_down) return;
  ActiveSelfObject(camera_buttons_, true);
  RefTalkList(2);
  if (CruiseMgr::S().InCruise()) {
    ActiveSelfObject(joystick_, true);
    if (const Ref<Joystick> stick = CruiseMgr::S().CruiseJoystick()) {
      stick->ResetJoystickPos();
      stick->RestImmediate();
    }
  }
  if (!level_to_select_) return;
  if (const Ref<LevelSimulater> sim = CommissionManager::S().GetSimulater(*level_to_select_)) sim->DestroySim();
}

// The order of the tests matters: a commission not under way, then fighters still gathering, then
// a running battle, then no battle to show. Each case but the last returns, so a later one can
// count on the earlier being ruled out.
void UICastle::UpdateLevelData(float elapsed_seconds) {
  if (!select_commission_ || !select_commission_->IsLevelCommission()) return;
  const CommissionInfoData& commission = *select_commission_;
  const Ref<LevelSimulater> sim = CommissionManager::S().GetSimulater(commission);
  level_panel_->SetTexture(CommissionManager::S().LevelRender());
  ActiveSelfObject(level_reward_, commission.HasReward());
  if (!commission.IsCommissionDoing()) {
    ActiveSelfObject(quick_finish_, false);
    level_progress_->SetValue(commission.HasReward() ? 0 : 1);
    return;
  }
  if (sim && !commission.CanCountDown()) return ShowConcentrating(*sim, elapsed_seconds);
  // The gathering text may still be up from an earlier frame when the countdown begins.
  concentrate_->GetNode().SetActive(false);
  if (sim && !commission.IsTimeOut()) {
    const double remain = commission.GetRemainTime();
    const double total = commission.GetTotalTime().TotalSeconds();
    // The bar shrinks: 30 of 120 seconds left gives 0.25. A total of 0 counts as empty instead of
    // dividing by zero.
    level_progress_->SetValue(total > 0 ? static_cast<float>(remain / total) : 0);
    level_time_->SetText(ToSecondTimeString(static_cast<float>(remain)));
    ActiveSelfObject(quick_finish_, remain > 0);
    return;
  }
  // Without a battle on the screen, the time that it may take.
  level_time_->SetText(ToSecondTimeString(static_cast<float>(commission.TimeLimit())));
  level_progress_->SetValue(commission.IsTimeOut() ? 0 : 1);
  ActiveSelfObject(quick_finish_, !commission.IsTimeOut());
}

// While the fighters gather, the trailing marks of the text come one by one.
void UICastle::ShowConcentrating(const LevelSimulater& sim, float elapsed_seconds) {
  const bool is_concentrating = sim.IsConcentrating();
  concentrate_->GetNode().SetActive(is_concentrating);
  // Frame times add up until they pass assemblySpeed; then the next form is shown and the sum
  // starts again. It also grows while nobody gathers, so the first form can appear at once.
  total_time_ += elapsed_seconds;
  if (!is_concentrating || total_time_ <= assemblySpeed) return;
  total_time_ = 0;
  concentrate_->SetText(assembly_[index_assembly_]);
  index_assembly_ = (index_assembly_ + 1) % static_cast<int>(assembly_.size());
}

void UICastle::QuickFinishLevel() {
  if (select_commission_) CommissionManager::S().RequestQuickFinish(*select_commission_);
}

// Stories.

void UICastle::InitStory() {
  story_->SetActive(true);
  OnClick(story_button_, [] { UAppliaction::S().GoToMaoShe(); });
}

void UICastle::UpdateStoryData() {
  std::vector<Shared<StoryData>> stories = StoryManager::S().GetStoryDataList();
  std::ranges::stable_sort(stories, StoryDataComparer{});
  // The cut never lengthens the list: seven stories become four, two stay two. Growing it would
  // add null stories, which the rows cannot take.
  stories.resize(std::min<size_t>(stories.size(), kMostStories));
  story_rows_.Show(stories, [](StoryRow& row, const Shared<StoryData>& story) { row.SetStoryData(story); });
  const bool quests_are_open = SystemOpenManager::S().IsSystemOpenByName("Quest");
  for (const auto& story : stories) {
    if (quests_are_open) {
      UAppliaction::S().Runner().FireEvent(guide::TGuideEventType::NewQuestShowEvent, {story->Info().config_id()});
    }
  }
  story_rows_.Root()->SetActive(!stories.empty());
}

// While the book is shut, a tap on a quest only says so: the row is its icon alone, with no check, progress or glow
// that would call for a reward or a step to take.
bool UICastle::StoryRow::IsBookOpen() { return SystemOpenManager::S().IsSystemOpenByName("Quest"); }

void UICastle::StoryRow::OnCreate() {
  SetWord(progress_text, "UI_Story_Progress");
  progress->SetActive(false);
  complete->SetActive(false);
  OnClick(icon->GetNode().Get<Button>(), [this] {
    progress->SetActive(false);
    // The quests are listed before their book opens; until then a tap only says so.
    if (!SystemOpenManager::S().IsSystemOpenByName("Quest", /*show_tips=*/true)) return;
    const Ref<UIStory> book = UUIManager::S().TryToCreateWindowByName("UIStory").As<UIStory>();
    if (!book) return;
    book->RefreshView(Data);
    book->ShowAsNavigationWindow(/*auto_close=*/true, /*mask=*/true);
  });
}

void UICastle::StoryRow::SetStoryData(Shared<StoryData> story) {
  // Rows are reused, and without this the old story would go on calling a row that shows another
  // one. The new story must not be null, as it is used right after the move.
  if (Data) Data->OnStoryProgressChanged.Disconnect(*this);
  Data = std::move(story);
  Data->OnStoryProgressChanged.Connect(*this, [this](const StoryData&) { ShowProgress(); });
  const Ptr<const row::QuestBase> config = Data->Config();
  if (config && !config->StoryIcon.empty()) icon->SetSprite(ResourcesManager::S().LoadQuestTypeIcon(config->StoryIcon));
  const bool is_main_line = StoryManager::IsMainLine(config);
  main_line->SetActive(is_main_line);
  branch->SetActive(!is_main_line);
  const bool is_finished = Data->CheckFinishState();
  complete->SetActive(is_finished && IsBookOpen());
  icon->GetNode().SetActive(true);
  // A finished story starts its glow or keeps it. Otherwise a glow left by the row's former story
  // is stopped first, and only the coin quest with enough coins gets one before it is finished.
  if (is_finished) return AddEff();
  DeleteEff();
  if (IsRunningCoinQuest(*Data)) AddEff();
}

void UICastle::StoryRow::ShowProgress() {
  const bool is_finished = Data->CheckFinishState();
  progress->SetActive(!is_finished && IsBookOpen());
  complete->SetActive(is_finished && IsBookOpen());
}

// A glow that runs round the icon while the quest wants attention.
void UICastle::StoryRow::AddEff() {
  // A glow already running is left alone, so repeated calls do not stack tweens. The icon grows to
  // 1.15 in 0.8 seconds and shrinks back in as long, over and over until DeleteEff.
  if (!runEffect.IsDone() || !IsBookOpen()) return;
  runEffect = TweenScale(icon->GetNode(), Vec3(1.15f), kTrailSeconds).SetLoops(-1, LoopKind::kYoyo);
}

void UICastle::StoryRow::DeleteEff() {
  // Killing the tween leaves the icon at whatever size it had reached, hence the scale of 1. The
  // emptied handle lets AddEff start afresh.
  runEffect.Kill();
  runEffect = {};
  icon->GetNode().SetLocalScale(Vec3(1));
}

void UICastle::DoStorySpecial() {
  // Coins can reach the mark while the story itself does not change, so the glow is started here
  // without filling the row again. If the quest is not among the rows shown, nothing glows.
  const auto quest = StoryManager::S().GetStoryDataByConfigId(kCoinQuest);
  if (!quest || !IsRunningCoinQuest(*quest)) return;
  for (StoryRow& row : story_rows_) {
    if (row.Data && row.Data->Info().config_id() == kCoinQuest) return row.AddEff();
  }
}

// Notices.

void UICastle::InitNotice() { notices_.SetCount(kNoticeLines); }

// A dialog or box over the main screen would cover a notice in part, as the notices stand under every window: the
// notice waits until it goes.
void UICastle::ShowNoticeTip(const std::string& text) {
  // A notice for a hidden screen is dropped, not kept. When more than six wait, the oldest goes:
  // the seventh pushes out the first.
  if (!IsVisable() || text.empty()) return;
  if (!UUIManager::S().IsNoCovered<UICastle>()) {
    waiting_notices_.push_back(text);
    if (waiting_notices_.size() > size_t{kNoticeLines}) waiting_notices_.pop_front();
    return;
  }
  ShowNoticeNow(text);
}

// Called every frame: a line on the screen when a dialog comes over it goes, and shows again once the dialog has gone,
// one line a frame, so that they rise one over the other as notices that come quickly do.
void UICastle::HoldNoticesWhileCovered() {
  if (UUIManager::S().IsNoCovered<UICastle>()) {
    if (waiting_notices_.empty()) return;
    const std::string text = std::move(waiting_notices_.front());
    waiting_notices_.pop_front();
    return ShowNoticeNow(text);
  }
  for (NoticeLine& notice : notices_) {
    if (!notice.line->IsAnimating()) continue;
    // Lines taken off the screen go to the front, ahead of notices not yet seen. A queue that
    // grows too long here is cut from the back, unlike in ShowNoticeTip.
    if (notice.line->text) waiting_notices_.push_front(notice.line->text->GetText());
    notice.line->Withdraw();
  }
  while (waiting_notices_.size() > size_t{kNoticeLines}) waiting_notices_.pop_back();
}

void UICastle::ShowNoticeNow(const std::string& text) {
  bool is_shown = false;
  // Lines in motion are told to play again, and the first idle one takes the text; exchange gives
  // false just once, so a second idle line stays empty. With every line in motion the text is not
  // shown.
  for (NoticeLine& notice : notices_) {
    if (notice.line->IsAnimating()) {
      notice.line->PlayAnim();
    } else if (!std::exchange(is_shown, true)) {
      notice.line->ShowNotice(text);
    }
  }
}

// The board's button stays while the server's notice is newer than the last one that this player opened.
void UICastle::InitNoticeBoard() {
  proto::C2S_QueryNotice request;
  request.set_language_code(0);
  Call(request, [screen = Ref(this)](const proto::S2C_QueryNotice& reply) {
    // The reply is stored for the board first, whether or not this screen still exists when it
    // comes. A button that is hidden already is not brought back.
    UINoticeBoard::cacheMsg() = reply;
    if (!screen || !screen->notice_board_->GetNode().IsSelfActive()) return;
    ActiveSelfObject(screen->notice_board_, UINoticeBoard::IsUnread(reply.notice_id()));
  });
}

}  // namespace game
