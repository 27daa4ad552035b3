// What the player knows of other players: friends, members of the league, strangers and those nearby.
#pragma once

#include <string>
#include <vector>

#include "game/core/log/debuger.h"
#include "game/net/wire/schema.h"

namespace game {

class BaseRelation {
 public:
  explicit BaseRelation(int64_t id) : Id(id) {}
  virtual ~BaseRelation() = default;

  // A record of another kind is logged and ignored.
  virtual void UpdateInfo(const ProtoMessage& record) = 0;
  void UpdateStatus(proto::OOL_OnOffLineStatus status) { Status = status; }

  // An unknown status is neither.
  bool IsOnline() const { return Status == proto::OnLineStatus; }
  bool IsOffline() const { return Status == proto::OffLineStatus; }

  const int64_t Id;
  std::string Name;
  int32_t Level = 0;
  int64_t LastLogoutTime = 0;  // seconds
  proto::SexType Sex = proto::ST_Male;
  proto::OOL_OnOffLineStatus Status{};
};

template <class Record>
class Relation final : public BaseRelation {
 public:
  explicit Relation(const Record& record) : BaseRelation(record.player_id()) { UpdateData(record); }

  void UpdateInfo(const ProtoMessage& record) override {
    if (const auto* info = dynamic_cast<const Record*>(&record)) return UpdateData(*info);
    Debuger::LogErrorFormat("info is not {0} type!", Record::descriptor()->name());
  }

  // The record that it was last filled from.
  Record Info;

 private:
  void UpdateData(const Record& record) {
    Info = record;
    Name = record.name();
    Level = record.level();
    LastLogoutTime = record.last_online_time_second();
    Status = record.on_off_line_status();
    Sex = record.sex();
  }
};

using FriendRelation = Relation<proto::FriendInfo>;
using LeagueRelation = Relation<proto::LeagueMemberInfo>;
using StrangerRelation = Relation<proto::StrangerInfo>;
using NeighborRelation = Relation<proto::NearByPlayerInfo>;

// At most one relation to each player, in the order of their arrival. A record that names no player, as one does that
// was left out of its message, is logged and ignored.
template <class Record>
class RelationList {
 public:
  using Entries = std::vector<Shared<Relation<Record>>>;

  const Entries& All() const { return entries_; }

  Shared<Relation<Record>> Find(int64_t id) const {
    const auto found = std::ranges::find(entries_, id, &BaseRelation::Id);
    return found == entries_.end() ? nullptr : *found;
  }

  void Merge(const Record& record) {
    if (!IsGiven(record)) return;
    if (const auto known = Find(record.player_id())) return known->UpdateInfo(record);
    entries_.push_back(MakeShared<Relation<Record>>(record));
  }

  // Adds nobody.
  void Update(const Record& record) {
    if (!IsGiven(record)) return;
    if (const auto known = Find(record.player_id())) known->UpdateInfo(record);
  }

  void Remove(const Record& record) {
    if (IsGiven(record)) std::erase(entries_, Find(record.player_id()));
  }

 private:
  static bool IsGiven(const Record& record) {
    if (record.player_id() == 0) Debuger::LogWaring("info is null!");
    return record.player_id() != 0;
  }

  Entries entries_;
};

}  // namespace game
