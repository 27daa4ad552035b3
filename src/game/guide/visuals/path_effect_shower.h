#pragma once

#include <span>
#include <vector>

#include "engine/scene/node.h"
#include "game/core/prelude.h"

namespace game {

// A trail of glowing points that a character is led along: each goes when the character comes near it, or near a
// later one, and the trail goes when all are reached or the character has gone.
class PathEffectShower : public Component {
 public:
  static constexpr std::string_view kEffect = "Effects/SceneEffect_yinlu";
  // A point counts as reached from this far.
  static constexpr float kReachDistance = 2.0f;

  struct PathPoint {
    Vec3 Point{0};
    Ref<Node> obj;
    bool IsReached = false;
  };

  // On `holder`, replacing the trail it may have; the points' effects are made anew.
  static Ref<PathEffectShower> CreatePath(Node& holder, Ref<Node> watched, std::span<const Vec3> points);
  // Whether there are no points left to reach.
  bool CheckPath() const;

  void OnStart() override;
  void OnUpdate() override;
  void OnDisabled() override;
  void OnDestroyed() override;

  Ref<Node> watchTraget;
  std::vector<PathPoint> paths;

 private:
  void MakeEffects();
  void DestroyEffects();
  bool started_ = false;
};

}  // namespace game
