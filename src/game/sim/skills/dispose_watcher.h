#pragma once

#include <vector>

#include "game/config/tables/json_config_base.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"
#include "game/sim/sim_fwd.h"

namespace game::sim {

struct DisposeCondition {
  int32_t DisposeType = proto::SBDT_NONE;
  int32_t MaxNum = 0;
  int32_t Num = 0;

  bool Test() const { return Num >= MaxNum; }
};

// Ends a buff after so many hits or attacks.
class DisposeWatcher {
 public:
  // Throws a std::out_of_range for a type without a maximum.
  DisposeWatcher(MagicReleaser& releaser, const row::IntList& types, const row::IntList& max_nums);

  void Actived(proto::SkillBuffDisposedType type);
  // Ends the buff if a condition is met. Returns whether this watcher has ended it, now or before.
  bool TryToDispose();
  // Whether its buff is over, by whatever cause.
  bool IsExpired() const;

 private:
  Ref<MagicReleaser> releaser_;
  std::vector<DisposeCondition> conditions_;
  bool is_disposed_ = false;
};

}  // namespace game::sim
