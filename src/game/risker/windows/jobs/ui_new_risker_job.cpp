/*
 * Plays a timed scene after a job change and ends on a result the player can close. SetData must
 * come before the window shows: it builds the figures, the talk and the skill rows that Play later
 * reveals. OnShow hides the stages, sets playing_ and starts Play, which runs the talk only when
 * there is a tutor. Finish then brings up the close button, called by Play itself when no skills
 * were learned and otherwise by the tap on the skills. playing_ is shared by all of these and lets
 * the ending run once for each showing.
 */
#include "game/risker/windows/jobs/ui_new_risker_job.h"

#include "engine/tween/node_tweens.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/player_data_manager.h"

namespace game {
namespace {

constexpr Vec3 kFigurePosition{0, -150, -200};
constexpr float kFigureScale = 170;
constexpr float kTutorArrives = 2.5f, kLineSeconds = 1.5f, kFadeSeconds = 1, kAfterFade = 0.3f;
constexpr float kBeforeSkills = 2, kSkillRowsAfter = 0.2f, kBeforeClosing = 2.5f, kSlideSeconds = 1;
constexpr float kStudentRestX = -200, kCircleRestX = -24;

}  // namespace

REGISTER_WINDOW(UINewRiskerJob);

// Even k takes the tutor's entry k / 2, odd k the student's. With two tutor lines and one student
// line the result is T0, S0, T1, and k = 3 stops because the student has no entry 1. With one
// tutor line and three from the student it is T0, S0, and k = 2 stops.
std::vector<UINewRiskerJob::TalkLine> UINewRiskerJob::BuildTalk(const row::PeopleTransition& transition) {
  std::vector<TalkLine> lines;
  const auto& teacher = transition.TeacherTalk;
  const auto& student = transition.StudentTalk;
  for (size_t k = 0;; ++k) {
    const bool by_tutor = k % 2 == 0;
    const auto& talk = by_tutor ? teacher : student;
    const auto& triggers = by_tutor ? transition.TeacherAni : transition.StudentAni;
    const size_t entry = k / 2;
    if (entry >= talk.size()) break;
    // The trigger lists may be shorter than the talk: a line past their end gets an empty trigger,
    // and Play then leaves the figure's animation alone.
    lines.push_back(
        {.text = talk[entry], .trigger = entry < triggers.size() ? triggers[entry] : "", .by_tutor = by_tutor});
  }
  return lines;
}

void UINewRiskerJob::InitModel() {
  OnClick(close_, SoundID::EClick, [this] { HideWindow(); });
  OnClick(skill_bg_, SoundID::EClick, [this] { SkillBgClick(); });
  SetWord(skills_title_, "UI_change_job_xidexinjineng");
  SetWord(change_title_, "UI_change_job_jinengbianhua");
}

void UINewRiskerJob::SetData(int64_t risker_id, int32_t transition_id, std::vector<int32_t> skills,
                             Shared<RiskerInfoData> tutor, int32_t power_before) {
  // A second call without a hide in between would otherwise leave the former figures standing
  // under the new ones.
  DestroyFigures();
  _risker = PlayerDataManager::S().GetRiskerInfoById(risker_id);
  _teacher = std::move(tutor);
  _skillList = std::move(skills);
  const auto transition = FindRow<row::PeopleTransition>(transition_id);
  // Without a tutor the talk stays empty even if the row has lines, in step with Play, which skips
  // the whole lesson then.
  _talkList = transition && _teacher ? BuildTalk(*transition) : std::vector<TalkLine>{};
  if (_risker) {
    student_figure_ = AvatarManager::S().GAvatarUI(_risker, student_place_, kFigurePosition, FromEuler({0, 180, 0}),
                                                   Vec3(kFigureScale), "UI");
    // Dressed for the new job at once, as the sheet will show it.
    if (student_figure_ && transition) student_figure_->ReplaceEquip(*_risker, transition->EquipGroupID);
  }
  if (_teacher) {
    tutor_figure_ = AvatarManager::S().GAvatarUI(_teacher, tutor_place_, kFigurePosition, FromEuler({0, 180, 0}),
                                                 Vec3(kFigureScale), "UI");
  }
  std::vector<Ptr<const row::Skill>> learned;
  for (const int32_t id : _skillList) {
    if (const auto skill = FindRow<row::Skill>(id)) {
      learned.push_back(skill);
    } else {
      // An id without a row is logged and left out, so the row callbacks below can use each skill
      // without a null test.
      Debuger::LogErrorFormat("SkillID {0} dont exit!", id);
    }
  }
  skill_rows_.Show(learned, [](SkillRow& row, const Ptr<const row::Skill>& skill) {
    LoadSprite(row.icon, ResourcesPathCache::GetFolderIconPath("SkillIcon", skill->SkillIcon));
    SetWord(row.name, skill->SkillName);
    SetWord(row.desc, skill->SkillDesc);
  });
  skill_icons_.Show(learned, [](SkillIcon& row, const Ptr<const row::Skill>& skill) {
    LoadSprite(row.icon, ResourcesPathCache::GetFolderIconPath("SkillIcon", skill->SkillIcon));
  });
  const auto profession = _risker ? _risker->Profession() : nullptr;
  if (profession) {
    SetWord(player_name_, profession->ProfessionName);
    SetWord(player_des_, profession->ProfessionDesc);
  }
  if (_risker) {
    // A fighter is measured by Power, any other adventurer by the value of the good property.
    // power_before is printed as given, so the caller has to take it from that same measure before
    // the job change.
    const auto good = proto::RiskerPropertyType(_risker->GoodProperty());
    const bool fighter = _risker->Info().risker_job() == proto::FightRisker;
    const std::string property =
        fighter ? UAppliaction::S().Item("UI_Risker_Sort_Power") : ConfigMgrHelp::GetRiskerPropertyName(good);
    power_line_->SetText(UAppliaction::S().FormatWord("UI_change_job_shilitisheng", property));
    old_value_->SetText(std::to_string(power_before));
    new_value_->SetText(std::to_string(fighter ? _risker->Power() : _risker->Item(good)));
  }
}

void UINewRiskerJob::OnShow() {
  UUIAutoGenWindow::OnShow();
  for (const Ref<Node>& node : {Ref<Node>(tutor_place_), Ref<Node>(tutor_bubble_), Ref<Node>(student_bubble_),
                                Ref<Node>(light_), Ref<Node>(circle_), Ref<Node>(skill_area_), Ref<Node>(change_bg_)}) {
    ActiveSelfObject(node, false);
  }
  ActiveSelfObject(result_, false);
  skill_bg_->GetNode().SetActive(false);
  // The mask is up and the close button hidden until Finish swaps them, so the window's own button
  // cannot cut the scene short.
  ActiveSelfObject(close_mask_, true);
  close_->GetNode().SetActive(false);
  // Without a tutor there is no lesson to watch: the student stands in the middle from the first, beside the skills.
  if (!_teacher && student_place_) {
    student_place_->SetLocalPosition({0, student_place_->LocalPosition().y, student_place_->LocalPosition().z});
  }
  // Set before the coroutine starts: Play tests it between the skill steps, and Finish returns at
  // once without it, which would leave the close button hidden.
  playing_ = true;
  StartCoroutine(*this, Play(Ref(this)));
}

// Static and holding a Ref, because the window can be gone after any wait; each co_await is
// therefore followed by a test of window before it is used. Four lines take 2.5 + 4 * 1.5 + 1 +
// 0.3 = 9.8 seconds before the result shows.
Coroutine UINewRiskerJob::Play(Ref<UINewRiskerJob> window) {
  if (window->_teacher) {
    ActiveSelfObject(window->tutor_place_, true);
    co_await Seconds(kTutorArrives);
    if (!window) co_return;
    for (size_t k = 0; k < window->_talkList.size(); ++k) {
      const TalkLine& line = window->_talkList[k];
      ActiveSelfObject(window->tutor_bubble_, line.by_tutor);
      ActiveSelfObject(window->student_bubble_, !line.by_tutor);
      SetWord(line.by_tutor ? window->tutor_words_ : window->student_words_, line.text);
      const Ref<AvatarUI> speaker = line.by_tutor ? window->tutor_figure_ : window->student_figure_;
      if (speaker && !line.trigger.empty()) speaker->SetTrigger(line.trigger);
      // Index 1 is the student's first answer; a talk of fewer than two lines never lights it.
      if (k == 1) ActiveSelfObject(window->light_, true);
      co_await Seconds(kLineSeconds);
      if (!window) co_return;
    }
    ActiveSelfObject(window->tutor_bubble_, false);
    ActiveSelfObject(window->student_bubble_, false);
    // The tutor steps back while the student takes the middle.
    if (window->tutor_place_) TweenScale(*window->tutor_place_, Vec3(0), kFadeSeconds);
    if (window->student_place_) {
      TweenLocalPosition(*window->student_place_, {0, window->student_place_->LocalPosition().y, 0}, kFadeSeconds);
    }
    // As long as the two tweens above, so the tutor's node is switched off only once it has shrunk
    // to nothing.
    co_await Seconds(kFadeSeconds);
    if (!window) co_return;
    ActiveSelfObject(window->tutor_place_, false);
    ActiveSelfObject(window->light_, false);
    co_await Seconds(kAfterFade);
    if (!window) co_return;
  }
  ActiveSelfObject(window->circle_, true);
  ActiveSelfObject(window->result_, true);
  if (window->student_figure_) window->student_figure_->SetTrigger("Ani_Cheers");
  if (!window->_skillList.empty()) {
    co_await Seconds(kBeforeSkills);
    // A hidden window may still exist, so playing_ is tested too; OnHide clears it.
    if (!window || !window->playing_) co_return;
    ActiveSelfObject(window->skill_area_, true);
    co_await Seconds(kSkillRowsAfter);
    if (!window || !window->playing_) co_return;
    window->skill_bg_->GetNode().SetActive(true);
    // With skills the play does not end by itself: the button just shown waits for a tap, and
    // SkillBgClick calls Finish. Without skills the wait below leads there.
    co_return;
  }
  co_await Seconds(kBeforeClosing);
  if (window) window->Finish();
}

void UINewRiskerJob::SkillBgClick() {
  ActiveSelfObject(skill_area_, false);
  Finish();
}

void UINewRiskerJob::Finish() {
  // Turns away a second tap, and also a late call from Play after OnHide has cleared the flag.
  if (!playing_) return;
  playing_ = false;
  if (student_place_) {
    TweenLocalPosition(*student_place_, {kStudentRestX, student_place_->LocalPosition().y, 0}, kSlideSeconds);
  }
  if (circle_) TweenLocalPosition(*circle_, {kCircleRestX, circle_->LocalPosition().y, 0}, kSlideSeconds);
  ActiveSelfObject(change_bg_, true);
  ActiveSelfObject(close_mask_, false);
  close_->GetNode().SetActive(true);
}

void UINewRiskerJob::OnHide() {
  playing_ = false;
  DestroyFigures();
  UUIAutoGenWindow::OnHide();
}

void UINewRiskerJob::DestroyFigures() {
  // The references are to the AvatarUI on the figure, so its whole node is destroyed, not just
  // that part.
  if (student_figure_) student_figure_->GetNode().Destroy();
  if (tutor_figure_) tutor_figure_->GetNode().Destroy();
  student_figure_ = nullptr;
  tutor_figure_ = nullptr;
}

}  // namespace game
