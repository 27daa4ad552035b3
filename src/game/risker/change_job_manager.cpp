/*
 * Holds the server's list of unlocked professions and, for each adventurer, the properties that
 * each possible change would give. The list comes whole from RequestUnlockProfessionList and then
 * grows by the two pushes handled here. The previews are filled by RequestChangeJobProperty, and
 * GetChangeJobProperties and GetRecommandProfession only read that cache, so the request has to be
 * answered first.
 */
#include "game/risker/change_job_manager.h"

#include "game/config/rows.h"
#include "game/config/tables/rows/risker_rows.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/records.h"
#include "game/net/call.h"
#include "game/net/push_handler.h"
#include "game/risker/windows/jobs/ui_new_profession.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

class Handle_Task_UpdateUnlockProfessionCondition : public TaskHandler<proto::Task_UpdateUnlockProfessionCondition> {
  void DoTask(const HandleType& task) override { ChangeJobManager::S().UpdateConditionState(task.condition_id()); }
};
SERVER_TASK(Handle_Task_UpdateUnlockProfessionCondition);

class Handle_Task_UpdateUnlockProfession : public TaskHandler<proto::Task_UpdateUnlockProfession> {
  // Only a profession that had to be earned is announced; of several, the last.
  void DoTask(const HandleType& task) override {
    // The whole push is stored before any id is looked at, so ids that are skipped below still
    // count as unlocked.
    ChangeJobManager::S().UpdateTransitionState(task.transition_id());
    int32_t announced = 0;
    for (const int32_t id : task.transition_id()) {
      if (id < 1) continue;
      const auto step = FindRow<row::PeopleTransition>(id);
      if (!step) {
        LogError("PeopleTransition is null id:{}", id);
        continue;
      }
      // If 3 and 5 are unlocked together and both rows have a condition above 0, 5 is announced;
      // if only the row of 3 has one, it is 3. Ids below 1 were skipped, which leaves 0 free to
      // mean none.
      if (std::ranges::any_of(step->Unlockcondition, [](int32_t condition) { return condition > 0; })) announced = id;
    }
    if (announced == 0) return;
    UUIManager::S().ShowWindowsAsync<UINewProfession>(
        [announced](UINewProfession& window) { window.SetTransitionData(announced); }, {.WType = WindowType::Notify});
  }
};
SERVER_TASK(Handle_Task_UpdateUnlockProfession);

}  // namespace

void ChangeJobManager::RequestUnlockProfessionList() {
  Call(proto::C2S_UnlockProfessionInfo(), [](const proto::S2C_UnlockProfessionInfo& reply) {
    // A good answer replaces the list, with whatever pushes had added to it; a failed one leaves
    // it as it was.
    if (IsOk(reply.code())) S().unlocked_ = reply.unlock_profession_info();
  });
}

void ChangeJobManager::UpdateConditionState(const google::protobuf::RepeatedField<int32_t>& ids) {
  if (unlocked_) unlocked_->mutable_completed_condition()->MergeFrom(ids);
}

void ChangeJobManager::UpdateTransitionState(const google::protobuf::RepeatedField<int32_t>& ids) {
  // Merging appends, so an id sent twice is stored twice, which does no harm to a lookup by
  // membership.
  if (unlocked_) unlocked_->mutable_unlock_transition_id()->MergeFrom(ids);
}

bool ChangeJobManager::IsProfessionUnlock(int64_t risker_id, int32_t transition_id) const {
  // Until the first good answer everything counts as locked.
  return risker_id > 0 && transition_id > 0 && unlocked_ && Contains(unlocked_->unlock_transition_id(), transition_id);
}

void ChangeJobManager::RequestChangeJobProperty(int64_t risker_id, std::function<void()> callback) {
  proto::C2S_QueryZhuanzhiProperty request;
  request.set_risker_id(risker_id);
  Call(request, kMasked, [risker_id, callback](const proto::S2C_QueryZhuanzhiProperty& reply) {
    if (!IsOk(reply.code())) return;
    // Replaces the adventurer's earlier previews, and does so before the callback, which can
    // therefore read the new ones at once.
    S().previews_[risker_id].assign(reply.change_properties().begin(), reply.change_properties().end());
    if (callback) callback();
  });
}

std::vector<proto::RiskerPropertyValue> ChangeJobManager::GetChangeJobProperties(int64_t risker_id,
                                                                                 int32_t transition_id) const {
  const auto cached = previews_.find(risker_id);
  if (cached == previews_.end()) return {};
  const auto found = std::ranges::find(cached->second, transition_id, &proto::TransferPropertyChangeInfo::transfer_id);
  if (found == cached->second.end()) return {};
  return {found->current_properties().begin(), found->current_properties().end()};
}

int32_t ChangeJobManager::GetRecommandProfession(const RiskerInfoData& risker,
                                                 proto::RiskerPropertyType maxType) const {
  const auto cached = previews_.find(risker.ID());
  if (cached == previews_.end()) return 0;
  // Starting from 0 with a strict comparison leaves out values of 0 or less, and of equal values
  // the first wins: 0, 12, 12 picks the second preview.
  int32_t best = 0, best_value = 0;
  for (const auto& preview : cached->second) {
    const auto& properties = preview.current_properties();
    const auto property = std::ranges::find(properties, maxType, &proto::RiskerPropertyValue::type);
    if (property == properties.end()) {
      LogError("rpv is null! maybe risker profession type isnt the same!");
      // A preview without the property is passed over; the others are still compared.
      continue;
    }
    if (property->value() > best_value) {
      best_value = property->value();
      best = preview.transfer_id();
    }
  }
  return best;
}

void ChangeJobManager::RequestChangeProfession(int64_t risker_id, int64_t tutor_id, int32_t next_transition,
                                               ChangedCallback callback) {
  proto::C2S_ChangeProfession request;
  request.set_risker_id(risker_id);
  request.set_tutor_id(tutor_id);
  request.set_next_profession(next_transition);
  Call(request, [callback](const proto::S2C_ChangeProfession& reply) {
    if (!IsOk(reply.code()) || !callback) return;
    // The callback gets the ids from the server's reply, not those of the request.
    callback(reply.risker_id(), reply.next_profession(), {reply.skill_id().begin(), reply.skill_id().end()});
  });
}

}  // namespace game
