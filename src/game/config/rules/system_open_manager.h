#pragma once

#include <algorithm>
#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/coroutine.h"
#include "game/config/tables/rows/rows_fwd.h"
#include "game/core/singleton.h"

namespace game {

// Knows which features the server has opened, and presents each new one once.
class SystemOpenManager : public XSingleton<SystemOpenManager> {
 public:
  void QueryInitList();
  // The first list is simply taken over. What a later one adds stays closed until it has been presented.
  void InitSystemOpenList(std::span<const int32_t> open_ids);
  // Before another player's login.
  void Clear();
  void GMSystemOpen();

  // All is open until the first list has come, and so is what the player's race has no row for.
  bool IsSystemOpenByID(int32_t id) const;
  bool IsSystemOpenByName(std::string_view name, bool show_tips = false) const;

  // Presents the first feature that is waiting, if there is one. While a feature waits for the level-up ceremony,
  // the others wait for its unlock window to close.
  bool CheckSystemOpen();
  // The unlock window of a feature has closed; the next one that waits comes in the next frame.
  void OnUnlockWindowClosed();
  // The same, in the next frame.
  void CheckOpenDelay();
  void ShowUnlockWindow(Ptr<const row::Open> feature);
  // Shows or enables the controls that were hidden or grey.
  void RecoverUI(const row::Open& feature, bool send_events);

  // The ceremony of a city level has closed: what that level opens no longer waits for one.
  void OnLevelCelebrated(int32_t level) { celebrated_level_ = std::max(celebrated_level_, level); }

  void ShowHarpUnlockTips();
  void OnVidozUnLock() { ShowHarpUnlockTips(); }
  Ref<Node> GetHarpUnlockTips() const { return harp_unlock_tips_; }

  void OnCreated() override;

 private:
  void BuildOpenList(std::span<const int32_t> open_ids);
  void TakeInNewFeatures(std::span<const int32_t> open_ids);
  void Present(const row::Open& feature);
  Coroutine CheckQuestOpenDelay();
  Coroutine CheckSystemOpenWithDelay(Ptr<const row::Open> feature);
  Coroutine CheckSystemOpenWithDelayWithLvUp(Ptr<const row::Open> feature);
  // False if the window is not there.
  bool RegisterUICityLevelUpOnHideEvent(Ptr<const row::Open> feature);
  // Whether the feature came with a level whose ceremony is still to come or showing.
  bool ComesWithLevelUp(const row::Open& feature) const;

  std::map<int32_t, bool> open_list_;
  std::map<std::string, int32_t, std::less<>> open_name_to_id_;
  // Opened by the server, and not presented yet.
  std::set<int32_t> new_list_;
  bool open_list_init_ = false;
  // The highest city level whose ceremony has been seen, or that the city had at login.
  int32_t celebrated_level_ = 0;
  // The feature that waits for the level-up ceremony to close, before its unlock window.
  Ptr<const row::Open> awaits_ceremony_;
  Ref<Node> harp_unlock_tips_;
  // Owns the waiting for windows, so that it ends with the player's session.
  Owned<Object> waits_;
};

}  // namespace game
