#pragma once

#include "engine/navigation/navigation.h"

struct dtCrowdAgent;

namespace engine {

// Walks the navigation mesh and steers round other agents. It joins the mesh at its node's place when first needed,
// and has a position of its own from then on.
class NavAgent : public Component {
 public:
  bool IsOnMesh();

  // Walks there, or as near as it can get. A target off the mesh is logged, and changes nothing.
  bool SetDestination(Vec3 target);
  // The same for the end of a path.
  bool SetPath(const NavPath& path);
  void ResetPath();
  // The end of its path; none once it has arrived.
  const std::optional<Vec3>& Destination() const { return destination_; }
  // True from the call that gives it a target until it arrives, unless it is stopped.
  bool IsMoving() const { return destination_ && !is_stopped; }
  Vec3 Velocity() const;

  // Its own position, with the base offset.
  Vec3 NextPosition();
  // Puts it at the nearest point of the mesh, from where it goes on to its destination. The node stays.
  void SetNextPosition(Vec3 position);
  // Puts it and its node there, and drops its path. False, with only the node moved, if the mesh is not near.
  bool Warp(Vec3 position);
  // As far as the mesh allows, sliding along its edges.
  void Move(Vec3 offset);

  void OnEnabled() override;
  void OnDisabled() override;

  float speed = 3.5f;
  float acceleration = 20;
  float radius = 0.4f;
  float height = 1.8f;
  // How high its node is above the mesh.
  float base_offset = 0;
  float stopping_distance = 0;
  // From 0, with which it walks straight through others, to 4.
  int avoidance = 2;
  // Waits, keeping its path.
  bool is_stopped = false;
  // The node follows the agent, and the agent follows when something else moves the node.
  bool updates_position = true;
  // The node turns to where it is going.
  bool updates_rotation = true;
  FIELDS(speed, acceleration, radius, height, base_offset, stopping_distance, avoidance, is_stopped, updates_position,
         updates_rotation)

 private:
  friend class NavWorld;

  void BeforeCrowdStep();
  void AfterCrowdStep(float seconds);
  // After the mesh has changed under it.
  void Rejoin();

  bool Prepare();
  // Goes on to its target from there, or leaves the mesh if that is out of reach.
  void Resettle(Vec3 position, float reach);
  bool PlaceAt(Vec3 position, float reach);
  void Leave();
  bool Plan(Vec3 target, float reach);
  // Goes over the mesh towards there, keeping its path; says whether it got there.
  bool SlideTo(Vec3 goal);
  // Whether the path begins where it stands, on a mesh that has not changed under it since.
  bool StartsHere(const NavPath& path) const;
  void Follow(const NavPath& path);
  void WriteSettings();
  void MoveNode();
  void TurnNode(float seconds);

  dtCrowdAgent* body_ = nullptr;  // none while it is off the mesh
  Vec3 on_mesh_;
  std::optional<Vec3> target_;  // as it was asked for
  std::optional<Vec3> destination_;
  Vec3 node_position_;
};

}  // namespace engine
