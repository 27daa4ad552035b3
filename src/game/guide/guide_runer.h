#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "game/core/prelude.h"
#include "game/guide/guide_event_type.h"
#include "game/guide/run/guide_run_state.h"

namespace game::guide {

class GuideRunGroup;
struct GuideGroup;
struct GuildEventContainer;

// Runs the tutorial: starts the groups of the script on the game's events, and keeps the records of those that are
// done. The root holds the one runner: `UAppliaction::S().Runner().FireEvent(TGuideEventType::OpenBuilding, {id})`.
class GuideRuner : public Object {
 public:
  // Records up to this one form the main line, where each implies all lower ones. Higher ones stand alone.
  static constexpr int32_t kLastMainLineRecord = 2999;

  explicit GuideRuner(Shared<const GuildEventContainer> script);

  // Loads the records from the server, once a login. Until they have come, events are ignored.
  void InitRecord();
  // Forgets the player: stops all groups and drops the records.
  void Reset();
  void Tick();

  // Without parameters, every trigger of the type matches. One of the wrong type throws.
  void FireEvent(TGuideEventType type, const GuideParams& pars = {});
  // None if the group is running already, is done, or has an action that nothing handles.
  Shared<GuideRunGroup> TryToActiveGroup(const Shared<const GuideGroup>& group, bool ignore_need_record = false);
  // They leave the running list at the next tick.
  void StopByRecordId(int32_t record_id);

  const GuildEventContainer& Container() const { return *container_; }
  const std::vector<Shared<GuideRunGroup>>& RunGroup() const { return run_group_; }
  bool IsGuideRunning() const { return !run_group_.empty(); }
  bool StartedRecord(int32_t record) const;
  bool IsGuideStep(int32_t step_id) const { return StartedRecord(step_id); }
  // Whether the lesson on visits is running in another player's city.
  bool IsInVter() const;
  std::optional<GuideRunState> GetRunStateOfGroup(std::string_view guid) const;
  std::optional<GuideRunState> GetRunStateOfStap(std::string_view guid) const;
  std::optional<GuideRunState> GetRunStateOfAction(std::string_view guid) const;

  // Whether the player has no record at all.
  bool FirstGuideStep() const;
  // For such a player, every record counts as complete.
  bool IsCompleteRecord(int32_t record) const;
  static bool IsCompleteRecordContain(int32_t record);
  // False if it was there already.
  static bool AddRecord(int32_t record_id);
  // Completes a record and those that it implies, and tells the server.
  void Completed(int32_t id);
  // Completes only the records that this one implies.
  void CompleteOldRecordID(int32_t id);
  // Only tells the server. A refusal is logged; after a reset the reply is dropped.
  void SendRecord(int32_t id, std::function<void(bool is_accepted)> on_reply = {});

  // For developers.
  void ComppleteAll();
  // No group can start any more.
  void Disable();

 private:
  void FirstInit(const std::vector<int32_t>& guide_ids);
  Shared<GuideRunGroup> GroupAfter(const Shared<GuideRunGroup>& group) const;

  Shared<const GuildEventContainer> container_;
  std::vector<Shared<GuideRunGroup>> run_group_;
  bool is_init_ = false;
  // Ends at a reset, so that a late reply about one player does not reach the next.
  Shared<Object> login_ = MakeShared<Object>();
};

}  // namespace game::guide
