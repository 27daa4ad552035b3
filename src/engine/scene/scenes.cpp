/*
 * Keeps the loaded scenes as root nodes in one global List, beside the root for nodes kept across
 * scenes and the queue of requests. Load and LoadInBackground only queue a request; AdvanceLoads
 * moves it on a step at a time, and Advance ends in LoadNow, which copies the template and lists
 * the copy. Destruction hooks may call back in here and make more nodes, so the order in which the
 * lists are emptied and filled matters.
 */
#include "engine/scene/scenes.h"

#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/base/text.h"
#include "engine/scene/templates/cloner.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"

namespace engine {
namespace {

// Counted in calls of AdvanceLoads: the third reads the template, and the fourth at the earliest
// activates it. Progress goes 0.2, 0.25, 0.33 and then 0.95.
constexpr int kBackgroundFrames = 3;
constexpr float kProgressWhenRead = 0.95f;

Shared<Template> LoadSceneTemplate(std::string_view name) {
  return Assets::Load<Template>(fmt::format("Scenes/{}", name));
}

template <class Predicate>
Ref<Node> FindActive(Predicate is_wanted) {
  Ref<Node> found;
  for (const Ref<Node>& top : Scenes::TopNodes()) {
    if (top->AnyInTree(Search::kActive, [&](Node& node) { return bool(found = is_wanted(node)); })) break;
  }
  return found;
}

}  // namespace

struct SceneLoad::State {
  std::string name;
  SceneMode mode;
  int frames_left;
  Shared<Template> content;
  bool held = false;
  bool done = false;
};

float SceneLoad::Progress() const {
  if (IsDone()) return 1;
  return state_->content ? kProgressWhenRead : 1 / (2.f + static_cast<float>(state_->frames_left));
}

bool SceneLoad::IsDone() const { return !state_ || state_->done; }

void SceneLoad::HoldActivation(bool hold) {
  if (state_) state_->held = hold;
}

// A scene is an unseen root node that bears its name.
struct Scenes::List {
  ~List() { DestroyAll(); }

  Ref<Node> Named(std::string_view name) const {
    const auto found = std::ranges::find_if(
        loaded, [&](const Ref<Node>& root) { return root && EqualsIgnoringCase(root->Name(), name); });
    return found == loaded.end() ? nullptr : *found;
  }

  std::vector<Ref<Node>> loaded;
  Ref<Node> active;
  Ref<Node> lasting;
  std::vector<std::shared_ptr<SceneLoad::State>> loads;
};

SceneLoad Scenes::Load(std::string name, SceneMode mode) { return Request(std::move(name), mode, 0); }

SceneLoad Scenes::LoadInBackground(std::string name, SceneMode mode) {
  return Request(std::move(name), mode, kBackgroundFrames);
}

SceneLoad Scenes::Request(std::string name, SceneMode mode, int frames) {
  auto& loads = Global<List>().loads;
  for (const auto& earlier : loads) {
    // An earlier load that is due no later than the new one stays, as it takes its place first and
    // is then replaced. So a plain Load drops a background load with 2 frames left, but not one
    // that is read and not held.
    const bool would_come_later = earlier->held || earlier->frames_left > frames;
    if (mode == SceneMode::kReplace && would_come_later) earlier->done = true;
  }
  SceneLoad load;
  load.state_ = loads.emplace_back(new SceneLoad::State{std::move(name), mode, frames});
  return load;
}

void Scenes::AdvanceLoads() {
  auto& loads = Global<List>().loads;
  // The index, and the count taken beforehand, allow for a queue that grows meanwhile; what is
  // added waits for the next call.
  for (size_t i = 0, count = loads.size(); i < count; ++i) Advance(*loads[i]);  // hooks may ask for more
  std::erase_if(loads, [](const auto& load) { return load->done; });
}

void Scenes::Advance(SceneLoad::State& load) {
  if (load.done) return;
  if (load.frames_left > 0) {
    if (--load.frames_left > 0) return;
    load.content = LoadSceneTemplate(load.name);
    load.done = !load.content;
  } else if (!load.held) {
    load.done = true;
    LoadNow(load.name, load.mode);
    load.content = nullptr;
  }
}

bool Scenes::LoadNow(std::string_view name, SceneMode mode) {
  // Read before anything is destroyed, so that a failure leaves the present scenes as they are.
  const Shared<Template> content = LoadSceneTemplate(name);
  if (!content) return false;

  List& list = Global<List>();
  if (mode == SceneMode::kReplace) {
    // Last to go is what the destruction hooks have made, in a scene of its own.
    for (int round = 0; round < 2; ++round) DestroyLoaded();
    Time::MarkSceneLoad();
  }
  Node& root = Cloner::Copy(content->Root());
  root.SetName(std::string(name));
  // Whatever placement the template's root has is dropped, so that the top nodes are placed by
  // their own transforms alone.
  root.SetLocalTransform(Vec3(0), Quat(), Vec3(1));
  list.loaded.emplace_back(root);
  if (mode == SceneMode::kReplace || !list.active) list.active = root;
  // Comes last, since nodes can turn active from here on and should find their scene listed.
  MakeScene(root);
  return true;
}

void Scenes::Unload(std::string_view name) {
  // The emptied reference stays in the list for a while, which is why those who walk the list test
  // each root.
  if (const Ref<Node> root = Global<List>().Named(name)) root->DestroyNow();
}

bool Scenes::IsLoaded(std::string_view name) { return bool(Global<List>().Named(name)); }

bool Scenes::SetActive(std::string_view name) {
  const Ref<Node> root = Global<List>().Named(name);
  if (root) Global<List>().active = root;
  return bool(root);
}

std::vector<Ref<Node>> Scenes::TopNodes() {
  std::vector<Ref<Node>> tops;
  const auto add = [&](const Ref<Node>& root) {
    if (root) tops.insert(tops.end(), root->ChildList().begin(), root->ChildList().end());
  };
  std::ranges::for_each(Global<List>().loaded, add);
  add(Global<List>().lasting);
  return tops;
}

void Scenes::DestroyLoaded() {
  // The list is taken out whole first, so a scene that a hook makes lands in the fresh list and
  // does not disturb this walk.
  for (const Ref<Node>& root : std::exchange(Global<List>().loaded, {})) {
    if (root) root->DestroyNow();
  }
}

void Scenes::DestroyAll() {
  List& list = Global<List>();
  list.loads.clear();
  while (!list.loaded.empty() || list.lasting) {  // destruction hooks may make more
    DestroyLoaded();
    if (const Ref<Node> lasting = std::exchange(list.lasting, nullptr)) lasting->DestroyNow();
  }
}

Node& Scenes::ActiveRoot() {
  List& list = Global<List>();
  // A root in the midst of its destruction is passed over, so a node that a hook makes then goes
  // to another loaded scene, or to a new one without a name.
  const auto is_usable = [](const Ref<Node>& root) { return root && !root->dying_; };
  if (is_usable(list.active)) return *list.active;

  std::erase_if(list.loaded, std::not_fn(is_usable));
  if (list.loaded.empty()) MakeScene(*list.loaded.emplace_back(Node::CreateDetached("")));
  list.active = list.loaded.front();
  return *list.active;
}

Node& Scenes::LastingRoot() {
  Ref<Node>& lasting = Global<List>().lasting;
  if (!lasting) MakeScene(*(lasting = Node::CreateDetached("")));
  return *lasting;
}

void Scenes::MakeScene(Node& root) {
  root.is_scene_ = true;
  root.UpdateActive();
}

Ref<Node> FindNode(std::string_view path) {
  const bool from_top = path.starts_with('/');
  if (from_top) path.remove_prefix(1);
  const size_t slash = path.find('/');
  return FindActive([&](Node& node) -> Ref<Node> {
    // For "/a/b" the node must be named "a" and have no parent, and "b" is sought from it. An
    // inactive hit counts as none, and the search goes on.
    if (node.Name() != path.substr(0, slash) || (from_top && node.Parent())) return {};
    const Ref<Node> found = slash == std::string_view::npos ? Ref(node) : node.Find(path.substr(slash + 1));
    return found && found->IsActive() ? found : nullptr;
  });
}

Ref<Node> FindNodeWithTag(std::string_view tag) {
  return FindActive([&](Node& node) { return node.Tag() == tag ? &node : nullptr; });
}

}  // namespace engine
