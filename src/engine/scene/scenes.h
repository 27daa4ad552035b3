#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/signal.h"
#include "engine/scene/node.h"

namespace engine {

enum class SceneMode { kReplace, kAdd };

// A scene on its way. Can be awaited.
class SceneLoad {
 public:
  // From 0 to 1; above 0.9 once only the activation is left.
  float Progress() const;
  // Also when the scene could not be loaded, or a later replacing load has overtaken it.
  bool IsDone() const;
  // While it is held, the loaded scene waits before it takes its place.
  void HoldActivation(bool hold);

 private:
  friend class Scenes;
  struct State;
  std::shared_ptr<State> state_;
};

// The loaded scenes. The scene "X" is the template "Scenes/X", whose root's children become the top nodes.
// One that cannot be loaded is logged, and changes nothing.
class Scenes {
 public:
  // At the end of this frame.
  static SceneLoad Load(std::string name, SceneMode mode = SceneMode::kReplace);
  // Over the next frames.
  static SceneLoad LoadInBackground(std::string name, SceneMode mode = SceneMode::kReplace);
  static bool LoadNow(std::string_view name, SceneMode mode = SceneMode::kReplace);
  static void Unload(std::string_view name);
  static bool IsLoaded(std::string_view name);

  // The active scene gets the nodes that are made without a parent.
  static bool SetActive(std::string_view name);

  // Of all scenes, and those kept across scenes.
  static std::vector<Ref<Node>> TopNodes();

  // For the frame loop.
  static void AdvanceLoads();
  static void DestroyAll();

 private:
  friend class Node;
  struct List;

  static Node& ActiveRoot();
  static Node& LastingRoot();
  static void MakeScene(Node& root);
  static void DestroyLoaded();
  static SceneLoad Request(std::string name, SceneMode mode, int frames);
  static void Advance(SceneLoad::State& load);
};

// An active node of that name, at any depth; or with "a/b" a child of one; or with "/a" a top node.
Ref<Node> FindNode(std::string_view path);
Ref<Node> FindNodeWithTag(std::string_view tag);

template <class T>
Ref<T> FindComponent(Search search = Search::kActive) {
  for (const Ref<Node>& top : Scenes::TopNodes()) {
    if (Ref<T> found = top->GetInTree<T>(search)) return found;
  }
  return {};
}

template <class T>
std::vector<Ref<T>> FindComponents(Search search = Search::kActive) {
  std::vector<Ref<T>> found;
  for (const Ref<Node>& top : Scenes::TopNodes()) {
    for (Ref<T>& each : top->GetAllInTree<T>(search)) found.push_back(std::move(each));
  }
  return found;
}

}  // namespace engine
