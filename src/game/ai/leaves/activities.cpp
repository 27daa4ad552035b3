// An adventurer's daily life. The view does the work, and asks the server where that is needed.
#include "game/ai/data/action_nodes.h"
#include "game/ai/leaves/leaf.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/recruit_rows.h"

namespace game::ai {
namespace {

// The cast comes before the division, so 25 gives 0.25; dividing the integers would give 0 for
// everything from 0 to 99. Nothing is clamped here.
float FractionOfPath(int32_t hundredths) { return static_cast<float>(hundredths) / 100; }

// A leaf of adventurers that makes one request and waits for the answer.
class RequestLeaf : public Leaf {
 protected:
  // None if it cannot be made.
  virtual std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) = 0;
  // Turns the server's answer into the leaf's result. It is reached only when a request was made
  // and has ended; a request that could not be made fails the leaf without passing here.
  virtual RunStatus ResultOf(bool success) { return SuccessIf(success); }

 private:
  // Asks once, in the first step, and afterwards only polls that same request. The code counts on
  // not being resumed after a result: past `co_yield Failure` the next line would read an empty
  // request.
  NodeRun Run() final {
    // A character that is no adventurer has no view, so `Ask` may take its reference for granted.
    const auto request = RiskerView() ? Ask(*RiskerView()) : std::nullopt;
    if (!request) co_yield Failure;
    while (request->IsRequesting()) {
      Note("async.IsRequesting ", true);
      co_yield Running;
    }
    Note("request:", request->Success());
    co_yield ResultOf(request->Success());
  }
};

template <class T>
using RequestAction = ActionComposite<T, RequestLeaf>;

class ActionEnterSceneMap : public RequestAction<TreeNodeEnterSceneMap> {
  std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) override {
    return risker.EnterSceneMap(Node()->mapid);
  }
};
// Nothing else names the class: at startup this files a factory for it under the type name of its
// `Data`, here TreeNodeEnterSceneMap.
REGISTER_LEAF(ActionEnterSceneMap);

class ActionGetFeeling : public RequestAction<TreeNodeGetFeeling> {
  std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) override {
    return risker.ChangeFeeling(Node()->FeelingID);
  }
};
REGISTER_LEAF(ActionGetFeeling);

class ActionPlayMovePath : public RequestAction<TreeNodePlayMovePath> {
  std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) override {
    // Start and end are stored in hundredths of the path: 0 and 50 send the character over its
    // first half, as 0 and 0.5.
    const float start = FractionOfPath(Node()->starttickOf100.Value());
    const float end = FractionOfPath(Node()->endtickOf100.Value());
    return risker.PlayMovePath(Node()->pathType, Node()->back, Node()->reversed, start, end,
                               Node()->timeSpeed.InSeconds());
  }
};
REGISTER_LEAF(ActionPlayMovePath);

class ActionRiskerEatFood : public RequestAction<TreeNodeRiskerEatFood> {
  std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) override {
    // The building has to be on the tree before this leaf runs; without one no request goes out
    // and the leaf fails.
    const auto building = Tree().TryToGetTargetBuilding();
    if (!building) {
      Note("get building info error", "");
      return std::nullopt;
    }
    // The walk there is long, and the house may have gone back under the builders' hands meanwhile: one that is being
    // built serves no meal.
    const auto record = building->ElementView()->GetBuildingInfo();
    if (!record || record->status() == proto::CREATE) {
      Note("building is not finished", building->BuildID());
      return std::nullopt;
    }
    return risker.EatFood(building->BuildID());
  }
};
REGISTER_LEAF(ActionRiskerEatFood);

class ActionRepaireEquip : public RequestAction<TreeNodeRepaireEquip> {
  std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) override {
    const std::optional<int32_t> part = Tree().TryToGetInt(AITreeRoot::EQUIP_TARGET);
    const auto building = Tree().TryToGetTargetBuilding();
    const auto record = building ? building->ElementView()->GetBuildingInfo() : nullptr;
    // A negative part is what ActionFindEquipByDurability leaves behind when no piece matched. An
    // empty record covers both a missing building and one without information.
    if (!part || *part < 0 || !record) return std::nullopt;
    return risker.RepaireEquip(*part, record->id());
  }
};
REGISTER_LEAF(ActionRepaireEquip);

// Succeeds even if the event is refused.
class ActionRiskerTalk : public RequestAction<TreeNodeRiskerTalk> {
  std::optional<sim::RequestAsync> Ask(sim::IRiskerView& risker) override {
    const int32_t id = Node()->ID.Value();
    // The row is looked up before the server is asked. An id without a row ends in Failure, since
    // `ResultOf` is not consulted when there is no request.
    if (FindRow<row::RiskerEvent>(id)) return risker.TalkWithPlayer(id);
    Note("Error", "no found config by id");
    return std::nullopt;
  }

  RunStatus ResultOf(bool) override { return Success; }
};
REGISTER_LEAF(ActionRiskerTalk);

class ActionMoveOutBuilding : public ActionComposite<TreeNodeMoveOutBuilding> {
  NodeRun Run() override {
    if (!RiskerView()) co_yield Failure;
    const sim::RequestAsync leaving = RiskerView()->MoveOutBuilding();
    while (leaving.IsRequesting()) co_yield Running;
    Note("result", leaving.Success());
    // Lets one more step pass between the server's answer and the reading of the position below.
    co_yield Running;
    if (leaving.Success()) View().SetPosition(View().Position());  // puts it back on walkable ground
    co_yield SuccessIf(leaving.Success());
  }
};
REGISTER_LEAF(ActionMoveOutBuilding);

// Keeps other adventurers off a line for as long as it exists.
class ReservedLine {
 public:
  // Needs a line that is there, as it is locked without a check. The lock goes through the member
  // because the parameter has been moved from by then.
  explicit ReservedLine(Ref<sim::IPointLinePlay> line) : line_(std::move(line)) { line_->Lock(); }
  // A copy would unlock the same line a second time, while the first holder still counts on it.
  ReservedLine(const ReservedLine&) = delete;
  ReservedLine& operator=(const ReservedLine&) = delete;
  // The Ref may have become empty since the lock, when the line itself is gone; then there is
  // nothing left to unlock.
  ~ReservedLine() {
    if (line_) line_->UnLock();
  }

 private:
  Ref<sim::IPointLinePlay> line_;
};

// Walks a line inside a building from stop to stop.
class ActionPlayLine : public ActionComposite<TreeNodePlayLine> {
  NodeRun Run() override {
    if (!RiskerView()) co_yield Failure;
    const Ref<sim::IPointLinePlay> line = RiskerView()->GetLineByType(Node()->pathType);
    if (!line) co_yield Fail("no found line!check all line is busy yet?");
    // A local of the run, so the line stays locked across all the steps and is released when the
    // run's frame is destroyed, even if the walk is cut short.
    const ReservedLine reservation(line);

    for (const sim::PLinePoint& point : line->GetPoints()) {
      // Many steps may have passed at the previous stop, so the line is checked again before it is
      // dereferenced.
      if (!line) co_yield Failure;
      // Only the end of the walk is awaited. Its success is not asked for, so the stop takes place
      // either way.
      const sim::RequestAsync walk =
          RiskerView()->PlayMovePath(Node()->pathType, *line, false, false, FractionOfPath(point.moveStartTicks),
                                     FractionOfPath(point.moveEndTicks), point.moveDurationTime);
      co_yield Running;
      while (walk.IsRequesting()) co_yield Running;

      View().SetRotation(point.stopRotation);
      // Counted from the end of the walk, not from its start. Arriving at 10 with a wait of 3, the
      // character goes on after 13, or later if the effect is still playing.
      const float end = Now() + point.waitTime;
      Releaser() = point.skillKey.empty() ? nullptr : PlayEffect(point.skillKey);
      while (IsPlaying(Releaser()) || end > Now()) co_yield Running;
    }
    co_yield Success;
  }

  // The guard limits this to interruptions. The effect would otherwise play on after the character
  // has left the line.
  void OnStop() override {
    if (IsRunning()) CompleteAndDrop(Releaser());
  }

 public:
  // The effect of the stop under way.
  using State = Ref<sim::MagicReleaser>;

 private:
  // Kept by the tree and not in a field, because all trees share the leaf and would overwrite each
  // other's effect. It cannot be a local of `Run` either, as `OnStop` has to reach it.
  State& Releaser() const { return Kept<State>(); }
};
REGISTER_LEAF(ActionPlayLine);

class ActionRiskerGreet : public InstantAction<TreeNodeRiskerGreet> {
  static constexpr float kGreetingSeconds = 2.5f;

  RunStatus Decide() override {
    if (!RiskerView()) return Failure;
    const auto target = Tree().TryToGetTarget();
    if (!target) return FailAt("find no greet target", Owner());
    // Empty for a target that is no adventurer, so only adventurers are greeted. All checks come
    // before the words and the motion, and a failing greeting therefore shows nothing.
    const Ptr<const proto::RiskerInfo> greeted = RecordOf(target.get());
    if (!greeted) return Failure;

    if (!Node()->words.empty()) View().SayWords(Node()->words, kGreetingSeconds);
    if (!Node()->montionKey.empty()) Owner().PlayMotion(Node()->montionKey, sim::LayerType::Body);
    RiskerView()->Greet(greeted->risker_id());
    return Success;
  }
};
REGISTER_LEAF(ActionRiskerGreet);

class ActionRecordFunLog : public InstantAction<TreeNodeActionRecordFunLog> {
  RunStatus Decide() override {
    const Ref<sim::ISceneView> place = TargetPlace();
    if (!place) return FailAt("build", "no found");
    if (!RiskerView()) return FailAt("risker", "no found");
    // The view answers at once with a bool, so this leaf needs no request to wait for.
    return SuccessIf(RiskerView()->RecordFunLog(place->BuildID(), Node()->recentInfoId));
  }
};
REGISTER_LEAF(ActionRecordFunLog);

class ActionSetRiskerState : public InstantAction<TreeNodeSetRiskerState> {
  RunStatus Decide() override {
    if (!RiskerView()) return Failure;
    // Every type other than CLEAR sets the node's id as the state.
    if (Node()->type == Data::SetType::CLEAR) {
      RiskerView()->ClearState();
    } else {
      RiskerView()->SetState(Node()->id);
    }
    return Success;
  }
};
REGISTER_LEAF(ActionSetRiskerState);

}  // namespace
}  // namespace game::ai
