#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/files.h"
#include "server/proto/player.pb.h"

namespace server {

// Equal players give equal bytes, also when they hold maps.
std::string Snapshot(const Player& player);

// The bytes of a save: a header line, the player in the binary form, and a last line with the length and checksum of
// what comes before it. Writing the binary form takes a small part of the time that text takes, which a castle of
// thousands of adventurers, saved before each acknowledgement, needs.
std::string SaveOf(const Player& player);
// The player of a save, if the save is whole and reads as one; otherwise why not. Saves of older versions, which hold
// the player as text, sealed or not, are read too.
std::variant<Player, std::string> ReadSave(std::string_view text);

// All players, each in a file of its own. A change to a player is either committed or reverted.
class PlayerStore {
 public:
  // With an empty path, players are kept in memory only. A file that is not whole, or cannot be read, is logged and
  // kept as it is; its player is not loaded, and no new player takes its place.
  explicit PlayerStore(engine::FilePath folder);

  engine::Ptr<const Player> Find(const std::function<bool(const Player&)>& matches) const;
  engine::Ptr<const Player> FindAccount(std::string_view account) const;
  // By id.
  std::vector<const Player*> All() const;
  Player& Get(int64_t id) { return entries_.at(id).player; }

  // Whether the account's save, or a save that names no account it can be told by, is damaged, so that a player made
  // for the account could stand in the place of a lost one.
  bool IsDamaged(std::string_view account) const;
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
  // `snapshot` is the player's binary form.
  void Save(int64_t id, std::string_view snapshot) const;

  engine::FilePath folder_;
  std::map<int64_t, Entry> entries_;
  // The accounts of the damaged saves; an empty one where the account cannot be read.
  std::set<std::string, std::less<>> damaged_accounts_;
  int64_t last_id_ = 1000;
};

}  // namespace server
