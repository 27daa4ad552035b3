// The actions that direct the scene and its characters.
#pragma once

#include "game/core/math/u_vector.h"
#include "game/guide/guide_script.h"
#include "game/guide/script/actions/action_enums.h"

namespace game::guide {

struct CreateDefaultRiskerAction : GuideAction {
  int32_t riskerId = 0;
  FIELDS_AFTER(GuideAction, riskerId)
};

struct ExecuteAITreeAction : GuideAction {
  // An unset typeOfValue is Value, the first enumerator, which goes with an empty default path.
  enum class TreeValueType { Value, StateTree, DefaultTree, Empty };
  BOOST_DESCRIBE_NESTED_ENUM(TreeValueType, Value, StateTree, DefaultTree, Empty)

  RiskerTargetFiterType fiterType{};
  // The default is -1, but fiterType starts as Leader. The kinds whose names end in ConfigID are
  // the ones for which a script has to give a number.
  int32_t ConfigValue = -1;
  TreeValueType typeOfValue{};
  std::string path;
  bool emptyWhenCompleted = false;
  FIELDS_AFTER(GuideAction, fiterType, ConfigValue, typeOfValue, path, emptyWhenCompleted)
};

struct ExecuteMonsterAITreeAction : GuideAction {
  enum class EMonsterAIType { All, FindByConfigId };
  BOOST_DESCRIBE_NESTED_ENUM(EMonsterAIType, All, FindByConfigId)

  enum class EAITreeType { Empty, Value, Default };
  BOOST_DESCRIBE_NESTED_ENUM(EAITreeType, Empty, Value, Default)

  EMonsterAIType eMonsterAIType{};
  int32_t configId = 0;
  EAITreeType eAITreeType{};
  std::string value;
  FIELDS_AFTER(GuideAction, eMonsterAIType, configId, eAITreeType, value)
};

struct SelectCastleBuildingAction : GuideAction {
  int32_t buildLevelID = 0;
  FIELDS_AFTER(GuideAction, buildLevelID)
};

struct SetCharacterPositionAction : GuideAction {
  RiskerTargetFiterType fiterType{};
  // Starts at 0, not at -1 like ConfigValue in ExecuteAITreeAction.
  int32_t ConfigID = 0;
  UVector3 Position;
  UVector3 Rot;
  bool KeepTree = false;
  FIELDS_AFTER(GuideAction, fiterType, ConfigID, Position, Rot, KeepTree)
};

struct SetMovePathAction : GuideAction {
  // The whole path in one string, which this struct neither splits nor checks.
  std::string points;
  FIELDS_AFTER(GuideAction, points)
};

struct SetRiskerEventAction : GuideAction {
  int32_t conditionId = 0;
  int32_t talkId = 0;
  FIELDS_AFTER(GuideAction, conditionId, talkId)
};

struct SetWeatherAction : GuideAction {
  // Stop is -1, so Sun is 0 and an omitted weather type means Sun; a script that wants to stop the
  // weather must name Stop.
  enum class WeatherType { Stop = -1, Sun, Rain, Snow };
  BOOST_DESCRIBE_NESTED_ENUM(WeatherType, Stop, Sun, Rain, Snow)

  WeatherType eWeatherType{};
  FIELDS_AFTER(GuideAction, eWeatherType)
};

struct ShowAllCollectAction : GuideAction {};

struct ShowFakeEventAction : GuideAction {
  int32_t npcId = 0;
  // Off by default, so an action that gives only npcId is described in the editor as hiding the
  // bubble.
  bool IsShow = false;
  FIELDS_AFTER(GuideAction, npcId, IsShow)
};

struct TraceRiskerAction : GuideAction {
  int32_t riskerConfigId = 0;
  FIELDS_AFTER(GuideAction, riskerConfigId)
};

// With nothing given, it stands for hiding the fog at index 0.
struct VisibleFogAction : GuideAction {
  bool IsShow = false;
  int32_t Index = 0;
  FIELDS_AFTER(GuideAction, IsShow, Index)
};

}  // namespace game::guide
