#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "server/proto/player.pb.h"

namespace server {

// Equal players give equal bytes, also when they hold maps.
std::string Snapshot(const Player& player);

// All players, each in a text file of its own. A change to a player is either committed or reverted.
class PlayerStore {
 public:
  // With an empty path, players are kept in memory only. A file that cannot be read is logged and left alone.
  explicit PlayerStore(engine::FilePath folder);

  engine::Ptr<const Player> Find(const std::function<bool(const Player&)>& matches) const;
  engine::Ptr<const Player> FindAccount(std::string_view account) const;
  // By id.
  std::vector<const Player*> All() const;
  Player& Get(int64_t id) { return entries_.at(id).player; }

  // A player that lasts only if it is committed.
  Player& Add(std::string_view account);
  bool IsChanged(const Player& player) const;
  // Saves the player if it has changed, counting the change. Throws if that fails.
  void Commit(Player& player);
  void Revert(int64_t id);

 private:
  struct Entry {
    Player player;
    std::string committed;
  };

  void Load(const engine::FilePath& file);
  void Save(const Player& player) const;

  engine::FilePath folder_;
  std::map<int64_t, Entry> entries_;
  int64_t last_id_ = 1000;
};

}  // namespace server
