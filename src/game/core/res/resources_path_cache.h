/*
 * Supplies asset paths in two ways: as fixed constants, and as prefix formats filled in with a
 * name or number. Getters that return Path go through Cached, which looks up the format and the
 * name in a shared map and formats on a miss, so they can hand out a reference to the stored
 * string. The two getters that return std::string bypass that map.
 */
#pragma once

#include <string>
#include <string_view>

namespace game {

// Turns the short names of table rows into asset paths. Lists ask for dozens a frame, so each is built only once.
class ResourcesPathCache {
 public:
  using Name = std::string_view;
  using Path = const std::string&;

  // The constants down to SPAWN_DATA_JL are whole paths already. Passing one through a getter
  // below would put a second prefix in front of it.
  static constexpr Name CommissionFlagPath = "Models/WeiTuo/WeiTuo_QiZhi";
  static constexpr Name DefaultIconPathByQuestRisker = "SpritePrefab/QuestIcon/Icon_Recruit_Risker";
  // Holds the same sprite path as the constant above, but as its own literal, so changing one
  // leaves the other as it was.
  static constexpr Name DefaultIconPathByQuestNpcDialog = "SpritePrefab/QuestIcon/Icon_Recruit_Risker";
  static constexpr Name DefaultIconPathByQuestAppComplete = "SpritePrefab/QuestIcon/QuestType_AppComplete";
  static constexpr Name DefaultIconPathByQuestMoveBuilding = "SpritePrefab/QuestIcon/QuestType_MoveBuilding";
  static constexpr Name DefaultIconPathByQuestBuildingReceiveGold =
      "SpritePrefab/QuestIcon/QuestType_BuildingReceiveGold";
  static constexpr Name DefaultIconPathByQuestAssignRisker = "SpritePrefab/QuestIcon/QuestType_AssignRisker";
  static constexpr Name DefaultIconPathByQuestUnlockPoem = "SpritePrefab/QuestIcon/QuestType_UnlockPoem";
  static constexpr Name DefaultIconPathByQuestPowerWearing = "SpritePrefab/QuestIcon/QuestType_PowerWearing";
  static constexpr Name DefaultIconPathByQuestStartBuild = "SpritePrefab/QuestIcon/QuestType_StartBuild";
  static constexpr Name DefaultIconPathByQuestCompletionEvent = "SpritePrefab/QuestIcon/QuestType_CompletionEvent";
  static constexpr Name SPAWN_DATA = "Models/BuildingExternal/SpawnData";
  static constexpr Name SPAWN_DATA_RL = "Models/BuildingExternal/SpawnData_RL";
  static constexpr Name SPAWN_DATA_JL = "Models/BuildingExternal/SpawnData_JL";

  // The format literal doubles as the cache key, which keeps equal names apart between getters:
  // "A" gives "SpritePrefab/RiskerProperty/A" here and "SpritePrefab/Icon/A" below. The result
  // refers to the stored string, so copy it if you need to change it.
  static Path GetRiskerIconPath(Name name) { return Cached("SpritePrefab/RiskerProperty/{0}", name); }
  static Path GetIconPath(Name name) { return Cached("SpritePrefab/Icon/{0}", name); }
  static Path GetBuildingIconPath(Name name) { return Cached("SpritePrefab/BuildingIcon/{0}", name); }
  static Path GetQuestIconPath(Name name) { return Cached("SpritePrefab/QuestIcon/{0}", name); }
  static Path GetTaleIconPath(Name name) { return Cached("SpritePrefab/Tale/{0}", name); }
  static Path GetBuildLevelUpIconPath(Name name) { return Cached("SpritePrefab/BuildingLevelUp/{0}", name); }
  static Path GetTribeIconPath(Name name) { return Cached("SpritePrefab/TribeIcon/{0}", name); }
  static Path GetNpcIconPath(Name name) { return Cached("SpritePrefab/NpcIcon/{0}", name); }
  static Path GetCommissionIconPath(Name name) { return Cached("SpritePrefab/Commission/{0}", name); }
  static Path GetChatBubbleIconPath(Name name) { return Cached("SpritePrefab/Art/UI/Atlase/Chat/{0}", name); }
  static Path GetItemIconPath(Name name) { return Cached("SpritePrefab/ItemIcon/{0}", name); }
  static Path GetBuildingModelPath(Name name) { return Cached("Models/BuildingExternal/{0}", name); }
  static Path GetUIEffectPath(Name name) { return Cached("Effects/{0}", name); }
  static Path GetTipPath(Name name) { return Cached("UITips/{0}", name); }
  // The 0 before the placeholder is literal text, not padding: quality 3 gives "Icon_Quality03",
  // and 10 would give "Icon_Quality010".
  static Path GetQualityIconPath(int quality) {
    return Cached("SpritePrefab/QuestIcon/Icon_Quality0{0}", std::to_string(quality));
  }
  static Path GetQualityBigIconPath(int quality) {
    return Cached("SpritePrefab/Commission/Icon_PinQuality0{0}", std::to_string(quality));
  }

  // Takes two names, while Cached has room for one, so the string is built on each call and
  // belongs to the caller.
  static std::string GetFolderIconPath(Name folder, Name name);
  static std::string GetModelPointPath(Name name);

 private:
  // Expects a format whose sole placeholder is {0}, since the name is the one argument passed on.
  static Path Cached(std::string_view format, Name name);
};

// Whole paths that need no formatting and do not touch the cache.
struct ResConfigPaths {
  using Name = std::string_view;

  static constexpr Name LIGHT_DATE = "Models/BuildingExternal/LightData";
  static constexpr Name LIGHT_DATE_CHARACTER = "Models/BuildingExternal/LightData_xuanren";
  static constexpr Name LIGHT_DATE_CUTSCENE = "Models/BuildingExternal/LightData_juqing";
  static constexpr Name LIGHT_DATA_WEATHER = "Models/BuildingExternal/LightDataWeather";
  static constexpr Name MAT_NORAML = "Models/BuildingExternal/Materials/renzu_btgongyong";
  static constexpr Name AVATAR_MORPHER = "Models/DataMorpher/AvatarData";
};

}  // namespace game
