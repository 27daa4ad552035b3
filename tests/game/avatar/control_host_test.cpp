/*
 * Checks that a control host draws nothing until its debug flag is set, then outlines its collider
 * with one red line.
 */
#include "game/avatar/face/bone/control_host.h"

#include "avatar_fixture.h"
#include "engine/physics/collider.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/scenes.h"

namespace test {
namespace {

using namespace game;

std::vector<Ref<LineRenderer>> DrawnLines() { return FindComponents<LineRenderer>(); }

TEST_F(AvatarTest, AControlHostOutlinesItsBoxInRedOnlyWhileAsked) {
  const Ref<Node> handle = Node::Create("Cheek");
  handle->SetPosition({1, 2, 3});
  handle->Add<BoxCollider>()->size = Vec3(2);
  const Ref<ControlHost> host = handle->Add<ControlHost>();
  host->OnUpdate();
  EXPECT_TRUE(DrawnLines().empty());

  host->DebugBound = true;
  host->OnUpdate();
  const std::vector<Ref<LineRenderer>> lines = DrawnLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]->tint, (Color{1, 0, 0, 1}));
  // The points are in world space. A box of size 2 reaches 1 from its centre (1, 2, 3), so its
  // opposite corners are (0, 1, 2) and (2, 3, 4).
  EXPECT_THAT(lines[0]->points, testing::Contains(Vec3(0, 1, 2)));
  EXPECT_THAT(lines[0]->points, testing::Contains(Vec3(2, 3, 4)));
}

}  // namespace
}  // namespace test
