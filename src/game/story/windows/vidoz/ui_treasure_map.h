// A treasure map of the diary: the level points of a mini-map, marked when done, and the extra points beside them,
// which show a note or give a reward once their level point is done.
#pragma once

#include <map>

#include "engine/canvas/ui.h"
#include "engine/scene/component.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/prelude.h"
#include "game/data/player_data_manager.h"
#include "game/net/wire/schema.h"

namespace game {

class UIVidozTreasureBox;
class UUIVidozInfoTips;
class UUIVidozItemListTips;

enum class EExtraPointState { Hide = 0, Locked = 1, UnLocked = 2 };

// A level point on the map.
class UITreasureMapPoint : public Component {
 public:
  static constexpr float kTipRise = 20;

  void Init(int32_t pointId);
  void SetStatus(proto::AreaStatus status);
  std::string GetTipDesc() const;
  proto::AreaStatus Status() const { return _eStatus; }

 private:
  void ShowTip();

  proto::AreaStatus _eStatus = proto::AS_UNLOCK;
  Ptr<const row::LevelSpawn> _levelData;
  Ref<Node> trMapComplete;
  std::vector<Ref<Node>> toShowTrList;
  Ref<UUIVidozInfoTips> tip_;
  bool bound_ = false;
};

// A note or a reward beside a level point.
class UITreasureExtraPoint : public Component {
 public:
  static constexpr int32_t kReward = 1, kNote = 6;
  static constexpr size_t kDropParam = 2;

  void Init(int32_t extraPointId, int32_t miniMapId, int32_t areaId, int32_t levelNum, Ref<Node> tipParent);
  virtual void SetState(proto::AreaStatus status);
  void SetLevelId(int32_t levelId) { _levelId = levelId; }
  void SetAlreadyGot(bool got) { _Got = got; }
  bool AlreadyGot() const { return _Got; }
  EExtraPointState State() const { return _eState; }

 private:
  void OnTap();
  void ShowRewardTip();
  void Claim();

  Ref<Node> ImgQuestionMark, ImgItem;
  EExtraPointState _eState = EExtraPointState::Hide;
  int32_t _minimapId = 0, _areaId = 0, _levelId = -1, _levelNum = 0;
  Ptr<const row::ExtraPoint> _extraPoint;
  bool _Got = false;
  Ref<Node> tip_parent_;
  Ref<UUIVidozInfoTips> info_tip_;
  Ref<UUIVidozItemListTips> list_tip_;
  bool bound_ = false;
};

// The same behaviour on the box-shaped mark.
class UITreasureExtraPointBox : public UITreasureExtraPoint {};

// A level point of the page and the extra point paired with it.
struct TreasureMapPointData {
  int32_t Id = 0;
  Ref<UITreasureMapPoint> point;
  Ref<UITreasureExtraPoint> extraPoint;

  void Init() const;
  void SetState(proto::AreaStatus status) const;
};

class UITreasureMap : public Component {
 public:
  void Init(int32_t minimapId, const VidozRewardInfoData& rewardInfo);
  const TreasureMapPointData* GetMapPoint(int32_t pointId);
  Ref<UITreasureExtraPoint> GetExtraPoint(int32_t extraId);
  int32_t TotalLevels() const { return _totalLevelNum; }
  int32_t CompletedLevels() const { return _completedNum; }
  float Progress() const;

 private:
  void InitArea(const row::SceneArea& area);

  int32_t _totalLevelNum = 0, _completedNum = 0, _miniMapId = 0;
  std::map<int32_t, Ref<UITreasureExtraPoint>> extra_points_;
  std::map<int32_t, TreasureMapPointData> map_points_;
};

}  // namespace game
