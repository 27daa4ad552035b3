#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/data/models/equip_data.h"
#include "game/data/models/recent_log.h"
#include "game/data/models/risker_event_data.h"
#include "game/data/records.h"

namespace game {

enum class SortType { Default, Level, Star, Quality, Power };
enum class RiskerListTabType { All, Lab, Fight };

// The working abilities, in the order in which they are shown.
inline constexpr std::array LifeRiskerProperties = {
    proto::BuildingProduction, proto::MakeProduction, proto::GoldProduction, proto::FarmeProduction,
    proto::CollectProduction,  proto::LuckProduction, proto::CookProduction};
// The fighting figures, in the order in which they are shown.
inline constexpr std::array FightRiskerProperties = {proto::Strength, proto::Charm,   proto::Intelligence,
                                                     proto::Mental,   proto::Stamina, proto::Luck};

// What an update changed. `bigStateChange` also holds when the adventurer turns from work, rest or death to another
// state, since its behaviour has to start afresh then.
struct RiskerChanges {
  bool stateChange = false;
  bool bigStateChange = false;
  bool sceneChanged = false;
};

// One adventurer: the server's record, joined with its rows, its equipment and its log. Adventurers that are not the
// player's, such as those on offer, get such a model too.
class RiskerInfoData : public std::enable_shared_from_this<RiskerInfoData> {
 public:
  // 1.0 in the ratio columns of the tables.
  static constexpr int32_t BASENUM = 100'000;
  static constexpr int32_t kNoSpeciality = -1;

  explicit RiskerInfoData(const proto::RiskerInfo& info);

  void SetRiskerInfo(const proto::RiskerInfo& info);
  RiskerChanges UpdateState(const proto::RiskerInfo& info);
  // These change the record in place, and recompute nothing.
  RiskerChanges UpdateState(const proto::Task_SyncPreporties& sync);
  RiskerChanges UpdateState(const proto::RiskerStateChange& change);
  // A type that the record lacks is not added.
  void UpdateProperty(const proto::RiskerPropertyValue& property);
  void UpdateFeeiling(const Records<proto::RiskerFeeling>& feelings);

  int64_t ID() const { return info_.risker_id(); }
  const proto::RiskerInfo& Info() const { return info_; }
  proto::RiskerInfo& MutableInfo() { return info_; }
  // Either may be none.
  Ptr<const row::PeopleProfession> Profession() const { return profession_; }
  Ptr<const row::PeoplePersonality> Personality() const { return personality_; }
  int32_t FoodNeed() const { return 0; }
  int32_t RoomNeed() const { return 0; }
  int32_t FoodLevel() const { return food_level_; }
  // The RiskerPropertyType at which a working adventurer stands out, or kNoSpeciality.
  int32_t GoodProperty() const { return good_property_; }

  // A property as it is now: that of a beaten adventurer climbs back with time. 0 if the record lacks it.
  int32_t Item(proto::RiskerPropertyType type) const;
  // A property as the record has it.
  static int32_t GetPropertyValue(const proto::RiskerInfo& info, proto::RiskerPropertyType type);
  int32_t Level() const { return GetPropertyValue(info_, proto::RPT_Level); }
  int32_t Power() const { return Item(proto::RPT_Power); }
  int64_t CurrentExp() const { return Item(proto::RPT_Exp); }
  int64_t NextExp() const { return next_exp_; }
  bool IsLevelUp(int32_t exp) const { return CurrentExp() + exp >= next_exp_; }
  int32_t RecoveryHp() const { return Item(proto::Hp); }
  int32_t RecoveryMp() const { return Item(proto::Mp); }
  int32_t Hunger() const;
  // The sum of the working abilities.
  int64_t GetRiskerCapacity() const;
  int32_t CalcRiskerAtk() const;
  float CalcRiskerDef() const;

  // By RiskerPropertyType.
  const std::map<int32_t, proto::RiskerDeadPropertyValue>& recoverProperties() const { return recover_properties_; }
  // Replaces the recovery of that property; one that has ended only removes it.
  void AddRecoverProperty(const proto::RiskerDeadPropertyValue& recovery);
  void DropRecoveryIfEnded(proto::RiskerPropertyType type);

  // The player's own character, and the partner who travels with it.
  bool IsLead() const { return info_.is_lead(); }
  bool IsPartner() const { return info_.risker_type() == proto::RT_Cooperate; }
  bool IsFree() const { return info_.big_state() == proto::RBST_Stroll; }
  // Knocked out, until its health has come back.
  bool IsKnockedOut() const { return info_.risker_state() == proto::RST_DEAD; }
  // Free and on its feet: one who may be given work, as a builder, a worker or a gatherer.
  bool CanTakeWork() const { return IsFree() && !IsKnockedOut(); }
  bool IsWorking() const { return info_.big_state() == proto::RBST_Working; }
  bool IsCommission() const { return info_.big_state() == proto::RBST_COMMISSION; }
  // From the building in which it produces.
  bool CanRecall() const;
  void SetStateDes(std::string text) { StateDes = std::move(text); }
  Ptr<const row::RiskerUIStatus> GetRiskerUIStatus() const;
  // A text key.
  std::string GetRiskerBigStateName() const;
  // A text key or a text: show it through the text lookup.
  std::string GetRiskerStateName() const;
  std::string GetRiskerDialogByTalkType(int32_t talk_id);

  // The worn pieces, each with a record.
  const std::vector<Shared<EquipData>>& Equip() const { return equip_; }
  std::vector<proto::EquipmentInfo> EquipInfos() const;
  Shared<EquipData> FindEquip(int64_t equipment_id) const;
  // None, with an error logged, if a piece with that id is worn already.
  Shared<EquipData> AddEquip(const proto::EquipmentInfo& info);
  void AddEquipList(const Records<proto::EquipmentInfo>& infos);
  // Both give the piece, or none if it is not worn.
  Shared<EquipData> RefreshEquipInfo(const proto::EquipmentInfo& info);
  Shared<EquipData> RemoveEquip(int64_t equipment_id);
  // What wearing the piece would add to the adventurer's power.
  double GetEquipPropertyPower(const EquipData& piece) const;

  bool CanChangeJob(bool for_toggle = false) const;
  Ptr<const row::PeopleTransition> GetTransition() const;
  std::vector<Ptr<const row::PeopleTransition>> GetNextProfessions() const;
  bool IsParentProfession(int32_t child_id) const;
  bool IsChildProfession(int32_t parent_id) const;

  const std::vector<Shared<BaseRecent>>& Recent() const { return recent_.Entries(); }
  void AddRecent(Shared<BaseRecent> entry) { recent_.Add(std::move(entry)); }
  void SaveRecect() const { recent_.Save(ID()); }
  void LoadRecent() { recent_.Load(ID()); }

  // Below zero puts the first adventurer first.
  static int SortByTime(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortByLevel(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortByPower(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortByQuality(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortRiskerDefault(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortRiskerLevel(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortRiskerQuality(const RiskerInfoData& a, const RiskerInfoData& b);
  static int SortRiskerPower(const RiskerInfoData& a, const RiskerInfoData& b);
  int CompareTo(const RiskerInfoData& other) const;
  static void SortWithSortType(SortType type, std::vector<Shared<RiskerInfoData>>& riskers);
  // Whether an adventurer belongs on that tab of the roster.
  static std::function<bool(const RiskerInfoData&)> TabTypeToCareerType(RiskerListTabType tab);

  std::string Name;
  // What its figure in the scene is doing; may be empty.
  std::string StateDes;
  std::optional<proto::RiskerRestInfo> ResetInfo;  // none unless it has rested in a house
  Shared<RiskerEventData> EventData;               // none without an event
  std::vector<proto::EquipmentSuitInfo> SuitEquip;
  bool IsNew = false;
  bool HaveBetterEquip = false;
  bool JobRedFlagCantShow = false;

 private:
  void JoinRows();
  int32_t FindSpeciality() const;
  RiskerChanges EnterState(proto::RiskerBigStateType big_state, proto::RiskerStateType state);
  std::string WorkplaceName() const;
  bool IsResting() const;

  // Room inside the record for the server's record with its properties, lists and texts, which a usual adventurer
  // fills; what does not fit goes to blocks of the heap that the record lets go of with itself.
  static constexpr size_t kInfoBytes = 768;

  // What has to be let go of comes first, so that dropping a record reads its first lines and not all of them.
  std::map<int32_t, proto::RiskerDeadPropertyValue> recover_properties_;
  std::vector<Shared<EquipData>> equip_;
  RecentLog recent_{RecentLog::Owner::kRisker};
  // The server's record is made in this arena, so that its many small messages lie side by side in the record
  // instead of one place of the heap each, and go all at once with it.
  alignas(8) std::array<char, kInfoBytes> info_bytes_;
  google::protobuf::Arena arena_{info_bytes_.data(), info_bytes_.size()};
  proto::RiskerInfo& info_ = *google::protobuf::Arena::CreateMessage<proto::RiskerInfo>(&arena_);
  Ptr<const row::PeopleProfession> profession_;
  Ptr<const row::PeoplePersonality> personality_;
  int64_t next_exp_ = 0;
  int32_t food_level_ = 0;
  int32_t good_property_ = kNoSpeciality;
};

}  // namespace game
