/*
 * Declares a book page that steps through maps by index, and the chest component of a map. The
 * page works through IVidozPage: it reports index 1, gets its owner from SetParent, and goes away
 * through the Hide coroutine or at once by switching its node off. The chest gets its map id,
 * progress and claimed flag through separate setters.
 */
#pragma once

#include <map>

#include "engine/canvas/ui.h"
#include "engine/scene/component.h"
#include "game/castle/gates/castle_gate_event.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/story/windows/vidoz/i_vidoz.h"

namespace game {

class UUIVidozItemListTips;

// Page 1 of the diary book: the treasure maps of the player's race, one after another.
class UIVidozTreasure : public Component, public IVidozPage, public ICastleGateEventListener {
 public:
  static constexpr float kFadeSeconds = 0.15f;
  // With 3 in the placeholder this gives VidozTreasureMaps/VidozMap_3.
  static constexpr std::string_view kMapTemplate = "VidozTreasureMaps/VidozMap_{0}";

  void OnCreated() override;
  void OnDisabled() override;

  int32_t Index() const override { return 1; }
  Coroutine Show() override;
  Coroutine Hide() override;
  void HideImmediately() override { GetNode().SetActive(false); }
  void Tick(float) override {}
  void SetParent(IVidoz& parent) override;
  // Ignores the node passed in and destroys the page's own, so the page must not be used after the
  // call.
  void RemoveFromParent(Node&) override { GetNode().Destroy(); }
  void OnUpdateUIData() override {}
  bool OnEvent(const CastleGateEventArgs& args) override;

  static bool CheckShowReddot();
  int32_t MapCount() const;
  int32_t CurIndex() const { return _curIndex; }

 private:
  Ptr<const row::SceneMap> RaceMap() const;
  Ref<Node> FindMap(int32_t index);
  void ShowMap();
  void ShowButtons();
  void Turn(int32_t step);

  Ref<Node> trMapParent;
  Ref<Button> btnPre, btnNext;
  int32_t _curIndex = 0;
  // Not owned: the parent must outlive its use here.
  IVidoz* _parent = nullptr;
  std::map<int32_t, Ref<Node>> _sceneMiniMapDic;
  std::vector<std::pair<Ref<Graphic>, float>> _graphics;
};

// The chest of a map: how much of it is explored, and its clear reward once all of it is.
class UIVidozTreasureBox : public Component {
 public:
  void OnCreated() override;
  void SetMinimapId(int32_t id);
  void SetProgress(float progress);
  // Only stores the flag; nothing is redrawn here.
  void SetRewardGot(bool got) { _bRewardGot = got; }
  bool RewardGot() const { return _bRewardGot; }

 private:
  void OnTap();
  void Claim();

  Ref<Image> iconBox;
  Ref<Text> textTitle, textSchedule;
  int32_t _miniMapId = 0;
  Ptr<const row::SceneMiniMap> _miniMap;
  bool _bRewardGot = false;
  float _progress = 0;
  Ref<UUIVidozItemListTips> _tips;
};

}  // namespace game
