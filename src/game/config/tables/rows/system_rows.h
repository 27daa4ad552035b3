// Texts, features, chat, maps, cameras and loading screens.
#pragma once

#include "game/config/tables/json_config_base.h"
#include "game/core/text/date_time.h"

namespace game::row {

// The texts of the default language. Each is found by its `Key` and by its id.
struct Dictionary : JSONConfigBase {
  std::string Key, Content, Type;
  COLUMNS(Key, Content, Type)
};

// The English texts, used in place of `Dictionary`.
struct Dictionary_en : JSONConfigBase {
  std::string Key, Content, Type;
  COLUMNS(Key, Content, Type)
};

// The texts of the server's errors, found under "EC_" and `EnumCode`; one column for each language.
struct ErrorCodeConfig : JSONConfigBase {
  int32_t Code{};
  std::string EnumCode, Description, Chinese, English;
  COLUMNS(EnumCode, Code, Description, Chinese, English)
};

// A feature that unlocks during play.
struct Open : JSONConfigBase {
  int32_t Race{}, ShowTye{}, Scale{}, DescType{};
  std::string SysName, FlyToName, FlyToPath;
  IntList OpenConditions;
  IntList HideType;  // while locked: 1 hidden, 2 greyed
  TextList UINames, Paths;
  TextList ShowParams;  // icon, description, name
  COLUMNS(SysName, Race, ShowTye, FlyToName, FlyToPath, Scale, DescType, OpenConditions, ShowParams, UINames, Paths,
          HideType)
};

// Windows that system chat messages can open.
struct SystemModuleInfo : JSONConfigBase {
  std::string Name, PrefabName;
  COLUMNS(Name, PrefabName)
};

// Templates of system chat messages.
struct SystemChat : JSONConfigBase {
  std::string Content;
  IntList ParamType, ParamValue;
  COLUMNS(Content, ParamType, ParamValue)
};

// Phrases offered in the chat window.
struct PresetMessage : JSONConfigBase {
  int32_t Rank{};
  std::string Content;
  COLUMNS(Rank, Content)
};

// Emoji of the chat.
struct ExpressionData : JSONConfigBase {
  int32_t Rank{};
  std::string Expression, Name;
  COLUMNS(Rank, Expression, Name)
};

// Chat bubble skins.
struct ChatBubble : JSONConfigBase {
  std::string Resource, Name;
  COLUMNS(Resource, Name)
};

// Commands and the functions they open.
struct CmdOpen : JSONConfigBase {
  std::string CmdName;
  IntList functionId;
  COLUMNS(CmdName, functionId)
};

// Ids of clickable modules.
struct ClickModule : JSONConfigBase {};

// The scene id of one's own castle. Every other scene is a map, whose id is its MapData row's.
constexpr int32_t kCastleSceneId = 0;

// One row per map (the castle of a race and the out-land maps).
struct MapData : JSONConfigBase {
  std::string MapName, SceneResName, PointDataResName;
  COLUMNS(MapName, SceneResName, PointDataResName)
};

// One area of a map, covered by fog until its level or commission opens it.
struct SceneArea : JSONConfigBase {
  int32_t Race{}, MapDataID{}, Type{}, UnlockCondition{}, FogCameraConfig{}, FogAnimationTime{};
  std::string Name;
  IntList DependAreas, Levels, LevelFog, TransferDoor, ExtraPoints;
  COLUMNS(Race, MapDataID, Type, Name, UnlockCondition, FogCameraConfig, FogAnimationTime, DependAreas, Levels,
          LevelFog, TransferDoor, ExtraPoints)
};

// The treasure map of a race: its mini-maps in order.
struct SceneMap : JSONConfigBase {
  int32_t Race{};
  IntList MiniMaps;
  COLUMNS(Race, MiniMaps)
};

// One page of the treasure map.
struct SceneMiniMap : JSONConfigBase {
  int32_t Type{}, Resource{}, ClearReward{};
  std::string Name, RewardIcon, RewardTitle, RewardDesc;
  IntList Areas;
  COLUMNS(Type, Name, Resource, ClearReward, RewardIcon, RewardTitle, RewardDesc, Areas)
};

// Camera shots used when the camera moves to a character, a commission or an area.
struct CameraConfig : JSONConfigBase {
  float Distance{}, Damping{}, DampDelay{}, RotationX{}, RotationY{};
  std::string Offset;
  COLUMNS(Distance, Damping, DampDelay, RotationX, RotationY, Offset)
};

// Texts of the time of day and the weather. The id is 101 + 100 * weather + part of the day.
struct TODDesc : JSONConfigBase {
  std::string Title;
  TextList Descs;
  COLUMNS(Title, Descs)
};

// Tips shown while loading.
struct LoadingTips : JSONConfigBase {
  int32_t Type{}, Time{}, Weight{};
  std::string Text;
  COLUMNS(Type, Text, Time, Weight)
};

// Which loading screen a race and scene kind get.
struct LoadingTipsMatch : JSONConfigBase {
  int32_t Race{}, SceneType{}, HaveLoadingBar{};
  IntList LoadingTipsTypes;
  TextList BGPics;
  COLUMNS(Race, SceneType, HaveLoadingBar, LoadingTipsTypes, BGPics)
};

// Sound playing settings.
struct SoundConfig : JSONConfigBase {
  int32_t PathID{}, IsLoop{}, CurMaxPlayingCount{}, Priority{};
  float Volume{}, Delay{}, FadeInTime{}, FadeOutTime{};
  std::string InScene;
  COLUMNS(PathID, Volume, IsLoop, Delay, FadeInTime, FadeOutTime, CurMaxPlayingCount, Priority, InScene)
};

// Sound names.
struct Sounds : JSONConfigBase {
  std::string Name;
  COLUMNS(Name)
};

// Notices of the server.
struct ServerNoticeBoard : JSONConfigBase {
  int32_t Language{};
  std::string PicA, PicB;
  DateTime TimeBegin, TimeEnd;
  TextList Title, Notice;
  COLUMNS(Language, PicA, PicB, TimeBegin, TimeEnd, Title, Notice)
};

// Timed server rates.
struct ServerParameter : JSONConfigBase {
  int32_t ProductionRate{}, DropRate{}, MoneySpeed{};
  DateTime TimeBegin, TimeEnd;
  COLUMNS(ProductionRate, DropRate, MoneySpeed, TimeBegin, TimeEnd)
};

// Online-time rewards.
struct ActivityOnlineRewards : JSONConfigBase {
  int32_t OnlineTime{}, LevelMin{}, LevelMax{};
  TextList RewardPool;
  COLUMNS(OnlineTime, LevelMin, LevelMax, RewardPool)
};

// Rewards of the seven-day sign-in, one row per day.
struct ActivitySevenSighIn : JSONConfigBase {
  IntList RewardType;
  TextList RewardParam;
  COLUMNS(RewardType, RewardParam)
};

}  // namespace game::row
