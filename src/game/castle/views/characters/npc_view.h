#pragma once

#include <map>
#include <memory>

#include "game/castle/views/characters/character_view.h"
#include "game/ui/tips/uui_tip_npc_mark.h"

namespace game {

class CastleRiskerView;
class QuestCondObserver;
class QuestStatusObserver;

enum class ENpcFunc { Quest = 1, Event = 2, Dialog = 3, Shop = 4 };

using EMarkState = NpcMark::EMarkState;

// Works out the sign of one function of a townsperson.
class NPCWatcher {
 public:
  virtual ~NPCWatcher() = default;
  virtual ENpcFunc eNpcFunc() const = 0;
  // How many things it offers.
  virtual int32_t Num() const = 0;
  // True when something changed.
  virtual bool Tick() = 0;
  void InvokeNpcMarkChanged() { OnNpcMarkChanged(eNpcFunc(), npcMark); }

  NpcMark npcMark;
  std::function<void(ENpcFunc, NpcMark)> OnNpcMarkChanged = [](ENpcFunc, NpcMark) {};
};

// Quests that can be taken, are under way, or wait to be handed in.
class NPCQuestWatcher final : public NPCWatcher {
 public:
  // The observers report to `owner`'s subscriptions.
  NPCQuestWatcher(const Object& owner, std::vector<int32_t> quest_ids);
  ~NPCQuestWatcher() override;
  ENpcFunc eNpcFunc() const override { return ENpcFunc::Quest; }
  int32_t Num() const override { return static_cast<int32_t>(OnWatchQuests().size()); }
  bool Tick() override;
  void UpdateMark();

  // Qualified and not yet succeeded.
  std::vector<int32_t> OnWatchQuests() const;
  // Qualified and not taken.
  std::vector<int32_t> OnWatchNotTakeQuests() const;
  // Any, qualified or not, that has not succeeded.
  std::vector<int32_t> OnWatchNoSuccessQuests() const;

  std::vector<int32_t> questIds;
  std::vector<std::unique_ptr<QuestCondObserver>> questCondObservers;
  std::vector<std::unique_ptr<QuestStatusObserver>> questStatusObservers;

 private:
  bool IsQualified(int32_t quest_id) const;

  bool first_tick_ = true;
};

// Events or dialogs: a waiting sign, once.
class NPCListWatcher : public NPCWatcher {
 public:
  explicit NPCListWatcher(std::vector<int32_t> ids) : ids_(std::move(ids)), changed_(!ids_.empty()) {}
  int32_t Num() const override { return static_cast<int32_t>(ids_.size()); }
  bool Tick() override;
  const std::vector<int32_t>& Ids() const { return ids_; }

 private:
  std::vector<int32_t> ids_;
  bool changed_;
};

class NPCEventWatcher final : public NPCListWatcher {
 public:
  using NPCListWatcher::NPCListWatcher;
  ENpcFunc eNpcFunc() const override { return ENpcFunc::Event; }
};

class NPCDialogWatcher final : public NPCListWatcher {
 public:
  using NPCListWatcher::NPCListWatcher;
  ENpcFunc eNpcFunc() const override { return ENpcFunc::Dialog; }
};

// A townsperson, with the sign of what it offers over its head; or a pet that follows its adventurer.
class NPCView : public CharacterView, public virtual sim::INPCView {
 public:
  void Init(int32_t npc_id) override;
  bool CanShowHP() const override { return false; }
  bool HasEvents() const { return eMarkState != EMarkState::Null || !shopIds.empty(); }
  int32_t EventNum() const;

  // None without a watcher of the kind.
  std::optional<std::vector<int32_t>> OnWatchQuests() const;
  std::optional<std::vector<int32_t>> OnWatchNotTakeQuests() const;
  std::optional<std::vector<int32_t>> OnWatchNoSuccessQuests() const;
  std::optional<std::vector<int32_t>> OnWatchEvents() const;
  std::optional<std::vector<int32_t>> OnWatchDialogs() const;

  void ShowMark(EMarkState mark);
  void ShowMark() { ShowMark(eMarkState); }
  void HideMark() { ShowMark(EMarkState::Null); }
  static bool IsQuestMark(EMarkState mark);

  // The player talks to it: its tree rests meanwhile.
  void OnTap();
  void OnUnTap();

  void OnUpdate() override;

  std::map<ENpcFunc, std::unique_ptr<NPCWatcher>> watchers;
  std::vector<int32_t> eventIds, dialogIds, shopIds;
  Ptr<const row::NpcBase> npcBase;
  bool isPet = false;
  Ref<CastleRiskerView> master;
  EMarkState eMarkState = EMarkState::Null;
  std::map<ENpcFunc, EMarkState> markStates;
  Ref<Node> goWenHao, goTanHao, goQuestionMarkComplete, goQuestionMarkGray;

 private:
  void AddWatcher(const row::NPCFunction& function);
  void OnMarkChanged(ENpcFunc function, NpcMark mark);
  Ref<Node>& Sign(EMarkState mark);
  Ref<Node> CreateSign(EMarkState mark);
  void FaceSignsToCamera();
  void FollowMaster();
  bool StepOntoMesh();
  template <class Watcher>
  const Watcher* Find(ENpcFunc function) const;
};

}  // namespace game
