#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/castle/gates/castle_gate_event.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"

namespace game {

class CastleGate;
class CityPromoteCom;

// One condition of the city's next promotion. It listens for the one castle event that can change it.
class CityPromoteCondition : public ICastleGateEventListener {
 public:
  CityPromoteCondition(int32_t condition_id, CityPromoteCom* com) : conditionId(condition_id), cityPromoteCom(com) {}

  void SetIconRes(std::string path) { iconRes = std::move(path); }
  void SetDescKey(std::string key) { descKey = std::move(key); }
  bool Check() const;
  // Throws for a condition without a row.
  CastleGateEvent castleGateEvent() const;
  // Any event of its kind has the whole grade judged again.
  bool OnEvent(const CastleGateEventArgs& args) override;

  int32_t conditionId = 0;
  CityPromoteCom* cityPromoteCom = nullptr;
  std::string iconRes, descKey;
};

using CityPromoteConditions = std::vector<std::unique_ptr<CityPromoteCondition>>;

// Follows the conditions of the city's next promotion, and asks for it.
class CityPromoteCom {
 public:
  explicit CityPromoteCom(CastleGate& gate);
  ~CityPromoteCom();
  CityPromoteCom(const CityPromoteCom&) = delete;
  CityPromoteCom& operator=(const CityPromoteCom&) = delete;

  void Init(int32_t city_grade);
  void SetCityGrade(int32_t city_grade);
  static bool CheckCanLevelUp(const CityPromoteConditions& conditions);
  void RefreshCanLevelUpState() { can_level_up_ = HasNextGrade() && CheckCanLevelUp(current_condition_list_); }
  void OnCityPromoteConditionChange() { RefreshCanLevelUpState(); }
  void AttachConditionEventListeners(const CityPromoteConditions& conditions);
  void RemoveConditionEventListenes(const CityPromoteConditions& conditions);
  // `on_success` runs once a promotion that the server granted has been taken on.
  void ReqLevelUp(std::function<void()> on_success = {});
  void OnAssociationLevelUp();

  int32_t CityGrade() const { return cur_city_grade_; }
  Ptr<const row::CityPromote> CurCityPromoteCfg() const { return cur_city_promote_config_; }
  std::vector<const CityPromoteCondition*> CurConditions() const;
  bool CanLevelUp() const { return can_level_up_; }
  // The top grade's row names no grade above it, and it cannot be promoted whatever its conditions say.
  bool HasNextGrade() const;

  const int32_t MAX_CITY_GRADE;

 private:
  CastleGate& castle_gate_;
  int32_t cur_city_grade_ = 0;
  Ptr<const row::CityPromote> cur_city_promote_config_;
  CityPromoteConditions current_condition_list_;
  bool can_level_up_ = false;
};

}  // namespace game
