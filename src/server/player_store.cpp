#include "server/player_store.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace server {
namespace {

using google::protobuf::TextFormat;

constexpr std::string_view kExtension = ".player";

}  // namespace

std::string Snapshot(const Player& player) {
  std::string bytes;
  {
    google::protobuf::io::StringOutputStream sink(&bytes);
    google::protobuf::io::CodedOutputStream stream(&sink);
    stream.SetSerializationDeterministic(true);
    player.SerializeToCodedStream(&stream);
  }
  return bytes;
}

PlayerStore::PlayerStore(engine::FilePath folder) : folder_(std::move(folder)) {
  if (!folder_.empty()) engine::RemoveUnfinishedSaves(folder_);
  std::error_code no_folder_yet;
  for (const auto& file : std::filesystem::directory_iterator(folder_, no_folder_yet)) {
    if (file.path().extension() == kExtension) Load(file.path());
  }
}

engine::Ptr<const Player> PlayerStore::Find(const std::function<bool(const Player&)>& matches) const {
  for (const auto& [id, entry] : entries_) {
    if (matches(entry.player)) return &entry.player;
  }
  return nullptr;
}

engine::Ptr<const Player> PlayerStore::FindAccount(std::string_view account) const {
  return Find([&](const Player& player) { return player.account() == account; });
}

std::vector<const Player*> PlayerStore::All() const {
  std::vector<const Player*> players;
  for (const auto& [id, entry] : entries_) players.push_back(&entry.player);
  return players;
}

Player& PlayerStore::Add(std::string_view account) {
  Player& player = entries_[++last_id_].player;
  player.set_id(last_id_);
  player.set_account(std::string(account));
  return player;
}

bool PlayerStore::IsChanged(const Player& player) const {
  return Snapshot(player) != entries_.at(player.id()).committed;
}

void PlayerStore::Commit(Player& player) {
  std::string& committed = entries_.at(player.id()).committed;
  if (Snapshot(player) == committed) return;
  player.set_changes(player.changes() + 1);
  std::string snapshot = Snapshot(player);
  if (!folder_.empty()) Save(player);
  committed = std::move(snapshot);
}

void PlayerStore::Revert(int64_t id) {
  Entry& entry = entries_.at(id);
  if (entry.committed.empty()) {
    entries_.erase(id);
  } else {
    entry.player.ParseFromString(entry.committed);
  }
}

void PlayerStore::Load(const engine::FilePath& file) {
  const std::optional<int32_t> id = engine::ParseNumber<int32_t>(file.stem().string());
  if (!id) return;
  last_id_ = std::max<int64_t>(last_id_, *id);  // so that no new player overwrites even a broken file

  TextFormat::Parser parser;
  parser.AllowUnknownField(true);
  const std::optional<std::string> text = engine::ReadFile(file);
  Player player;
  if (!text || !parser.ParseFromString(*text, &player) || player.id() != *id) {
    return engine::LogError("cannot read the player in {}", file.string());
  }
  entries_[*id] = {player, Snapshot(player)};
}

void PlayerStore::Save(const Player& player) const {
  TextFormat::Printer printer;
  printer.SetUseUtf8StringEscaping(true);
  std::string text;
  printer.PrintToString(player, &text);
  if (!engine::SaveFile(folder_ / fmt::format("{}{}", player.id(), kExtension), text)) {
    throw std::runtime_error("the player was not saved");
  }
}

}  // namespace server
