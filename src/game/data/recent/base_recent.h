#pragma once

#include <string>

#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/net/proto/saved.pb.h"

namespace game {

class RiskerInfoData;

using RecentType = proto::Recent::RecentType;

// One entry of a log. Its sentences go by the adventurer's personality; a name that cannot be found is left empty.
class BaseRecent {
 public:
  BaseRecent() = default;
  BaseRecent(int64_t risker_id, RecentType type, int64_t building_id = 0);
  virtual ~BaseRecent() = default;

  // The entry of a stored record; none for a type that no kind records.
  static Shared<BaseRecent> Create(const proto::CastleLogEventData& data);

  const proto::CastleLogEventData& Data() const { return data_; }
  int64_t RiskerId() const { return data_.risker_id(); }
  RecentType Type() const { return data_.type(); }
  int64_t BuildingId() const { return data_.building_id(); }
  Shared<RiskerInfoData> RiskerData() const;
  Ptr<const row::BuildingData> BuildData() const;
  // These are remembered, so they outlast the adventurer and the building.
  const std::string& RiskerName() const;
  const std::string& BuildingName() const;

  virtual Ptr<const row::RecentInfo> RecentData() const;
  // For the adventurer's log, for the building's, and the short one for the fight window.
  virtual std::string ToRiskerString() const;
  virtual std::string ToBuildingString() const;
  virtual std::string ToSelectRiskerString() const;
  std::string GetBehaviorTalkStr(int32_t talk_id) const;

 protected:
  proto::CastleLogEventData data_;

 private:
  std::string Sentence(int32_t row::RecentInfo::* column) const;

  mutable std::string risker_name_;
  mutable std::string building_name_;
};

}  // namespace game
