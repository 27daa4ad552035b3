// The tutor slot and the job change itself.
#include <algorithm>

#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/asset_to_diamond_utils.h"
#include "game/data/consts.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/risker/change_job_manager.h"
#include "game/risker/windows/jobs/ui_adventurer_change_job.h"
#include "game/risker/windows/jobs/ui_change_profession_tutor.h"
#include "game/risker/windows/jobs/ui_new_risker_job.h"
#include "game/risker/windows/sheet/ui_adventurer.h"
#include "game/ui/uui_manager.h"
#include "game/ui/widgets/graphics/ui_mask_clip.h"
#include "game/ui/windows/uui_message_box.h"
#include "game/ui/windows/uui_simple_tips.h"
#include "game/ui/windows/uui_single_icon_tip_utils.h"

namespace game {
namespace {

constexpr Vec3 kTutorPosition{0, -130, 0};
constexpr float kTutorScale = 130;
constexpr Vec2 kTipOffset{0, 48};

// Counts the entries of the profession's skill pool whose id is above zero, so a pool of {101, 0,
// 205} gives 2. A missing profession or pool gives 0, which ranks such a tutor behind those that
// have something to teach.
int TaughtSkills(const RiskerInfoData& tutor) {
  const auto profession = tutor.Profession();
  const auto pool = profession ? FindRow<row::SkillPool>(profession->SkillPool) : nullptr;
  return pool ? static_cast<int>(std::ranges::count_if(pool->SkillID, [](int32_t id) { return id > 0; })) : 0;
}

}  // namespace

// A Tutor value of zero or less means the job needs no tutor, and then the slot is just hidden.
// Otherwise the recommended tutor is filled in straight away, if there is one.
void UIAdventurerChangeJob::UpdateTutor(const row::PeopleTransition& candidate) {
  const bool needed = candidate.Tutor > 0;
  ActiveSelfObject(obj_tutor_, needed);
  if (needed) {
    if (const auto recommended = GetRecommandTutor(candidate)) SetTutor(recommended);
  }
  // The mask is first made by SetTutor when it is given a tutor, so it can still be null here.
  if (tutorMask) tutorMask->SetDirty();
}

// Returns null when nobody suitable is left, which the callers also use as the test for whether a
// tutor can be had at all. The adventurer who is changing jobs is removed from the list, since it
// can't be its own tutor.
Shared<RiskerInfoData> UIAdventurerChangeJob::GetRecommandTutor(const row::PeopleTransition& candidate) const {
  auto tutors = PlayerDataManager::S().GetRiskerByProfessionID(candidate.Tutor);
  std::erase_if(tutors, [&](const Shared<RiskerInfoData>& each) { return !each || each == Risker(); });
  if (tutors.empty()) return nullptr;
  // Sorted from most skills to fewest. The sort is stable, so ties keep the order of the player
  // data: with counts 2, 4 and 4 the first of the two fours is returned.
  std::ranges::stable_sort(tutors, std::greater{}, [](const auto& each) { return TaughtSkills(*each); });
  return tutors.front();
}

// The one place that changes the slot's content; null empties it. The old figure is destroyed
// before the early return, so emptying and replacing both clean up.
void UIAdventurerChangeJob::SetTutor(const Shared<RiskerInfoData>& tutor) {
  tutorData = tutor;
  if (tutorCharacter) tutorCharacter->GetNode().Destroy();
  tutorCharacter = nullptr;
  ActiveSelfObject(tutor_empty_, !tutor);
  if (!tutor) return;
  // Made on first use and then kept, because the figure needs its clip rect when it is created.
  if (!tutorMask) tutorMask = icon_tutor_->GetNode().GetOrAdd<UIMaskClip>();
  tutorCharacter = AvatarManager::S().GAvatarUI(tutor, icon_tutor_->GetNode(), kTutorPosition, FromEuler({0, 180, 0}),
                                                Vec3(kTutorScale), tutorMask->GetClipRect(), "UI");
}

void UIAdventurerChangeJob::ClearTutor() { SetTutor(nullptr); }

// The tip's button depends on the slot: with a tutor chosen it offers to change it, with
// candidates but no choice it offers to add one, and with no candidate it only shows a notice.
void UIAdventurerChangeJob::ShowTutorTip() {
  if (!curProfession) return Debuger::LogErrorFormat("curProfession is null!");
  const auto profession = FindRow<row::PeopleProfession>(curProfession->ProfessionID);
  const std::string desc = UAppliaction::S().FormatWord(
      "UI_ChangeJob_TutorDesc", profession ? UAppliaction::S().Item(profession->ProfessionName) : std::string());
  // Local copies, because the button is pressed later, when the panel may already show another job
  // or tutor.
  const Ptr<const row::PeopleTransition> candidate = curProfession;
  const Shared<RiskerInfoData> chosen = tutorData;
  // Builds the button's callback for a given tutor. That tutor is selected when the picker opens;
  // null opens it with nothing selected.
  const auto open_picker = [candidate](Shared<RiskerInfoData> tutor) {
    return [candidate, tutor] {
      const Ref<UIChangeProfessionTutor> picker = UUIManager::S().TryToCreateWindow<UIChangeProfessionTutor>();
      if (!picker) return;
      picker->SetData(candidate, tutor);
      picker->ShowAsNavigationWindow();
    };
  };
  Ref<UUISimpleTips> tip;
  if (chosen) {
    tip = UUISimpleTips::CreateTitleDescBtnTips("UI_ChangeJob_ProfessionTutor", desc, "UI_Produce_Change_Risker",
                                                open_picker(chosen));
  } else if (GetRecommandTutor(*curProfession)) {
    tip = UUISimpleTips::CreateTitleDescBtnTips("UI_ChangeJob_ProfessionTutor", desc, "UI_ChangeJob_TutorAdd",
                                                open_picker(nullptr));
  } else {
    tip = UUISimpleTips::CreateTitleDescBtnTips("UI_ChangeJob_ProfessionTutor", desc, "UI_ChangeJob_TutorGet",
                                                [] { UUITipDrawer::S().ShowNotifyWord("UI_Castle_Tips_NotOpen"); });
  }
  // Above the slot, beside the transfer button.
  if (tip) tip->SetPosition(icon_tutor_->GetNode(), kTipOffset);
}

// Goes straight on when a tutor is chosen, when the job needs none, or when no job is selected, a
// case that DoChangeJob logs. Otherwise the player is first asked whether to use the recommended
// tutor, or told that there is none.
void UIAdventurerChangeJob::OnTransfer() {
  if (!Risker()) return Debuger::LogErrorFormat("riskerData is null!");
  if (tutorData || !curProfession || curProfession->Tutor <= 0) return DoChangeJob();
  UAppliaction& app = UAppliaction::S();
  if (GetRecommandTutor(*curProfession)) {
    UUIMessageBox::ShowConfirmBox(
        app.Item("UI_ChangeJob_UseRecommandTutor"), app.Item("UI_MessageBox_BtnSureText_AssetsNotEnough"),
        [panel = Ref(this)] {
          // The answer comes later, so the panel and its job are tested again and the
          // recommendation is worked out afresh rather than captured.
          if (!panel || !panel->curProfession) return;
          panel->SetTutor(panel->GetRecommandTutor(*panel->curProfession));
          panel->DoChangeJob();
        },
        app.Item("UI_MessageBox_BtnCancel"));
    return;
  }
  UUIMessageBox::ShowConfirmBox(
      app.Item("UI_ChangeJob_NoTutorToGet"), app.Item("UI_ChangeJob_TutorGet"),
      [] { UUITipDrawer::S().ShowNotifyWord("UI_Castle_Tips_NotOpen"); }, app.Item("UI_MessageBox_BtnCancel"));
}

// Checks run from lock to conditions to materials. Failed conditions are reported before any
// shortage, so the player isn't asked to pay for a job that can't be taken yet.
void UIAdventurerChangeJob::DoChangeJob() {
  if (!curProfession || !Risker()) return Debuger::LogErrorFormat("curProfession or riskerData is null!");
  if (!ChangeJobManager::S().IsProfessionUnlock(Risker()->ID(), curProfession->ID)) {
    return Debuger::LogErrorFormat("Profession is lock!");
  }
  const bool conditions = ConfigMgrHelp::MatchTransferCondition(*curProfession, Risker()->ID());
  const bool materials = ConfigMgrHelp::MatchConsume(*curProfession);
  if (conditions && materials) return RequestChangeJob();
  if (!conditions) return UUITipDrawer::S().ShowNotifyWord("UI_ChangeJob_NotEnoughCondition");
  const AssetsNotEnoughProcedure::Assets needed = GetLackMat();
  // Created once and reused. The callback reads lacking_ when it runs, not when it is made, so
  // each run must store its own list before Execute.
  if (!procedure_) {
    procedure_ = std::make_unique<AssetsNotEnoughProcedure>([this](AssetsNotEnoughProcedure::ErrorCode code) {
      using Code = AssetsNotEnoughProcedure::ErrorCode;
      if (code == Code::AssetsEnough) return RequestChangeJob();
      if (code == Code::UseDiamondToBuyAssets) return BuyLackingMaterials(lacking_);
      UUITipDrawer::S().ShowNotifyWord("Comming Soon!");
    });
  }
  lacking_ = needed;
  procedure_->SetConsumeAssets(needed);
  procedure_->Execute();
}

// Needs curProfession to be set. Ids and counts are paired by index up to the shorter list. The
// value stored is the full amount required, not the shortfall: needing 10 and holding 4 stores 10.
AssetsNotEnoughProcedure::Assets UIAdventurerChangeJob::GetLackMat() const {
  AssetsNotEnoughProcedure::Assets lacking;
  const auto& ids = curProfession->MaterialIDs;
  const auto& counts = curProfession->MaterialNums;
  for (size_t i = 0; i < ids.size() && i < counts.size(); ++i) {
    if (ids[i] > 0 && PlayerDataManager::S().GetItemNumByType(ids[i]) < counts[i]) lacking[ids[i]] = counts[i];
  }
  return lacking;
}

// Turns required amounts into shortfalls against the current stock, so 10 needed with 4 held buys
// 6. Items that have been topped up in the meantime drop out.
void UIAdventurerChangeJob::BuyLackingMaterials(const AssetsNotEnoughProcedure::Assets& lacking) {
  AssetsNotEnoughProcedure::Assets missing;
  for (const auto& [item, needed] : lacking) {
    const int64_t short_by = needed - PlayerDataManager::S().GetItemNumByType(item);
    if (short_by > 0) missing[item] = short_by;
  }
  const int64_t price = AssetToDiamondUtils::AssetsToDiamonds(missing);
  const int64_t diamonds = PlayerDataManager::S().GetItemNumByType(Consts::ID_DIAMOND());
  // The tip gets the diamonds still missing: a price of 120 with 50 held reports 70, and nothing
  // is sent.
  if (diamonds < price) return UUISingleIconTipUtils::ShowDiamondNotEnough(price - diamonds);
  proto::C2S_DiamondBuyItem request;
  for (const auto& [item, count] : missing) {
    request.add_item_id(item);
    request.add_count(static_cast<int32_t>(count));
  }
  // A successful purchase leads directly to the job change, without passing through the checks of
  // DoChangeJob again.
  Call(request, [panel = Ref(this)](const proto::S2C_DiamondBuyItem& reply) {
    if (IsOk(reply.code()) && panel) panel->RequestChangeJob();
  });
}

void UIAdventurerChangeJob::RequestChangeJob() {
  const auto& risker = Risker();
  if (!risker || !curProfession) return;
  // An id of 0 tells the request that no tutor takes part.
  const int64_t tutor_id = tutorData ? tutorData->ID() : 0;
  // Read before the request goes out, so the ceremony gets the value from before the change. A
  // fighter is measured by its power, others by the property that GoodProperty names.
  const int32_t power_before = risker->Info().risker_job() == proto::FightRisker
                                   ? risker->Power()
                                   : risker->Item(proto::RiskerPropertyType(risker->GoodProperty()));
  // Kept apart from the panel's own field, which ClearTutor resets once the reply has arrived.
  const Shared<RiskerInfoData> tutor = tutorData;
  ChangeJobManager::S().RequestChangeProfession(
      risker->ID(), tutor_id, curProfession->ID,
      [panel = Ref(this), tutor, power_before](int64_t risker_id, int32_t transition, std::vector<int32_t> skills) {
        // The ceremony doesn't depend on the panel, so it is shown even if the panel has gone by
        // the time the reply comes.
        const Ref<UINewRiskerJob> ceremony = UUIManager::S().TryToCreateWindow<UINewRiskerJob>();
        if (ceremony) {
          ceremony->SetData(risker_id, transition, skills, tutor, power_before);
          ceremony->ShowAsConfirm();
        }
        // The panel is redrawn from this request's callback, after the new properties have been
        // asked for.
        ChangeJobManager::S().RequestChangeJobProperty(risker_id, [panel] {
          if (panel) panel->ShowChangeJob(true);
        });
        if (panel) panel->ClearTutor();
      });
}

}  // namespace game
