// The cat car: one adventurer calls it for a fallen one, whose own tree then rides home and goes to bed.
#include "game/ai/data/action_nodes.h"
#include "game/ai/data/control_nodes.h"
#include "game/ai/leaves/walking_leaf.h"
#include "game/config/tables/rows/constant_rows.h"

namespace game::ai {
namespace {

// The key of the mark on a character for whom the car is on its way.
constexpr std::string_view CAT_CAR_STATE = "_CAR_STATE_";
constexpr std::string_view kCarIsCalled = "OK";

// Holds action locks for as long as it exists. As a local of a run it takes and releases them exactly once, however
// often the node is started and stopped, and also when the tree is dropped.
class HeldLocks {
 public:
  HeldLocks(sim::Character& character, std::span<const proto::ActionLockType> types)
      : character_(character), types_(types) {
    for (const proto::ActionLockType type : types_) character.Lock.Lock(type);
  }
  HeldLocks(const HeldLocks&) = delete;
  HeldLocks& operator=(const HeldLocks&) = delete;
  ~HeldLocks() {
    if (!character_) return;
    for (const proto::ActionLockType type : types_) character_->Lock.Unlock(type);
  }

 private:
  Ref<sim::Character> character_;
  std::span<const proto::ActionLockType> types_;
};

Shared<TreeNode> MakeRescueTree() {
  constexpr int32_t kFunNeededAfterRescue = 20;
  const auto show_state = TreeNode::CreateInstance<TreeNodeSetRiskerState>();
  show_state->id = "Risker_State_xuruohuifu";

  const auto need_fun = TreeNode::CreateInstance<TreeNodeSetIntKey>();
  need_fun->key = "KEY_NEED_FUN";
  need_fun->modeType = SetModeType::Rest;
  need_fun->saveType = SaveModeType::Global;
  need_fun->value = kFunNeededAfterRescue;

  const auto rest = TreeNode::CreateInstance<TreeNodeChangeAiTree>();
  rest->type = TreeNodeChangeAiTree::TreeType::Empty;

  const auto rescue = TreeNode::CreateInstance<TreeNodeSequence>();
  rescue->childs = {show_state, need_fun, TreeNode::CreateInstance<TreeNodeCatCarGoHome>(), rest};
  return rescue;
}

class ActionCall : public ActionComposite<TreeNodeCall> {
  // They cover the time until the rescue tree has taken its own.
  static constexpr std::array kLocks = {proto::ALT_NO_CHANGE_AI, proto::ALT_NOTTarget};
  static constexpr float kLockSeconds = 0.5f;

  NodeRun Run() override {
    const Ref<sim::Character> target = Tree().TryToGetTarget(false).get();
    if (!target || !target->Dead() || IsCarCalledFor(*target)) co_yield Failure;
    if (!Perception().ChangeAiTree(*target, MakeRescueTree(), "CatCarGoHome")) co_yield Failure;

    const HeldLocks locks(*target, kLocks);
    target->SetItem(CAT_CAR_STATE, std::string(kCarIsCalled));
    for (const float end = Now() + kLockSeconds; end > Now();) co_yield Running;
    co_yield Success;
  }

  static bool IsCarCalledFor(const sim::Character& character) {
    const auto* mark = std::any_cast<std::string>(&character.Item(CAT_CAR_STATE));
    return mark && *mark == kCarIsCalled;
  }
};
REGISTER_LEAF(ActionCall);

class ActionCatCarGoHome : public WalkingAction<TreeNodeCatCarGoHome> {
  static constexpr std::array kLocks = {proto::ALT_NO_CHANGE_AI, proto::ALT_NOTTarget, proto::ALT_PHYSICS_IMMUNE,
                                        proto::ALT_MAGIC_IMMUNE, proto::ALT_FIXED_IMMUNE};
  static constexpr float kCarSpeed = 4.5f;
  static constexpr float kBuffSeconds = 10'000;  // longer than any ride
  static constexpr float kBuffIntervalSeconds = 1000;

  NodeRun Run() override {
    if (!RiskerView()) co_yield Failure;
    const HeldLocks locks(Owner(), kLocks);
    co_yield Running;

    Owner().SetHP(1);
    while (Owner().Lock.IsLock(proto::ALT_NOANI_TRIGGER)) co_yield Running;
    if (!Record()) co_yield Failure;
    Releaser() = SummonCar().get();
    while (IsStarting(Releaser())) co_yield Running;

    NodeRun ride = RideHome();
    while (GoesOn(ride)) co_yield Running;
    if (ride.Current() == Failure) co_yield Failure;
    CompleteAndDrop(Releaser());

    const sim::RequestAsync sleeping = RiskerView()->Sleep();
    while (sleeping.IsRequesting()) co_yield Running;
    View().SetVisable(false);
    co_yield Success;
  }

  NodeRun RideHome() {
    const Ref<sim::IBuildingView> home = FindHome();
    if (!home) co_yield Failure;
    View().SetSpeed(kCarSpeed);
    NodeRun walk = WalkToEntrance(home);
    while (GoesOn(walk)) co_yield Running;
    if (walk.Current() == Failure) co_yield Failure;

    const sim::RequestAsync entering = RiskerView()->EnterBuilding(home->BuildID());
    while (entering.IsRequesting()) co_yield Running;
    co_yield entering.Success() ? Success : Fail("success=false");
  }

  Shared<sim::MagicReleaser> SummonCar() const {
    const auto constants = StateView().ConstValues();
    const bool is_male = Record()->risker_sex() == proto::ST_Male;
    return Perception().CreateReleaser(
        is_male ? constants->RISKER_CAT_CAR_SKILL_MALE : constants->RISKER_CAT_CAR_SKILL_FEMALE, Owner(), Owner(),
        {.type = sim::ReleaserType::Buff, .trigger_duration = kBuffSeconds, .trigger_interval = kBuffIntervalSeconds});
  }

  void OnStop() override {
    if (RiskerView()) Owner().SetItem(CAT_CAR_STATE, {});
    CompleteAndDrop(Releaser());
  }

 public:
  // The car.
  using State = Ref<sim::MagicReleaser>;

 private:
  State& Releaser() const { return Kept<State>(); }
};
REGISTER_LEAF(ActionCatCarGoHome);

}  // namespace
}  // namespace game::ai
