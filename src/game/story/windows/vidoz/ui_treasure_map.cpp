/*
 * Fills one treasure map from config rows and the player's records, and answers taps on its
 * points. UITreasureMap::Init walks the mini-map's areas; InitArea finds the points by node name,
 * pairs level points with extra points by position, then applies the reported statuses, which
 * reach an extra point through its level point's TreasureMapPointData. Past claims and the
 * treasure box come last, because they need those pairs and the level counts. A tap opens a tip,
 * and a reward tip can send a claim whose accepted reply updates PlayerDataManager, the point and
 * the castle gate.
 */
#include "game/story/windows/vidoz/ui_treasure_map.h"

#include "engine/canvas/canvas.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/castle/gates/castle_gate.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/net/call.h"
#include "game/story/windows/vidoz/ui_vidoz_treasure.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/ext/texts.h"
#include "game/ui/input/gestures.h"
#include "game/ui/tips/uui_vidoz_tips.h"

namespace game {

REGISTER_COMPONENT(UITreasureMap);
REGISTER_COMPONENT(UITreasureMapPoint);
REGISTER_COMPONENT(UITreasureExtraPoint);
REGISTER_COMPONENT(UITreasureExtraPointBox);

namespace {

constexpr std::string_view kTipColour = "a88655ff";
constexpr int32_t kNoLevel = -1;

std::string Coloured(std::string_view text) { return fmt::format("<color=#{0}>{1}</color>", kTipColour, text); }

// The tip that the page keeps for its points, pointing at the point. It stands over the whole book, the bookmarks
// beside the page included, which a tip near the page's edge would otherwise run under.
Ref<UUIVidozInfoTips> ShowInfo(Ref<UUIVidozInfoTips> tip, Node& point, std::string_view title, std::string_view desc) {
  const Ref<Canvas> book = SortingCanvasOf(point);
  // The tip passed in may be null or left from an earlier tap; callers store what comes back and
  // hand it in again next time.
  tip = UUIVidozInfoTips::Show(point, book ? AnyNode(book->GetNode()) : AnyNode(point), tip);
  if (!tip) return nullptr;
  tip->GetNode().MoveToLast();
  if (tip->title) tip->title->SetText(title);
  if (tip->desc) tip->desc->SetText(desc);
  tip->AutoSize();
  tip->Show();
  return tip;
}

}  // namespace

void UITreasureMapPoint::Init(int32_t pointId) {
  _levelData = FindRow<row::LevelSpawn>(pointId);
  trMapComplete = GetNode().FindBelow("trMapComplete");
  // Init may run again on the same point, so the list starts empty; otherwise its children would
  // be listed twice.
  toShowTrList.clear();
  for (const Ref<Node>& child : GetNode().Children()) {
    if (child->Name().starts_with("toShow")) toShowTrList.push_back(child);
  }
  // One listener per point, however often Init runs; a second one would answer the same tap twice.
  if (!bound_) {
    bound_ = true;
    OnMouseSingleClick(*this, GetNode(), [this] { ShowTip(); });
  }
  // Puts the last known status on the nodes just found. Before the first outside SetStatus that is
  // AS_UNLOCK, so the done marks are hidden.
  SetStatus(_eStatus);
}

void UITreasureMapPoint::SetStatus(proto::AreaStatus status) {
  _eStatus = status;
  const bool done = status == proto::AS_OPEN;
  if (trMapComplete) trMapComplete->SetActive(done);
  for (const Ref<Node>& each : toShowTrList) {
    if (each) each->SetActive(done);
  }
}

std::string UITreasureMapPoint::GetTipDesc() const {
  // AS_UNLOCK is the status that reads as locked here. Any other gives the level's name, or an
  // empty text when the row was not found.
  if (_eStatus == proto::AS_UNLOCK) return UAppliaction::S().Item("UI_Vidoz_Lock");
  return _levelData ? UAppliaction::S().Item(_levelData->Name) : std::string();
}

void UITreasureMapPoint::ShowTip() {
  tip_ = ShowInfo(tip_, GetNode(), "", Coloured(GetTipDesc()));
  if (tip_) {
    // The rise follows the map's scale: at a world scale of 0.5 the tip stands 10 units above the
    // point, at 1 it stands 20.
    tip_->SetPosition(GetNode().Position() + Vec3(0, kTipRise * GetNode().WorldScale().y, 0));
  }
}

void UITreasureExtraPoint::Init(int32_t extraPointId, int32_t miniMapId, int32_t areaId, int32_t levelNum,
                                Ref<Node> tipParent) {
  _extraPoint = FindRow<row::ExtraPoint>(extraPointId);
  _minimapId = miniMapId;
  _areaId = areaId;
  _levelNum = levelNum;
  tip_parent_ = tipParent;
  ImgQuestionMark = GetNode().FindBelow("ImgQuestionMark");
  ImgItem = GetNode().FindBelow("ImgItem");
  if (!bound_) {
    bound_ = true;
    OnMouseSingleClick(*this, GetNode(), [this] { OnTap(); });
  }
}

void UITreasureExtraPoint::SetState(proto::AreaStatus status) {
  // The row's own condition outranks the level's status: while it is unmet the point stays hidden
  // even at AS_OPEN. A ShowCondition of -1 means there is none to meet.
  const bool hidden = _extraPoint && _extraPoint->ShowCondition != kNoLevel &&
                      !ConfigMgrHelp::MatchCondition(_extraPoint->ShowCondition);
  if (hidden) {
    _eState = EExtraPointState::Hide;
  } else {
    _eState = status == proto::AS_OPEN ? EExtraPointState::UnLocked : EExtraPointState::Locked;
  }
  GetNode().SetActive(_eState != EExtraPointState::Hide);
  if (ImgQuestionMark) ImgQuestionMark->SetActive(_eState == EExtraPointState::Locked);
  if (ImgItem) ImgItem->SetActive(_eState == EExtraPointState::UnLocked);
}

void UITreasureExtraPoint::OnTap() {
  if (!_extraPoint) return;
  if (_eState != EExtraPointState::UnLocked) {
    info_tip_ = ShowInfo(info_tip_, GetNode(), UAppliaction::S().Item(_extraPoint->LockedTitle),
                         UAppliaction::S().Item(_extraPoint->LockedDesc));
    return;
  }
  // From here the point is unlocked. Types other than kReward and kNote, and a note without
  // parameters, do nothing when tapped.
  if (_extraPoint->Type == kReward) return ShowRewardTip();
  if (_extraPoint->Type == kNote && !_extraPoint->Params.empty()) {
    info_tip_ = ShowInfo(info_tip_, GetNode(), "", UAppliaction::S().ItemOrName(_extraPoint->Params[0]));
  }
}

void UITreasureExtraPoint::ShowRewardTip() {
  const Ref<Node> parent = tip_parent_ ? tip_parent_ : GetNode().Parent();
  const Ref<UiRect> area = parent ? parent->Get<UiRect>() : nullptr;
  if (!area) return;
  list_tip_ = UUIVidozItemListTips::Show(list_tip_, *area);
  if (!list_tip_) return;
  // The drop id is the third parameter; when there are fewer than three, or it is no number, -1 is
  // used.
  const int32_t drop =
      _extraPoint->Params.size() > kDropParam ? ParseNumber<int32_t>(_extraPoint->Params[kDropParam]).value_or(-1) : -1;
  // Stays empty when no reward list is found, and is still handed over, because list_tip_ may be
  // reused from an earlier tap.
  std::map<int32_t, int32_t> items;
  if (const auto shown = ConfigMgrHelp::GetDropRewardShowItems(drop)) items.insert(shown->begin(), shown->end());
  list_tip_->SetItems(&items);
  const auto level = FindRow<row::LevelSpawn>(_levelId);
  const std::string name = level ? UAppliaction::S().Item(level->Name) : std::string();
  if (list_tip_->title) SetWord(list_tip_->title, "UI_Vidoz_ExtraPoint_Tips_Title", name);
  if (_Got) {
    list_tip_->SetBottomText(_extraPoint->GetDesc);
  } else {
    // The button holds a Ref that is checked at the click, since the tip is kept apart from the
    // point and may outlive it.
    list_tip_->SetBtnSure(
        "UI_Vidoz_UnlockedBtnGet",
        [point = Ref(this)] {
          if (point) point->Claim();
        },
        true);
  }
  list_tip_->SetPosition(AnyNode(GetNode()));
}

void UITreasureExtraPoint::Claim() {
  proto::C2S_ReceiveLevelReward request;
  request.set_mini_map_id(_minimapId);
  request.set_area_id(_areaId);
  request.set_level_num(_levelNum);
  // The ids are copied because the point may be gone when the reply comes; the player's data and
  // the castle gate are told even then.
  Call(request, [point = Ref(this), map = _minimapId, area = _areaId,
                 num = _levelNum](const proto::S2C_ReceiveLevelReward& reply) {
    Debuger::LogFormat("BtnGotBoxclick success {0}", NameOf(reply.code().msg()));
    // A refused claim leaves _Got false, so the next tap offers the button again.
    if (!IsOk(reply.code())) return;
    PlayerDataManager::S().UpdateReceiveLevelReward(map, area, num);
    if (point) {
      point->_Got = true;
      if (point->list_tip_ && point->_extraPoint) {
        point->list_tip_->SetBottomText(point->_extraPoint->GetDesc);
        point->list_tip_->GetNode().SetActive(false);
      }
    }
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>())
      gate->FireEvent(CastleGateEvent::MiniMapTreasureCleared);
  });
}

void TreasureMapPointData::Init() const {
  if (point) point->Init(Id);
}

void TreasureMapPointData::SetState(proto::AreaStatus status) const {
  if (point) point->SetStatus(status);
  if (extraPoint) extraPoint->SetState(status);
}

// Finds the node by name, Level_12 for id 12, at first use. Only found points are cached, so a
// missing one is searched for at each call. The returned pointer stays valid while more points are
// added, as std::map does not move its entries.
const TreasureMapPointData* UITreasureMap::GetMapPoint(int32_t pointId) {
  if (pointId < 0) return nullptr;
  if (const auto cached = map_points_.find(pointId); cached != map_points_.end()) return &cached->second;
  const Ref<Node> node = GetNode().FindBelow(fmt::format("Level_{0}", pointId));
  const Ref<UITreasureMapPoint> point = node ? node->Get<UITreasureMapPoint>() : nullptr;
  if (!point) return nullptr;
  return &(map_points_[pointId] = TreasureMapPointData{pointId, point, nullptr});
}

Ref<UITreasureExtraPoint> UITreasureMap::GetExtraPoint(int32_t extraId) {
  if (const auto cached = extra_points_.find(extraId); cached != extra_points_.end()) return cached->second;
  const Ref<Node> node = GetNode().FindBelow(fmt::format("extraPoint_{0}", extraId));
  // A miss is cached too: an extra point absent at the first call stays null for this map.
  return extra_points_[extraId] = node ? node->Get<UITreasureExtraPoint>() : nullptr;
}

float UITreasureMap::Progress() const {
  if (_totalLevelNum == 0) return 0;  // a map without level points shows nothing done
  // With 3 of 4 levels done this gives 0.75. The clamp holds the range because the counts have
  // different sources, config pairs for the total and reported barriers for the completed.
  return std::clamp(static_cast<float>(_completedNum) / static_cast<float>(_totalLevelNum), 0.f, 1.f);
}

void UITreasureMap::Init(int32_t minimapId, const VidozRewardInfoData& rewardInfo) {
  // InitArea and its barrier loop add to these counts, so a repeated Init must start from zero.
  _totalLevelNum = 0;
  _completedNum = 0;
  _miniMapId = minimapId;
  const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
  for (const auto& [name, key] : {std::pair{"label1", "UI_Vidoz_TreasureLabel1"},
                                  {"label2", "UI_Vidoz_TreasureLabel2"},
                                  {"label3", "UI_Vidoz_TreasureLabel3"},
                                  {"label4", "UI_Vidoz_TreasureLabel4"}}) {
    const Ref<Node> node = GetNode().FindBelow(name);
    const Ref<Text> label = node ? node->Get<Text>() : nullptr;
    if (!label) continue;
    // As a string_view the key is compared by its characters; comparing the bare pointer with a
    // literal would compare addresses.
    std::string_view label_key = key;
    if (label_key == "UI_Vidoz_TreasureLabel3") {
      SetWord(label, label_key, lead ? lead->Name : std::string());
    } else {
      SetWord(label, label_key);
    }
  }
  const auto mini_map = FindRow<row::SceneMiniMap>(minimapId);
  if (mini_map) {
    for (const int32_t area_id : mini_map->Areas) {
      if (const auto area = FindRow<row::SceneArea>(area_id)) InitArea(*area);
    }
  }
  // levelNum counts from 1, so a claim with levelNum 3 reads Levels[2]. This must follow InitArea,
  // which sets the extraPoint that is marked here.
  for (const VidozLevelInfoData& claimed : rewardInfo.levelRewards) {
    if (claimed.minimapId != minimapId || claimed.levelNum < 1) continue;
    const auto area = FindRow<row::SceneArea>(claimed.areaId);
    // A claim of a position that the area does not have is left out.
    if (!area || claimed.levelNum > std::ssize(area->Levels)) continue;
    const TreasureMapPointData* data = GetMapPoint(area->Levels[claimed.levelNum - 1]);
    if (data && data->extraPoint) data->extraPoint->SetAlreadyGot(true);
  }
  const Ref<Node> box_node = GetNode().FindBelow("treasureBox");
  if (const Ref<UIVidozTreasureBox> box = box_node ? box_node->Get<UIVidozTreasureBox>() : nullptr) {
    box->SetMinimapId(minimapId);
    box->SetProgress(Progress());
    box->SetRewardGot(std::ranges::count(rewardInfo.receivedClearMapRewards, minimapId) > 0);
  }
}

void UITreasureMap::InitArea(const row::SceneArea& area) {
  // Levels and extra points pair by index: with 5 levels and 3 extra points, only the first 3
  // levels are set up and counted.
  const size_t pairs = std::min(area.Levels.size(), area.ExtraPoints.size());
  for (size_t i = 0; i < pairs; ++i) {
    const int32_t level = area.Levels[i];
    // A level of -1 holds a place without a level, so that later entries keep their index; it does
    // not count towards the total.
    if (level == kNoLevel) continue;
    ++_totalLevelNum;
    if (const TreasureMapPointData* data = GetMapPoint(level)) data->Init();
  }
  // Covers the whole list, beyond the pairs too. The index plus one becomes the level number that
  // Claim sends.
  for (size_t i = 0; i < area.ExtraPoints.size(); ++i) {
    if (const Ref<UITreasureExtraPoint> extra = GetExtraPoint(area.ExtraPoints[i])) {
      extra->Init(area.ExtraPoints[i], _miniMapId, area.ID, static_cast<int32_t>(i) + 1, GetNode().Parent());
    }
  }
  for (size_t i = 0; i < pairs; ++i) {
    const Ref<UITreasureExtraPoint> extra = GetExtraPoint(area.ExtraPoints[i]);
    if (extra) extra->SetLevelId(area.Levels[i]);
    // Relies on the first loop having cached the level points; a place with -1 is never in the map
    // and is passed over.
    if (auto found = map_points_.find(area.Levels[i]); found != map_points_.end()) found->second.extraPoint = extra;
  }
  const auto& areas = PlayerDataManager::S().AreaInfos;
  const auto told = areas.find(area.ID);
  // Without a report for the area its points keep the status they had, and none of its levels
  // counts as completed.
  if (told == areas.end()) return;
  for (const proto::BarrierPointInfo& barrier : told->second.barriers()) {
    const TreasureMapPointData* data = GetMapPoint(barrier.spwan_id());
    if (!data) continue;
    // Must come after the pairing above, or the status would stop at the level point and miss its
    // extra point.
    data->SetState(barrier.area_status());
    if (barrier.area_status() == proto::AS_OPEN) ++_completedNum;
  }
}

}  // namespace game
