#include "game/guide/guide_runer.h"

#include <set>

#include "game/castle/gates/out_land_gate.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/guide/guide_step_judgment.h"
#include "game/guide/run/guide_run_group.h"
#include "game/guide/run/guide_run_steps.h"
#include "game/net/call.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/ui/uui_manager.h"

namespace game::guide {
namespace {

constexpr int32_t kVisitLessonRecord = 530;

struct CompletedRecord : std::set<int32_t> {};

// The lessons are the own castle's: only the visit's own lesson runs in another player's city, and none on a map out
// of the castle, whose main screen would otherwise start them where the buildings that they show are not.
bool BelongsElsewhere(int32_t record) {
  return UAppliaction::Get<OutLandGate>() || (record != kVisitLessonRecord && CruiseMgr::S().InVisiting());
}

bool IsTriggeredBy(const TGuideEvent& trigger, TGuideEventType type, const GuideParams& pars) {
  return trigger.EType == type && (pars.empty() || trigger.CheckParam(pars)) &&
         (trigger.NeedRecordId < 0 || GuideRuner::IsCompleteRecordContain(trigger.NeedRecordId));
}

// The last result of the first thing that `find` finds in a group.
std::optional<GuideRunState> FirstStatus(const std::vector<Shared<GuideRunGroup>>& groups, const auto& find) {
  for (const auto& group : groups) {
    if (const auto found = find(*group)) return found->LastStatus();
  }
  return std::nullopt;
}

}  // namespace

GuideRuner::GuideRuner(Shared<const GuildEventContainer> script) : container_(std::move(script)) {
  Global<CompletedRecord>().clear();
}

void GuideRuner::InitRecord() {
  if (is_init_) return;
  Global<CompletedRecord>().clear();
  Call(proto::C2S_QueryGuide(), kMasked, [runner = Ref<GuideRuner>(this, *login_)](const proto::S2C_QueryGuide& reply) {
    if (!runner || runner->is_init_ || !IsOk(reply.code())) return;
    runner->FirstInit({reply.guide_ids().begin(), reply.guide_ids().end()});
    runner->is_init_ = true;
    runner->FireEvent(TGuideEventType::GameStart);
  });
}

// Catches up on every record below the furthest point that the server's records or the state of the game show.
void GuideRuner::FirstInit(const std::vector<int32_t>& guide_ids) {
  int32_t bound = kNoRecord;
  for (const int32_t id : guide_ids) {
    AddRecord(id);
    if (id >= 1 && id <= kLastMainLineRecord) bound = std::max(bound, id);
  }
  for (const auto& group : container_->Groups) {
    const int32_t id = group->RecordId;
    if (!IsCompleteRecordContain(id) && GuideStepJudgment::IsGuideOverCmpleted(id)) bound = std::max(bound, id);
  }
  for (const auto& group : container_->Groups) {
    if (group->RecordId <= bound) Completed(group->RecordId);
  }
}

void GuideRuner::Reset() {
  is_init_ = false;
  login_ = MakeShared<Object>();
  for (const auto& group : std::exchange(run_group_, {})) group->Stop();
  Global<CompletedRecord>().clear();
}

// A group that starts meanwhile runs in the same pass, unless it was the last one that started it. A visit or a map
// stops the own castle's groups unrecorded, and the castle's next show on the way home starts them again where they
// were.
void GuideRuner::Tick() {
  for (const auto& group : std::vector(run_group_)) {
    if (!BelongsElsewhere(group->RecordId())) continue;
    group->Stop();
    std::erase(run_group_, group);
  }
  Shared<GuideRunGroup> next = run_group_.empty() ? nullptr : run_group_.front();
  while (next) {
    const Shared<GuideRunGroup> group = std::exchange(next, GroupAfter(next));
    if (group->Tick() != GuideRunState::Running) std::erase(run_group_, group);
  }
}

Shared<GuideRunGroup> GuideRuner::GroupAfter(const Shared<GuideRunGroup>& group) const {
  const auto place = std::ranges::find(run_group_, group);
  return run_group_.end() - place > 1 ? place[1] : nullptr;
}

void GuideRuner::FireEvent(TGuideEventType type, const GuideParams& pars) {
  if (!is_init_) return;
  const auto matches = [&](const Shared<TGuideEvent>& trigger) { return IsTriggeredBy(*trigger, type, pars); };
  for (const auto& group : container_->Groups) {
    if (std::ranges::any_of(group->eventTypes, matches)) TryToActiveGroup(group);
  }
}

Shared<GuideRunGroup> GuideRuner::TryToActiveGroup(const Shared<const GuideGroup>& group, bool ignore_need_record) {
  const bool is_running = std::ranges::find(run_group_, group->guid, &GuideRunGroup::Guid) != run_group_.end();
  const bool is_done = !ignore_need_record && group->RecordId >= 0 && IsCompleteRecordContain(group->RecordId);
  if (!is_init_ || is_running || is_done || BelongsElsewhere(group->RecordId)) return nullptr;
  const auto start = [&] { run_group_.push_back(MakeShared<GuideRunGroup>(group, *this, ignore_need_record)); };
  return Guarded("the tutorial group " + group->guid, start) ? run_group_.back() : nullptr;
}

void GuideRuner::StopByRecordId(int32_t record_id) {
  // A copy, since the end of one group may start another.
  for (const auto& group : std::vector(run_group_)) {
    if (group->RecordId() == record_id) group->Stop();
  }
}

bool GuideRuner::StartedRecord(int32_t record) const {
  return std::ranges::find(run_group_, record, &GuideRunGroup::RecordId) != run_group_.end();
}

bool GuideRuner::IsInVter() const { return IsGuideStep(kVisitLessonRecord) && CruiseMgr::S().InVisiting(); }

std::optional<GuideRunState> GuideRuner::GetRunStateOfGroup(std::string_view guid) const {
  return FirstStatus(run_group_, [&](const GuideRunGroup& group) { return group.Guid() == guid ? &group : nullptr; });
}

std::optional<GuideRunState> GuideRuner::GetRunStateOfStap(std::string_view guid) const {
  return FirstStatus(run_group_, [&](const GuideRunGroup& group) { return group.FindStep(guid); });
}

std::optional<GuideRunState> GuideRuner::GetRunStateOfAction(std::string_view guid) const {
  return FirstStatus(run_group_, [&](const GuideRunGroup& group) { return group.FindAction(guid); });
}

bool GuideRuner::FirstGuideStep() const { return Global<CompletedRecord>().empty(); }
bool GuideRuner::IsCompleteRecord(int32_t record) const { return FirstGuideStep() || IsCompleteRecordContain(record); }
bool GuideRuner::IsCompleteRecordContain(int32_t record) { return Global<CompletedRecord>().contains(record); }
bool GuideRuner::AddRecord(int32_t record_id) { return Global<CompletedRecord>().insert(record_id).second; }

void GuideRuner::Completed(int32_t id) {
  CompleteOldRecordID(id);
  AddRecord(id);
  // Again, for a query of the records may have emptied the set meanwhile.
  SendRecord(id, [id](bool) { AddRecord(id); });
}

void GuideRuner::CompleteOldRecordID(int32_t id) {
  if (!is_init_ || id > kLastMainLineRecord) return;
  for (const auto& group : container_->Groups) {
    if (group->RecordId < id) AddRecord(group->RecordId);
  }
}

void GuideRuner::SendRecord(int32_t id, std::function<void(bool)> on_reply) {
  proto::C2S_UpdateGuide request;
  request.set_guide_num(id);
  Call(request, kMasked, [login = Ref(*login_), id, on_reply](const proto::S2C_UpdateGuide& reply) {
    if (!IsOk(reply.code())) Debuger::LogErrorFormat("Record:{0} Error", id);
    if (login && on_reply) on_reply(IsOk(reply.code()));
  });
}

void GuideRuner::ComppleteAll() {
  for (const auto& group : container_->Groups) {
    if (group->RecordId >= 1) SendRecord(group->RecordId);
  }
  UAppliaction::S().EnableOnTap = true;
  UAppliaction::S().EnableGestureEvent = true;
  UUIManager::S().MaskUI(0, /*immediately=*/true);
}

void GuideRuner::Disable() {
  if (!is_init_) Reset();
  container_ = MakeShared<GuildEventContainer>();
}

}  // namespace game::guide
