#pragma once

#include <deque>

#include "game/core/prelude.h"

namespace game {

class BaseRecent;

// What an adventurer or a building has been up to, the newest first.
class RecentLog {
 public:
  enum class Of { kRisker, kBuilding };
  static constexpr size_t kMaxRecentCount = 15;

  explicit RecentLog(Of subject) : subject_(subject) {}

  // An entry that repeats the newest one takes its place.
  void Add(Shared<BaseRecent> entry);
  // In the player's blobs, under the id of the adventurer or building. A damaged blob is removed.
  void Load(int64_t id);
  void Save(int64_t id) const;

  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }
  size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }

 private:
  Of subject_;
  std::deque<Shared<BaseRecent>> entries_;
};

}  // namespace game
