#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

enum class SpawnType {
  eRisker,
  eMonster,
  eCollection,
  eCharactor,
  eRiskerAdd,
  eLevelPoint,
  eNPC,
  eCommission,
  eCommissionConcentrate,
  eUnlockHarp,
  eBuildingMenuFocus,
  eMineralMountain,
  eTransport,
};
BOOST_DESCRIBE_ENUM(SpawnType, eRisker, eMonster, eCollection, eCharactor, eRiskerAdd, eLevelPoint, eNPC, eCommission,
                    eCommissionConcentrate, eUnlockHarp, eBuildingMenuFocus, eMineralMountain, eTransport)

// A place where something appears. What `Param` means depends on the type; see docs/castle_ground.md.
struct SpawnElement {
  static constexpr int32_t kAnyParam = -1;

  SpawnType type = SpawnType::eRisker;
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  int32_t Param = kAnyParam;
  FIELDS(type, position, rotation, Param)

  friend bool operator==(const SpawnElement&, const SpawnElement&) = default;
};

// The spawn points of a map.
class SpawnData : public Component {
 public:
  using EType = SpawnType;

  // As they were when that type was first asked for.
  const std::vector<SpawnElement>& GetElementsByType(EType type) const;
  // One at random. None, with an error logged, if there is none.
  Ptr<const SpawnElement> GetElementByTypeAndParam(EType type, int32_t param = SpawnElement::kAnyParam) const;
  // Its position, or zero.
  Vec3 GetPointByType(EType type, int32_t param = SpawnElement::kAnyParam) const;
  void AddElement(const SpawnElement& element);

  std::vector<SpawnElement> SpawnElements;
  FIELDS(SpawnElements)

 private:
  mutable std::map<EType, std::vector<SpawnElement>> by_type_;
};

}  // namespace game
