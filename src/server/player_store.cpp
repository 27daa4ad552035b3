#include "server/player_store.h"

#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/text_format.h>
#include <google/protobuf/wire_format_lite.h>
#include <zlib.h>

#include "engine/base/log.h"
#include "engine/base/text.h"

namespace server {
namespace {

using google::protobuf::TextFormat;

constexpr std::string_view kExtension = ".player";
// Begins the last line of a save, which goes on with the length and the checksum of the lines before it.
constexpr std::string_view kSealMark = "# whole: ";
// Begins every save of this version: the player in the binary form follows, on to the line break before the seal,
// which is written in any case so that the seal stands on a line of its own.
constexpr std::string_view kBinaryHeader = "# sealed binary\n";
// Begins every save of an older version that holds the player as text and ends with a seal. Saves older still have
// neither, and are taken as they read.
constexpr std::string_view kSealedHeader = "# sealed\n";

uint32_t ChecksumOf(std::string_view text) {
  return static_cast<uint32_t>(crc32(0, reinterpret_cast<const Bytef*>(text.data()), static_cast<uInt>(text.size())));
}

std::string SealOf(std::string_view text) {
  return fmt::format("{}{} {:08x}\n", kSealMark, text.size(), ChecksumOf(text));
}

// The account that a damaged save names, if it can be read: in a binary one, among the fields before the damage, which
// come in the order of their numbers, the account nearly first; in a text one, on a line of its own.
std::string AccountNamedIn(std::string_view text) {
  using google::protobuf::internal::WireFormatLite;
  if (text.starts_with(kBinaryHeader)) {
    text.remove_prefix(kBinaryHeader.size());
    google::protobuf::io::CodedInputStream stream(reinterpret_cast<const uint8_t*>(text.data()),
                                                  static_cast<int>(text.size()));
    for (uint32_t tag = stream.ReadTag(); tag != 0; tag = stream.ReadTag()) {
      if (tag == WireFormatLite::MakeTag(Player::kAccountFieldNumber, WireFormatLite::WIRETYPE_LENGTH_DELIMITED)) {
        std::string account;
        return WireFormatLite::ReadString(&stream, &account) ? account : std::string();
      }
      if (!WireFormatLite::SkipField(&stream, tag)) break;
    }
    return {};
  }
  for (const std::string_view line : engine::Split(text, '\n')) {
    Player named;
    if (line.starts_with("account: ") && TextFormat::ParseFromString(std::string(line), &named)) return named.account();
  }
  return {};
}

// The save of a player whose binary form is `snapshot`.
std::string SaveOfSnapshot(std::string_view snapshot) {
  std::string save;
  save.reserve(kBinaryHeader.size() + snapshot.size() + 1 + kSealMark.size() + 20);
  save.append(kBinaryHeader).append(snapshot).append("\n");
  return save + SealOf(save);
}

}  // namespace

std::string SaveOf(const Player& player) { return SaveOfSnapshot(Snapshot(player)); }

std::variant<Player, std::string> ReadSave(std::string_view text) {
  if (text.empty()) return "it is empty";
  const bool is_binary = text.starts_with(kBinaryHeader);
  std::string_view body = text;
  if (is_binary || text.starts_with(kSealedHeader)) {
    const size_t seal = text.rfind(kSealMark);
    if (seal == std::string_view::npos || text[seal - 1] != '\n') return "it has no seal, so it may be cut";
    body = text.substr(0, seal);
    if (text.substr(seal) != SealOf(body)) return "its length or checksum does not match";
  } else {
    engine::LogInfo("a save of an older version, without a seal, is read as it stands");
  }

  Player player;
  if (is_binary) {
    // Written with the line break before the seal, which a seal right after the header lacks.
    std::string_view bytes = body.substr(kBinaryHeader.size());
    if (!bytes.ends_with('\n') || !player.ParseFromArray(bytes.data(), static_cast<int>(bytes.size() - 1))) {
      return "it does not read as a player";
    }
    return player;
  }
  TextFormat::Parser parser;
  parser.AllowUnknownField(true);
  if (!parser.ParseFromString(std::string(body), &player)) return "it does not read as a player";
  if (body.size() == text.size() && player.id() == 0) return "it names no player";
  return player;
}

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
  if (!folder_.empty()) Save(player.id(), snapshot);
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

  const std::optional<std::string> text = engine::ReadFile(file);
  std::variant<Player, std::string> read = text ? ReadSave(*text) : std::string("it cannot be read");
  if (const auto* player = std::get_if<Player>(&read); player && player->id() != *id) read = "it holds another player";
  if (const auto* player = std::get_if<Player>(&read)) {
    entries_[*id] = {*player, Snapshot(*player)};
    return;
  }
  const std::string account = text ? AccountNamedIn(*text) : std::string();
  damaged_accounts_.insert(account);
  engine::LogError("the player in {} is damaged, since {}; it is kept as it is, and until it is mended {}",
                   file.string(), std::get<std::string>(read),
                   account.empty() ? "no new account can be made" : "its account cannot log in");
}

bool PlayerStore::IsDamaged(std::string_view account) const {
  return damaged_accounts_.contains(account) || (damaged_accounts_.contains("") && !FindAccount(account));
}

void PlayerStore::Save(int64_t id, std::string_view snapshot) const {
  if (!engine::SaveFile(folder_ / fmt::format("{}{}", id, kExtension), SaveOfSnapshot(snapshot))) {
    throw std::runtime_error("the player was not saved");
  }
}

}  // namespace server
