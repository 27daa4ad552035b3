/*
 * Ties a leaf, which many trees share, to one tree for the length of a single call, and finds
 * views, records and effects for the leaves. Execute, Resume and Stop each set `tree_` through a
 * Binding, so `Tree`, `Owner` and `Now` can be used only within these calls. The lookups return
 * none for what is missing and leave the decision to the leaf.
 */
#include "game/ai/leaves/leaf.h"

namespace game::ai {

// AITreeRoot is the one kind of tree.
class Leaf::Binding {
 public:
  Binding(Leaf& leaf, ITreeRoot& context)
      : leaf_(leaf), before_(std::exchange(leaf.tree_, &static_cast<AITreeRoot&>(context))) {}
  Binding(const Binding&) = delete;
  Binding& operator=(const Binding&) = delete;
  ~Binding() { leaf_.tree_ = before_; }

 private:
  Leaf& leaf_;
  Ptr<AITreeRoot> before_;
};

NodeRun Leaf::Execute(ITreeRoot& context) {
  const Binding binding(*this, context);
  return Run();
}

bool Leaf::Resume(ITreeRoot& context, NodeRun& run) {
  const Binding binding(*this, context);
  return run.Next();
}

// A leaf that has never started in the tree has nothing to undo there.
void Leaf::Stop(ITreeRoot& context) {
  if (MarksIn(context).started) {
    const Binding binding(*this, context);
    // `OnStop` may use `Owner()`, which needs a character. The base's Stop below runs in either
    // case.
    if (tree_->HasCharacter()) OnStop();
  }
  Composite::Stop(context);
}

Ptr<sim::IRiskerView> Leaf::RiskerViewOf(Ptr<sim::Character> character) {
  // The cast gives null for a null character as well as for one of another kind.
  const auto* risker = dynamic_cast<sim::CastleRisker*>(character.get());
  return risker ? risker->View().get() : nullptr;
}

Ptr<const proto::RiskerInfo> Leaf::RecordOf(Ptr<sim::Character> character) {
  const Ptr<sim::IRiskerView> view = RiskerViewOf(character);
  return view ? view->GetInfo() : nullptr;
}

Ref<sim::ISceneView> Leaf::TargetPlace() const {
  const auto target = Tree().TryToGetTargetSceneView();
  return target ? target->view : nullptr;
}

Ref<sim::MagicReleaser> Leaf::PlayEffect(std::string_view magic_key) const {
  const auto magic = Perception().View()->GetMagicByKey(magic_key);
  if (!magic) return nullptr;
  return Perception().CreateReleaser(magic, Owner(), Owner(), {.type = sim::ReleaserType::EffectView}).get();
}

bool Leaf::IsPlaying(const Ref<sim::MagicReleaser>& releaser) {
  return sim::IsEnabled(releaser) && !releaser->IsCompleted();
}

bool Leaf::IsStarting(const Ref<sim::MagicReleaser>& releaser) {
  return sim::IsEnabled(releaser) && !releaser->IsLayoutStartFinish();
}

void Leaf::CompleteAndDrop(Ref<sim::MagicReleaser>& releaser) {
  // Emptied first, so a repeated stop finds nothing to complete.
  if (const auto held = std::exchange(releaser, nullptr)) held->ToCompleted();
}

NodeRun InstantLeaf::Run() { co_yield Decide(); }

}  // namespace game::ai
