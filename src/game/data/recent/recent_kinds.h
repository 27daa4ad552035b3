// The kinds of log entry. Each is made from what happened, or empty to be given a stored record.
#pragma once

#include "game/data/recent/base_recent.h"

namespace proto {
class BuildingInfo;
class S2C_RepairEquipment;
class S2C_RiskerEatFood;
}  // namespace proto

namespace game {

// Began to build or upgrade.
class RecentBuilding : public BaseRecent {
 public:
  RecentBuilding() = default;
  RecentBuilding(int64_t risker_id, const proto::BuildingInfo& building);

  std::string ToRiskerString() const override;
  std::string ToSelectRiskerString() const override;
};

// Was given something to make.
class RecentDragInProduct : public BaseRecent {
 public:
  RecentDragInProduct() = default;
  RecentDragInProduct(int64_t risker_id, int64_t building_id);
};

// Had a meal, or hoped to.
class RecentEating : public BaseRecent {
 public:
  RecentEating() = default;
  RecentEating(int64_t risker_id, const proto::S2C_RiskerEatFood& meal);

  std::string ToRiskerString() const override;
  std::string ToBuildingString() const override;
  std::string ToSelectRiskerString() const override;

 private:
  std::string GetFoodInfo() const;
};

// Had fun at a building.
class RecentEntertainment : public BaseRecent {
 public:
  RecentEntertainment() = default;
  RecentEntertainment(int64_t risker_id, int64_t building_id, int32_t recent_info_id);

  Ptr<const row::RecentInfo> RecentData() const override;
  std::string ToRiskerString() const override;
  std::string ToBuildingString() const override;
  std::string ToSelectRiskerString() const override;
};

// Got the player's answer in an event.
class RecentEvent : public BaseRecent {
 public:
  RecentEvent() = default;
  RecentEvent(int64_t risker_id, int32_t recent_info_id);

  Ptr<const row::RecentInfo> RecentData() const override;
};

// Greeted another adventurer.
class RecentGreet : public BaseRecent {
 public:
  RecentGreet() = default;
  RecentGreet(int64_t risker_id, int32_t first_name, int32_t last_name);

  std::string ToRiskerString() const override;
  std::string ToSelectRiskerString() const override;

 private:
  std::string GetRiskerName() const;
};

// Came home, left home, or moved in.
class RecentHome : public BaseRecent {
 public:
  RecentHome() = default;
  RecentHome(int64_t risker_id, RecentType type, int64_t building_id = 0);

  std::string ToRiskerString() const override;
  std::string ToBuildingString() const override;
};

// Won a fight.
class RecentKillMonster : public BaseRecent {
 public:
  RecentKillMonster() = default;
  RecentKillMonster(int64_t risker_id, int32_t monster_id);

  std::string ToRiskerString() const override;

 private:
  std::string GetMonsterName() const;
};

// Reached a level.
class RecentLevelUp : public BaseRecent {
 public:
  RecentLevelUp() = default;
  RecentLevelUp(int64_t risker_id, int64_t level);

  std::string ToRiskerString() const override;
};

// Joined the city.
class RecentRecruit : public BaseRecent {
 public:
  RecentRecruit() = default;
  explicit RecentRecruit(int64_t risker_id);
};

// Had equipment repaired, or could not pay for it.
class RecentRepair : public BaseRecent {
 public:
  RecentRepair() = default;
  RecentRepair(int64_t risker_id, RecentType type, const proto::S2C_RepairEquipment& repair);

  std::string ToRiskerString() const override;
  std::string ToBuildingString() const override;
  std::string ToSelectRiskerString() const override;

 private:
  std::string GetEquipName() const;
};

// Had work finished for diamonds.
class RecentSpeedProduct : public BaseRecent {
 public:
  RecentSpeedProduct() = default;
  RecentSpeedProduct(int64_t risker_id, int64_t building_id);
};

// Worked at a building.
class RecentWorking : public BaseRecent {
 public:
  RecentWorking() = default;
  RecentWorking(int64_t risker_id, int64_t building_id);

  std::string ToRiskerString() const override;
  std::string ToBuildingString() const override;
  std::string ToSelectRiskerString() const override;
};

}  // namespace game
