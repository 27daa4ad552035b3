#pragma once

#include "game/castle/views/visable_element_view.h"
#include "game/net/wire/schema.h"

namespace engine {
class Animator;
class BoxCollider;
}  // namespace engine

namespace game {

class ExploreBoxController;

// The marker of one point of a map that is there to be explored.
class ExplorePointView : public VisableElementView {
 public:
  // Finds the marker's parts; no ring shows until the point is chosen.
  void OnCreated() override;
  // Shows the button of a boss point or of an ordinary one.
  void Init(bool is_boss);
  void OnTap();
  bool IsBoss() const { return is_boss_; }
  // The flag while the point waits or has failed, the swords while its commission runs (a boss's own), the chest
  // while its reward waits, and nothing once it is done.
  void UpdateState(proto::CommissionStatusType status);
  // The ring of a chosen point: red on a boss point, blue on any other.
  void OnChoose();
  void UnChoose();
  // Follows the store: shows the parts of the status of the point's commission when it has changed.
  void UpdateInnerState();
  // The flag's appearance plays.
  void PlayBornAnim();

  int32_t pointId = 0;
  Ref<Animator> flagAnim;
  Ref<BoxCollider> Box;
  Ref<Node> root, flag, sword, bossSword, box, red, blue, yellow;

 private:
  bool is_boss_ = false;
  proto::CommissionStatusType state_ = proto::CST_None;
};

// A reward box that stands at a point whose fog has lifted.
class ExploreBoxView : public VisableElementView {
 public:
  void OnCreated() override;
  // The lid opens.
  void OnTap();

  // The box model's.
  Ref<Animator> anim;
  Ref<ExploreBoxController> controller;
  int32_t pointId = 0;
  Ref<BoxCollider> Box;
};

// A building that an exploration has put on the map.
class ExploreBuildingView : public VisableElementView {
 public:
  int32_t pointId = 0;
};

}  // namespace game
