/*
 * Counts events against the limits in a buff's row and completes the buff once any one count
 * reaches its limit. Actived only counts; nothing ends until TryToDispose is called.
 */
#include "game/sim/skills/dispose_watcher.h"

#include <algorithm>

#include "game/sim/skills/magic_releaser.h"

namespace game::sim {

DisposeWatcher::DisposeWatcher(MagicReleaser& releaser, const row::IntList& types, const row::IntList& max_nums)
    : releaser_(releaser) {
  for (size_t i = 0; i < types.size(); ++i) {
    // A skipped type still uses up its index, so both lists stay paired by position.
    if (types[i] > 0) conditions_.push_back({.DisposeType = types[i], .MaxNum = max_nums[i]});
  }
}

void DisposeWatcher::Actived(proto::SkillBuffDisposedType type) {
  for (DisposeCondition& condition : conditions_) {
    if (condition.DisposeType == type) ++condition.Num;
  }
}

bool DisposeWatcher::TryToDispose() {
  if (is_disposed_) return true;
  if (std::ranges::none_of(conditions_, &DisposeCondition::Test)) return false;
  // Set first, so a call made from within ToCompleted cannot complete the releaser twice.
  is_disposed_ = true;
  if (releaser_) releaser_->ToCompleted();
  return true;
}

bool DisposeWatcher::IsExpired() const { return is_disposed_ || !releaser_ || !releaser_->IsAliveAble(); }

}  // namespace game::sim
