/*
 * Shows the treasure maps of the player's race one at a time, and the reward boxes that can be
 * claimed for them. Maps are loaded when first needed and kept by id; Turn hides the current one,
 * lets the book turn a leaf and shows the next from the callback. A box opens a tip whose button
 * sends the claim. The reply records the claim in PlayerDataManager and then fires a gate event,
 * which brings the page back to recheck its red dot.
 */
#include "game/story/windows/vidoz/ui_vidoz_treasure.h"

#include "engine/canvas/ui_tweens.h"
#include "engine/scene/component_type.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/story/vidoz_red_point_checker.h"
#include "game/story/windows/vidoz/ui_treasure_map.h"
#include "game/ui/ext/listeners.h"
#include "game/ui/ext/nodes.h"
#include "game/ui/ext/texts.h"
#include "game/ui/input/gestures.h"
#include "game/ui/tips/uui_vidoz_tips.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(UIVidozTreasure);
REGISTER_COMPONENT(UIVidozTreasureBox);

void UIVidozTreasure::OnCreated() {
  trMapParent = GetNode().FindBelow("MapParent");
  btnPre = FindChild<Button>(GetNode(), "BtnPre");
  btnNext = FindChild<Button>(GetNode(), "BtnNext");
  for (const Ref<Graphic>& graphic : GetNode().GetAllInTree<Graphic>()) {
    // Keeps the alpha each graphic was designed with, since Hide fades them all to 0 and Show must
    // know where to return. Maps loaded later are not in this list.
    _graphics.emplace_back(graphic, graphic->GetColor().a);
  }
  AddListener(*this, btnPre, [this] { Turn(-1); }, SoundID::EClick);
  AddListener(*this, btnNext, [this] { Turn(1); }, SoundID::EClick);
}

void UIVidozTreasure::OnDisabled() {
  // The counterpart of the two AddListener calls in Show, which registers again at the next visit.
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) gate->RemoveListener(*this);
}

void UIVidozTreasure::SetParent(IVidoz& parent) {
  _parent = &parent;
  GetNode().SetParent(parent.GetParent());
  // Sets the dot as soon as the page joins the book, before it is shown and listens for events.
  parent.ShowReddot(Index(), CheckShowReddot());
}

bool UIVidozTreasure::CheckShowReddot() { return VidozRedPointChecker::CheckTreasureAvailable(); }

bool UIVidozTreasure::OnEvent(const CastleGateEventArgs&) {
  // Both registered events can change the answer, so it is worked out anew whichever one came.
  if (_parent) _parent->ShowReddot(Index(), CheckShowReddot());
  return true;
}

Ptr<const row::SceneMap> UIVidozTreasure::RaceMap() const {
  // The table's Race is one above the player's race type: type 0 looks for Race 1. With no such
  // row RaceMap gives null and MapCount 0.
  const int32_t race = UAppliaction::S().MyRaceType + 1;
  return FindRow<row::SceneMap>([&](const row::SceneMap& each) { return each.Race == race; });
}

int32_t UIVidozTreasure::MapCount() const {
  const auto map = RaceMap();
  return map ? static_cast<int32_t>(map->MiniMaps.size()) : 0;
}

Ref<Node> UIVidozTreasure::FindMap(int32_t index) {
  const auto map = RaceMap();
  if (!map || index < 0 || index >= std::ssize(map->MiniMaps)) return nullptr;
  const int32_t id = map->MiniMaps[index];
  // The entry's Ref is tested as well as its presence, so a map that has since been destroyed is
  // loaded again.
  if (const auto cached = _sceneMiniMapDic.find(id); cached != _sceneMiniMapDic.end() && cached->second) {
    return cached->second;
  }
  std::string path(kMapTemplate);
  // Puts the id in place of the mark, so id 7 writes "7". The template must contain "{0}": without
  // it, find gives npos and replace throws.
  path.replace(path.find("{0}"), 3, std::to_string(id));
  const Shared<Template> source = ResourcesManager::S().TryLoad<Template>(path);
  const Ref<Node> page = source ? source->Instantiate() : Ref<Node>();
  if (!page) return nullptr;
  page->SetParent(trMapParent);
  // Stored only after a successful load, so a failed one is tried again at the next call.
  return _sceneMiniMapDic[id] = page;
}

void UIVidozTreasure::ShowMap() {
  const Ref<Node> page = FindMap(_curIndex);
  if (!page) return;
  page->SetActive(true);
  const Ref<UITreasureMap> map = page->Get<UITreasureMap>();
  if (!map) return;
  const auto race_map = RaceMap();
  const int32_t id = race_map ? race_map->MiniMaps.Or(_curIndex, 0) : 0;
  const Shared<VidozRewardInfoData>& claimed = PlayerDataManager::S().VidozTreasureRewardInfo;
  // Done each time the map is shown, not just when it is loaded, so it gets the claims made in
  // between. Before any claim data exists it gets an empty record.
  map->Init(id, claimed ? *claimed : VidozRewardInfoData{});
}

void UIVidozTreasure::ShowButtons() {
  const int32_t count = MapCount();
  // At the ends a button is greyed, not hidden: with three maps, index 0 disables the one for back
  // and index 2 the one for next. With one map or none, both are disabled. They are activated
  // first because Turn hides them.
  for (const auto& [button, usable] : {std::pair{btnPre, _curIndex > 0}, {btnNext, _curIndex < count - 1}}) {
    if (!button) continue;
    button->GetNode().SetActive(true);
    button->SetInteractable(usable);
  }
}

Coroutine UIVidozTreasure::Show() {
  GetNode().SetActive(true);
  _curIndex = 0;
  ShowButtons();
  ShowMap();
  for (auto& [graphic, alpha] : _graphics) {
    if (!graphic) continue;
    graphic->SetAlpha(0);
    TweenAlpha(*graphic, alpha, kFadeSeconds);
  }
  co_await Seconds(kFadeSeconds);
  if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>()) {
    gate->AddListener(CastleGateEvent::MiniMapTreasureCleared, *this);
    gate->AddListener(CastleGateEvent::CommissionFinish, *this);
  }
}

Coroutine UIVidozTreasure::Hide() {
  for (auto& [graphic, alpha] : _graphics) {
    if (graphic) TweenAlpha(*graphic, 0, kFadeSeconds);
  }
  co_await Seconds(kFadeSeconds);
  // Comes after the fade, and disabling the page also takes it off the gate's listeners.
  GetNode().SetActive(false);
}

void UIVidozTreasure::Turn(int32_t step) {
  // Hidden before the leaf starts, so a second tap cannot begin another turn while this one runs.
  // ShowButtons brings them back in the callback.
  for (const Ref<Button>& button : {btnPre, btnNext}) {
    if (button) button->GetNode().SetActive(false);
  }
  if (const Ref<Node> page = FindMap(_curIndex)) page->SetActive(false);
  if (!_parent) return;
  _parent->WaitForTurnEnd(step > 0, [page = Ref(this), step] {
    if (!page) return;
    // With no maps the count minus one is -1, and std::clamp needs an upper bound not below the
    // lower one, so it is raised to 0.
    page->_curIndex = std::clamp(page->_curIndex + step, 0, std::max(page->MapCount() - 1, 0));
    page->ShowButtons();
    page->ShowMap();
  });
}

void UIVidozTreasureBox::OnCreated() {
  iconBox = FindChild<Image>(GetNode(), "iconBox");
  textTitle = FindChild<Text>(GetNode(), "textTitle");
  textSchedule = FindChild<Text>(GetNode(), "textSchedule");
  OnMouseSingleClick(*this, GetNode(), [this] { OnTap(); });
}

void UIVidozTreasureBox::SetMinimapId(int32_t id) {
  _miniMapId = id;
  // May be null for an unknown id; the tip then opens without a title and items.
  _miniMap = FindRow<row::SceneMiniMap>(id);
}

void UIVidozTreasureBox::SetProgress(float progress) {
  _progress = progress;
  if (iconBox) iconBox->SetFillAmount(progress);
  SetWord(textTitle, "UI_Vidoz_TreasureTitle");
  // The cast cuts off the fraction: 0.456 reads 45, and 0.999 reads 99, so 100 is not shown before
  // the map is really complete.
  SetWord(textSchedule, "UI_Vidoz_Schedule", static_cast<int32_t>(progress * 100));
}

void UIVidozTreasureBox::OnTap() {
  AudioMgr::S().PlaySound(SoundID::S_Commission_Item);
  const Ref<Canvas> canvas = GetNode().GetInParents<Canvas>();
  const Ref<UiRect> root = canvas ? canvas->GetNode().Get<UiRect>() : nullptr;
  if (!root) return;
  _tips = UUIVidozItemListTips::Show(_tips, *root);
  if (!_tips) return;
  // A claimed box gets a plain text and no claim button. Otherwise the button is set with whether
  // progress has reached 1, so 0.99 does not count as complete.
  if (_bRewardGot) {
    _tips->SetBottomText("UI_Vidoz_TreasureBtnGot");
  } else {
    _tips->SetBtnSure(
        "UI_Vidoz_TreasureBtnUnGot",
        [box = Ref(this)] {
          if (box) box->Claim();
        },
        _progress >= 1);
  }
  if (_miniMap) {
    _tips->SetTitle(_miniMap->RewardTitle);
    std::map<int32_t, int32_t> items;
    if (const auto shown = ConfigMgrHelp::GetDropRewardShowItems(_miniMap->ClearReward)) {
      items.insert(shown->begin(), shown->end());
    }
    _tips->SetItems(&items);
  }
  _tips->SetPosition(Vec3(0), true);
}

void UIVidozTreasureBox::Claim() {
  AudioMgr::S().PlaySound(SoundID::EVidozTreasureBoxReceive);
  proto::C2S_ReceiveClearMapReward request;
  request.set_mini_map_id(_miniMapId);
  // The id is copied into the callback, so the claim is recorded under the id that was sent even
  // if the box is gone or has another one by then.
  Call(request, [box = Ref(this), id = _miniMapId](const proto::S2C_ReceiveClearMapReward& reply) {
    if (!IsOk(reply.code())) return;
    PlayerDataManager& store = PlayerDataManager::S();
    if (!store.VidozTreasureRewardInfo) store.VidozTreasureRewardInfo = MakeShared<VidozRewardInfoData>();
    std::vector<int32_t>& cleared = store.VidozTreasureRewardInfo->receivedClearMapRewards;
    // Adds the id once, even if the same claim is confirmed twice.
    if (std::ranges::count(cleared, id) == 0) cleared.push_back(id);
    if (box) {
      box->_bRewardGot = true;
      // The player may have closed the tip while waiting, and then there is nothing to update.
      if (box->_tips && box->_tips->GetNode().IsActive()) box->_tips->SetBottomText("UI_Vidoz_TreasureBtnGot");
    }
    if (const Ref<UIPlayerInfo> info = UUIManager::S().GetUIWindow<UIPlayerInfo>()) {
      info->RefreshProperties(true, true, true);
    }
    // Fired last, because the listening page recomputes its dot and should find the claim already
    // in the store.
    if (const Ref<CastleGate> gate = UAppliaction::Get<CastleGate>())
      gate->FireEvent(CastleGateEvent::MiniMapTreasureCleared);
  });
}

}  // namespace game
