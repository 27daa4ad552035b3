/*
 * Renders skinned figures, alone and merged, and checks them by pixels, by draw calls and by the
 * data of the merged mesh. The fixture sets up a flat view and a light, places figures whose
 * animators stand still, and poses them at a chosen time, so that two captures can be compared to
 * the pixel. Merge gathers parts into one renderer that goes on following the bones of those
 * parts. The parts are therefore disabled rather than destroyed: left enabled they would be drawn
 * beside the whole, and without their nodes the whole would have nothing to move it.
 */
#include "engine/animation/animator.h"
#include "engine/base/global.h"
#include "engine/render/camera/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/skinned_mesh_renderer.h"
#include "support/engine/stage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

class Skinning : public StageTest {
 protected:
  Skinning() {
    eye = Build(kFlatCamera)->GetInTree<Camera>();
    Build(R"(<Light rotation="30 20 0" shadows="false"/>)");
  }

  // It stands still until its animator is set to a time.
  static Ref<SkinnedMeshRenderer> Figure(std::string_view kind, float x) {
    const Ref<Node> node = Instantiate(fmt::format("Models/Village/{}", kind));
    node->SetLocalTransform({x, -6, 0}, FromEuler({0, 170, 0}), Vec3(5));
    // At speed 0 the pose changes only through Stride, so captures taken at different frames still
    // match.
    node->Get<Animator>()->speed = 0;
    return node->GetInTree<SkinnedMeshRenderer>();
  }

  // The animator sits above the renderer, so it is looked up through the parents; at speed 0 the
  // figure then holds the pose of that time.
  static void Stride(const SkinnedMeshRenderer& figure, float time) {
    figure.GetNode().GetInParents<Animator>()->Play("Walk", time);
  }

  Ref<Camera> eye;
};

TEST_F(Skinning, MergedMeshesAnimateAsTheyDidApart) {
  const std::array parts = {Figure("Villager", -5), Figure("Guard", 5)};
  // The smiles are set before merging and never on the whole, so the pictures below match only if
  // Merge carries the weights over.
  parts[0]->SetBlendShapeWeight(parts[0]->mesh->BlendShapeIndex("Smile"), 100);
  parts[1]->SetBlendShapeWeight(parts[1]->mesh->BlendShapeIndex("Smile"), 100);
  // The two walk at different times, 0.1 against 0.9 and 0.3 against 0.7, so a whole that moved
  // both parts by the bones of one would show.
  const auto at = [&](float time) {
    Stride(*parts[0], time);
    Stride(*parts[1], 1 - time);
    return Capture();
  };
  const Picture early = at(0.1f), late = at(0.3f);
  // Without a visible stride between the two times, a whole that stood frozen could pass the
  // comparisons below.
  ASSERT_GT(DifferingPixels(early, late), 200);

  const Ref<SkinnedMeshRenderer> whole = Node::Create("Whole")->Add<SkinnedMeshRenderer>();
  whole->Merge(parts);
  for (const auto& part : parts) part->SetEnabled(false);
  EXPECT_EQ(DifferingPixels(at(0.1f), early), 0);
  EXPECT_EQ(DifferingPixels(at(0.3f), late), 0);
}

// The 400 tiles have no bones listed, so each follows its own node, and the last one has index
// 399, more than a byte could hold. Only that tile is moved, and only after the merge: white at 5,
// 5 means that its vertices follow their own bone.
TEST_F(Skinning, HundredsOfBonesEachMoveTheirOwnVertices) {
  constexpr int kRow = 20;
  std::vector<Ref<SkinnedMeshRenderer>> parts;
  for (int i = 0; i < kRow * kRow; ++i) {
    parts.push_back(Node::Create("Tile")->Add<SkinnedMeshRenderer>());
    parts.back()->mesh = Mesh::Primitive("Quad");
    parts.back()->SetSharedMaterial(Assets::Load<Material>("Materials/Unlit"));
    parts.back()->SetEnabled(false);
  }
  Node::Create("Whole")->Add<SkinnedMeshRenderer>()->Merge(parts);
  parts.back()->GetNode().SetPosition({5, 5, 0});
  EXPECT_THAT(Seen(Capture(), 5, 5), LooksLike(colors::kWhite));
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, 1);
}

// Each sub-mesh of each part is a sub-mesh of the whole, in order, with its own material, even where two share one;
// each brings its part's vertices and bones with it, and a bind pose for every bone.
TEST_F(Skinning, EverySubMeshOfEveryPartStaysASubMeshOfItsOwn) {
  const Shared<Material> cloth = Assets::Load<Material>("Materials/Unlit");
  MeshData two = Mesh::Primitive("Quad")->Data();
  two.joints.assign(4, {0, 1, 0, 0});
  two.weights.assign(4, {0.5f, 0.5f, 0, 0});
  two.bind_poses.assign(2, Mat4(1));
  const auto count = static_cast<uint32_t>(two.indices.size());
  two.indices.insert(two.indices.end(), two.indices.begin(), two.indices.end());
  two.sub_meshes = {{0, count}, {count, count}};
  const Ref<Node> stage = Build(R"(<SkinnedMeshRenderer name="Two" bones="A; B"/><Node name="A"/><Node name="B"/>
      <SkinnedMeshRenderer name="One" mesh="Quad"/>)");
  const Ref<SkinnedMeshRenderer> first = stage->Find("Two")->Get<SkinnedMeshRenderer>();
  first->mesh = MakeShared<Mesh>(two);
  first->SetSharedMaterials({cloth, cloth});
  const Ref<SkinnedMeshRenderer> second = stage->Find("One")->Get<SkinnedMeshRenderer>();
  second->SetSharedMaterial(cloth);
  const std::array parts = {first, second};

  const Ref<SkinnedMeshRenderer> whole = Node::Create("Whole")->Add<SkinnedMeshRenderer>();
  whole->Merge(parts);
  const MeshData& merged = whole->mesh->Data();
  ASSERT_EQ(whole->mesh->SubMeshCount(), 3);
  EXPECT_EQ(whole->SharedMaterials(), Renderer::Materials({cloth, cloth, cloth}));
  // The parts have 4 + 4 vertices, the whole 12: the first part's four are copied for each of its
  // two sub-meshes.
  EXPECT_EQ(merged.positions.size(), 3 * 4);
  // A and B come once for each sub-mesh of the first part; the second part lists no bones, so its
  // own node stands in as one.
  EXPECT_THAT(whole->bones, ElementsAre(Ref(*stage->Find("A")), Ref(*stage->Find("B")), Ref(*stage->Find("A")),
                                        Ref(*stage->Find("B")), Ref(second->GetNode())));
  EXPECT_EQ(merged.bind_poses.size(), whole->bones.size());
  for (int i = 0; i < 3; ++i) {
    const SubMesh range = whole->mesh->SubMeshAt(i);
    EXPECT_EQ(range.count, count) << i;
    for (uint32_t k = range.first; k < range.first + range.count; ++k) {
      // Sub-mesh i may use vertices 4i to 4i + 3 only, the last one 8 to 11.
      EXPECT_GE(merged.indices[k], 4u * i) << i;
      EXPECT_LT(merged.indices[k], 4u * (i + 1)) << i << ": its own copy of the vertices";
    }
  }
  // Vertex 4 opens the second copy, whose bones start at index 2: joints 0, 1, 0, 0 become 2, 3,
  // 2, 2, the slots of no weight included.
  EXPECT_EQ(merged.joints[4], (glm::u16vec4(2, 3, 2, 2))) << "the second copy moves by its own run of bones";
}

// Figures dressed alike share their merged mesh, and so a draw call, each moved by its own bones; a figure whose part
// has changed since gets a mesh of its own.
TEST_F(Skinning, FiguresMergedOfTheSamePartsShareOneMesh) {
  const auto merge = [](std::span<const Ref<SkinnedMeshRenderer>> parts) {
    const Ref<SkinnedMeshRenderer> whole = Node::Create("Whole")->Add<SkinnedMeshRenderer>();
    whole->Merge(parts);
    for (const auto& part : parts) part->SetEnabled(false);
    return whole;
  };
  const std::array left = {Figure("Villager", -5), Figure("Guard", -5)};
  const std::array right = {Figure("Villager", 5), Figure("Guard", 5)};
  // Only the left villager strides, so the two wholes differ in pose and a mix-up of their bones
  // would show in the picture.
  Stride(*left[0], 0.1f);
  const Ref<SkinnedMeshRenderer> one = merge(left), two = merge(right);
  EXPECT_EQ(one->mesh, two->mesh);
  EXPECT_NE(one->bones, two->bones);
  two->SetEnabled(false);
  Capture();
  // The count with one whole is the baseline; showing the second must add nothing to it.
  const int one_alone = Global<Graphics>().stats.draw_calls;
  two->SetEnabled(true);
  const Picture merged = Capture();
  EXPECT_EQ(Global<Graphics>().stats.draw_calls, one_alone);

  for (const auto& part : left) part->SetEnabled(true);
  one->SetEnabled(false);
  two->SetEnabled(false);
  for (const auto& part : right) part->SetEnabled(true);
  EXPECT_EQ(DifferingPixels(Capture(), merged), 0) << "each moves as its own parts did";

  // Nothing is altered through this call, yet asking to edit the mesh is enough to keep the next
  // merge from sharing the earlier one.
  right[0]->mesh->Edit();
  EXPECT_NE(merge(right)->mesh, one->mesh);
}

// With bind poses of identity, the quad lands at the weighted mean of its bones: x is 0.3 * 10 +
// 0.1 * 20 = 5 and y is 0.2 * 10 + 0.1 * 30 = 5. Dropping any of B, C and D would move it off that
// point.
TEST_F(Skinning, WeightsShareAVertexBetweenBones) {
  MeshData data = Mesh::Primitive("Quad")->Data();
  data.joints.assign(4, {0, 1, 2, 3});
  data.weights.assign(4, {0.4f, 0.3f, 0.2f, 0.1f});
  data.bind_poses.assign(4, Mat4(1));
  const Ref<Node> stage = Build(R"(<SkinnedMeshRenderer materials="Materials/Unlit" bones="A; B; C; D"/>
      <Node name="A"/> <Node name="B" position="10 0 0"/> <Node name="C" position="0 10 0"/> <Node name="D" position="20 30 0"/>)");
  stage->GetInTree<SkinnedMeshRenderer>()->mesh = MakeShared<Mesh>(data);
  EXPECT_THAT(Seen(Capture(), 5, 5), LooksLike(colors::kWhite));
}

// A figure's bounds reach out for limbs that its animation may swing, which is not how tall it stands on screen.
TEST_F(Skinning, DetailFollowsTheHeightOfTheMeshAtRest) {
  MeshData data = Mesh::Primitive("Quad")->Data();
  data.joints.assign(4, {0, 0, 0, 0});
  data.weights.assign(4, {1, 0, 0, 0});
  data.bind_poses = {Mat4(1)};
  const Ref<Node> stage = Build(R"(<DetailGroup high="High" low="Low" switchHeight="0.15">
      <SkinnedMeshRenderer name="High" materials="Materials/Unlit" bones="Bone" tint="#00FF00"/> <Node name="Bone" scale="4"/>
      <MeshRenderer name="Low" mesh="Quad" scale="4" materials="Materials/Unlit" tint="#FF0000"/></DetailGroup>)");
  stage->GetInTree<SkinnedMeshRenderer>()->mesh = MakeShared<Mesh>(data);
  // The bone scales the quad to 4 high. At size 12 the view is 24 high and the quad 0.167 of it,
  // above the switch at 0.15, so green shows; at 16 it is 4 / 32 = 0.125 and red takes over.
  // Measured by wider bounds, it could stay green.
  for (const auto& [size, color] : {std::pair(12.f, colors::kGreen), {16.f, colors::kRed}}) {
    eye->orthographic_size = size;
    EXPECT_THAT(Seen(Capture(), 0, 0), LooksLike(color)) << size;
  }
}

TEST_F(Skinning, ABlendShapeChangesOneFaceAndNotItsTwin) {
  const Ref<SkinnedMeshRenderer> one = Figure("Villager", -5), twin = Figure("Villager", 5);
  // The twins must share a mesh, or the test would prove nothing about weights being kept apart.
  ASSERT_EQ(one->mesh, twin->mesh);
  const auto twin_alone = [&] {
    one->SetEnabled(false);
    const Picture picture = Capture();
    one->SetEnabled(true);
    return picture;
  };
  const Picture both = Capture(), twin_before = twin_alone();
  const int smile = one->mesh->BlendShapeIndex("Smile");
  one->SetBlendShapeWeight(smile, 100);
  const Picture smiling = Capture();
  EXPECT_GT(DifferingPixels(smiling, both), 0);
  EXPECT_EQ(DifferingPixels(twin_alone(), twin_before), 0);
  // A weight beyond 100 pushes the face further instead of stopping at the full smile.
  one->SetBlendShapeWeight(smile, 300);
  EXPECT_GT(DifferingPixels(Capture(), smiling), 0);
  one->SetBlendShapeWeight(smile, 0);
  EXPECT_EQ(DifferingPixels(Capture(), both), 0);
}

// Two frames are drawn with the bone gone, yet one error is logged, not one a frame.
TEST_F(Skinning, AMissingBoneIsOneError) {
  Figure("Villager", 0)->bones.back()->DestroyNow();
  Capture();
  Capture();
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("misses a bone")));
}

}  // namespace
}  // namespace test
