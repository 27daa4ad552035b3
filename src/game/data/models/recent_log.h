#pragma once

#include <vector>

#include "game/core/prelude.h"

namespace game {

class BaseRecent;

// The latest doings of an adventurer or in a building, kept on the device under the owner's id.
class RecentLog {
 public:
  enum class Owner { kRisker, kBuilding };

  explicit RecentLog(Owner owner) : owner_(owner) {}

  // Newest first.
  const std::vector<Shared<BaseRecent>>& Entries() const { return entries_; }
  // Takes the place of the newest entry if it only repeats that. One without a type is not recorded.
  void Add(Shared<BaseRecent> entry);

  // An empty log leaves the saved one alone.
  void Save(int64_t owner_id) const;
  // A saved log that cannot be read is deleted.
  void Load(int64_t owner_id);

 private:
  bool RepeatsNewest(const BaseRecent& entry) const;

  Owner owner_;
  std::vector<Shared<BaseRecent>> entries_;
};

}  // namespace game
