#pragma once

#include "engine/animation/animator.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/component_type.h"
#include "engine/scene/coroutine.h"

namespace test {

// A figure of the village, who walks from stop to stop and rests at each.
class Stroller : public engine::Component {
 public:
  void OnStart() override { StartCoroutine(*this, Stroll()); }

  std::vector<engine::Vec3> stops;
  float rest = 1.5f;
  FIELDS(stops, rest)

 private:
  engine::Coroutine Stroll() {
    const auto agent = GetNode().Get<engine::NavAgent>();
    const auto animator = GetNode().GetInTree<engine::Animator>();
    for (size_t stop = 0; !stops.empty(); ++stop) {
      agent->SetDestination(stops[stop % stops.size()]);
      animator->SetBool("Walking", true);
      co_await engine::Until([&] { return !agent->IsMoving(); });
      animator->SetBool("Walking", false);
      co_await engine::Seconds(rest);
    }
  }
};

}  // namespace test
