#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <map>
#include <optional>

#include "engine/scene/coroutine.h"
#include "game/core/singleton.h"
#include "game/data/records.h"
#include "game/net/wire/schema.h"

namespace engine {
class RenderTexture;
}

namespace game {

class CommissionInfoData;
class LevelPointView;
class LevelSimulater;
class UUIWindow;

using CommissionList = std::vector<Shared<CommissionInfoData>>;

// The player's commissions as the server last described them. None is ever removed: the lists filter them.
class CommissionManager : public XSingleton<CommissionManager> {
 public:
  void OnCreated() override;
  // For a login as somebody else.
  void Clear();

  void QueryCommissions(proto::GameEventType event_type, std::function<void()> callback = {});
  // The callback runs only if the server agrees, and `refused` when it says no or never answers.
  void RequestRewardCommission(const Shared<CommissionInfoData>& commission, std::function<void()> callback = {},
                               std::function<void()> refused = {});
  // Claims what a commission that lifts a fog has won; once the server agrees, the fog clears.
  void RequestFogUnlock(const Shared<CommissionInfoData>& commission, std::function<void()> callback = {});
  // Over its area, if that is on screen; otherwise the player is told where.
  void PlayFogDisappearAnim(int64_t commission_id);
  void RequestQuickFinish(const CommissionInfoData& commission);
  // The commission list, asking the server for the latest; the player is told when there is none.
  void OpenCommission();
  // The same, on the page of the commission of that row, if the store has one.
  void OpenCommission(int32_t config_id, proto::CommissionType type);
  // The board of orders, asking the server for the latest.
  void OpenOrderCommission();
  // For diamonds, asking first unless it is free; with a callback, that finishes it instead.
  void QuickFinishCommission(const Shared<CommissionInfoData>& commission,
                             std::function<void(const Shared<CommissionInfoData>&)> callback = {});
  // Ends the wait for the next order, for diamonds, always asking first.
  void QuickRefreshCommission(const Shared<CommissionInfoData>& commission);
  void RequireCleanCommissionRefreshTime(int64_t id);
  void RequireDeleteOrderCommission(int64_t id);

  void UpdateCommissions(const Records<proto::CommissionInfo>& infos, bool is_login);
  void UpdateCommission(const proto::CommissionInfo& info, bool is_login);
  void UpdateMultiRewardCount(int32_t count);
  int32_t MultiRewardCount() const { return multi_reward_count_; }

  // In the order of arrival.
  const tsl::ordered_map<int64_t, Shared<CommissionInfoData>>& CommissionsDic() const { return commissions_; }
  Shared<CommissionInfoData> GetCommissionById(int64_t id) const;
  bool ContainsCommission(int64_t id) const { return commissions_.contains(id); }
  // The one under way, or waiting for its reward, whose team has that adventurer.
  Shared<CommissionInfoData> GetCommissionByRisker(int64_t risker_id) const;
  // The last to arrive for that row.
  Shared<CommissionInfoData> GetCommission(int32_t config_id) const;
  Shared<CommissionInfoData> GetCommission(int32_t config_id, proto::CommissionType type) const;
  bool CheckCommissionCompleted(int32_t config_id, proto::CommissionType type) const;
  bool IsExploreCommission(int32_t config_id) const;
  // The castle's point that offers the stored level commission of that row.
  Ref<LevelPointView> GetLevelPointView(int32_t config_id) const;
  // The key of the name of a battle, level or labour row; empty for any other.
  static std::string GetCommissionName(int32_t config_id);
  bool DoubleRewardEnable() const;
  // Whether a repeated commission still pays double today: the feature is open and not all of the day's multiplied
  // rewards are taken.
  bool HasMultiRewardLeft() const;

  CommissionList Commissions() const;
  // Those of a page of the list, or of every page for -1.
  CommissionList GetCommissionsByType(int32_t page) const;
  CommissionList GetCanRiskCommissions() const;
  CommissionList GetCanRecieveCommission() const;
  CommissionList GetDoingRiskCommissions() const;
  CommissionList GetDoingCityCommissions() const;
  CommissionList GetAllBattleCommissions() const;
  CommissionList GetNotFinishedLevelCommissions() const;
  CommissionList GetCanCityCommissions() const;
  CommissionList GetOfflineCommissions() const;
  CommissionList GetAllDoingCommissions() const;
  CommissionList GetAllRewardCommissions() const;
  // The orders on the board; each is given a slot.
  CommissionList GetOrderComissions() const;
  int32_t GetCanRecieveCommissionCount() const;
  int32_t CompletedCommissionCount() const { return std::ssize(GetAllRewardCommissions()); }
  int32_t CompleteFightCommissionCount() const;

  // The marks of new commissions are kept on this machine.
  void LoadPersistCommission();
  void PersistCommission();

  // The staging of running commissions in the scene, once its gate has filled it. At login, also of those that wait
  // for their reward.
  void UpdateCommissionAITree();
  void UpdateCommissionAITree(const Shared<CommissionInfoData>& commission, bool is_login);
  // None unless the commission is in the scene that is loaded. A second call restarts the same stager.
  Ref<LevelSimulater> StartSimulater(std::span<const int64_t> risker_ids, const Shared<CommissionInfoData>& commission);
  void StopSimlater(const Shared<CommissionInfoData>& commission);
  void DestroySimulator(const Shared<CommissionInfoData>& commission);
  // Of the level commissions under way; when the castle is left.
  void DestroyAllSimulator();
  // The stager of that commission, which alone then draws into `LevelRender`.
  Ref<LevelSimulater> GetSimulater(const CommissionInfoData& commission);
  const Shared<RenderTexture>& LevelRender();
  void CheckDispearMonster(const Shared<CommissionInfoData>& commission);

  // What a window last chose.
  Shared<CommissionInfoData> LastSelectedCommission;
  // None until the login's query is answered.
  std::optional<proto::NewCommissionData> newRiskCommission, newCityCommission;
  Signal<> RewardCommissionEvent, DeleteOrderCommissionEvent, CleanCommissionRefreshTimeEvent;

 private:
  CommissionList Select(const std::function<bool(const CommissionInfoData&)>& test) const;
  void AnnounceNew(const CommissionInfoData& commission);
  void QueryForList(Ref<UUIWindow> list);
  // The box shows the seconds to `until`; its button pays if the player can.
  static void AskForDiamonds(int32_t price, int64_t until, std::function<void()> proceed);
  Coroutine CheckCommissionFinish();
  void CheckClocks(CommissionInfoData& commission);

  Ref<LevelSimulater> FindSimulater(int64_t commission_id) const;

  tsl::ordered_map<int64_t, Shared<CommissionInfoData>> commissions_;
  std::vector<Ref<LevelSimulater>> simulaters_;
  int32_t index_ = 0;
  Shared<RenderTexture> level_render_;
  std::map<int32_t, int64_t> last_id_of_row_;
  int32_t multi_reward_count_ = 0;
};

}  // namespace game
