#include "game/risker/change_job_manager.h"

#include "game/data/records.h"
#include "game/net/call.h"
#include "game/net/push_handler.h"

namespace game {
namespace {

class Handle_Task_UpdateUnlockProfessionCondition : public TaskHandler<proto::Task_UpdateUnlockProfessionCondition> {
  void DoTask(const HandleType& task) override { ChangeJobManager::S().UpdateConditionState(task.condition_id()); }
};
SERVER_TASK(Handle_Task_UpdateUnlockProfessionCondition);

class Handle_Task_UpdateUnlockProfession : public TaskHandler<proto::Task_UpdateUnlockProfession> {
  void DoTask(const HandleType& task) override { ChangeJobManager::S().UpdateTransitionState(task.transition_id()); }
};
SERVER_TASK(Handle_Task_UpdateUnlockProfession);

}  // namespace

void ChangeJobManager::RequestUnlockProfessionList() {
  Call(proto::C2S_UnlockProfessionInfo(), [](const proto::S2C_UnlockProfessionInfo& reply) {
    if (IsOk(reply.code())) S().unlocked_ = reply.unlock_profession_info();
  });
}

void ChangeJobManager::UpdateConditionState(const google::protobuf::RepeatedField<int32_t>& ids) {
  if (unlocked_) unlocked_->mutable_completed_condition()->MergeFrom(ids);
}

void ChangeJobManager::UpdateTransitionState(const google::protobuf::RepeatedField<int32_t>& ids) {
  if (unlocked_) unlocked_->mutable_unlock_transition_id()->MergeFrom(ids);
}

bool ChangeJobManager::IsProfessionUnlock(int64_t risker_id, int32_t transition_id) const {
  return risker_id > 0 && transition_id > 0 && unlocked_ && Contains(unlocked_->unlock_transition_id(), transition_id);
}

}  // namespace game
