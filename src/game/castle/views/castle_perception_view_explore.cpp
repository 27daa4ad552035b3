// The explore mode's objects on a map. They are no elements of the simulation: they are made under their roots, and
// taken away together.
#include "engine/physics/collider.h"
#include "engine/render/renderers/line_renderer.h"
#include "engine/scene/templates/template.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/commission/explore_box_controller.h"
#include "game/commission/explore_views.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"

namespace game {
namespace {

constexpr std::string_view kPointModel = "Models/ExploreModeItem/tansuodian";
constexpr std::string_view kBoxModel = "Models/ExploreModeItem/tansuo_baoxiang";
constexpr std::string_view kLineMaterial = "Materials/ExploreLineMat";
constexpr float kPointYaw = -30;
constexpr float kLineScale = 1.5f, kLineWidth = 1;
constexpr float kBoxDestroyDelay = 1;

// A tappable node with the model below it. The node's collider takes the model's, which then no longer takes hits.
template <class View>
Ref<View> CreateExploreObject(std::string_view model_path, std::string_view name, const Ref<Node>& root) {
  // Loaded before any node is made, so a missing model leaves nothing behind.
  const Shared<Template> model = ResourcesManager::S().Load<Template>(model_path);
  if (!model) return Debuger::LogErrorFormat("No explore model {0}", model_path), nullptr;
  const Ref<Node> node = Node::Create(std::string(name));
  const Ref<BoxCollider> box = node->Add<BoxCollider>();
  // The node is created without a parent and joins the root with its world transform kept, so a
  // root that is moved or scaled does not distort it.
  node->SetParent(root, Keep::kWorld);
  const Ref<Node> instance = model->Instantiate(node);
  // Clears the offset that the template's root may carry, so that the model sits at the node's
  // origin, where the copied box is measured from.
  instance->SetLocalPosition(Vec3(0));
  instance->SetLocalRotation(Quat());
  const Ref<View> view = node->Add<View>();
  view->Box = box;
  // The collider may sit anywhere in the model. If there is none, the node's box keeps the size it
  // was added with.
  if (const Ref<BoxCollider> own = instance->GetInTree<BoxCollider>()) {
    box->size = own->size;
    box->center = own->center;
    own->SetEnabled(false);
  }
  return view;
}

// To be called after the model is instantiated, because the layer is set only on the nodes that
// are in the tree by then.
void PlaceOnDynamicLayer(Node& node, Vec3 position) {
  node.SetPosition(position);
  node.SetLayerOfTree(kDynamicLayer);
}

}  // namespace

Ref<ExplorePointView> CastlePerceptionView::CreateExplorePoint(Vec3 position, int32_t id, bool is_boss) {
  const Ref<ExplorePointView> view =
      CreateExploreObject<ExplorePointView>(kPointModel, EXPLORE_POINT, GetRoot<ExplorePointView>());
  if (!view) return nullptr;
  PlaceOnDynamicLayer(view->GetNode(), position);
  // Multiplied from the left, so the turn of -30 is about the world's up axis and comes on top of
  // the rotation the node already has.
  view->GetNode().SetRotation(AngleAxis(kPointYaw, kUp) * view->GetNode().Rotation());
  // Set before Init, so that the view knows its point by then.
  view->pointId = id;
  view->Init(is_boss);
  return view;
}

// Boxes have a root of their own, so HideExplorePoint leaves them and HideBoxs takes them away.
Ref<ExploreBoxView> CastlePerceptionView::CreateExploreBox(Vec3 position, int32_t id,
                                                           Ref<ExploreBoxController> controller) {
  const Ref<ExploreBoxView> view =
      CreateExploreObject<ExploreBoxView>(kBoxModel, EXPLORE_BOX, GetRoot<ExploreBoxView>());
  if (!view) return nullptr;
  PlaceOnDynamicLayer(view->GetNode(), position);
  view->controller = std::move(controller);
  view->pointId = id;
  return view;
}

// Its collider is left as it is made: the building's model decides nothing of it.
Ref<ExploreBuildingView> CastlePerceptionView::CreateExploreBuilding(Vec3 position, int32_t id,
                                                                     std::string_view resource, Quat rotation) {
  const Shared<Template> model = ResourcesManager::S().Load<Template>(resource);
  if (!model) return Debuger::LogErrorFormat("No explore building {0}", resource), nullptr;
  const Ref<Node> node = Node::Create(std::string(EXPLORE_BUILDING));
  node->Add<BoxCollider>();
  node->SetParent(GetRoot<ExploreBuildingView>(), Keep::kWorld);
  const Ref<Node> instance = model->Instantiate(node);
  // The model is squared with the node, so that the position and rotation given by the caller are
  // the only ones that count.
  instance->SetLocalPosition(Vec3(0));
  instance->SetLocalRotation(Quat());
  const Ref<ExploreBuildingView> view = node->Add<ExploreBuildingView>();
  PlaceOnDynamicLayer(*node, position);
  // Replaces the node's rotation, unlike the yaw of a point, which is added to it.
  node->SetRotation(rotation);
  view->pointId = id;
  return view;
}

// Joins each position to the one before it, so four positions give three lines. Counting from 1
// makes an empty span or a single position draw nothing.
void CastlePerceptionView::CreateLineObj(std::span<const Vec3> positions, int32_t) {
  for (size_t i = 1; i < positions.size(); ++i) createOneLine({positions[i - 1], positions[i]});
}

// The lines hang under the root of the points, and so disappear with them in HideExplorePoint.
void CastlePerceptionView::createOneLine(std::array<Vec3, 2> positions) {
  const Ref<Node> node = Node::Create(std::string(EXPLORE_LINE));
  node->SetParent(GetRoot<ExplorePointView>(), Keep::kWorld);
  node->SetLocalScale(Vec3(kLineScale));
  // Goes with face_camera being off: the line does not turn to the camera, so its node is turned a
  // quarter about x instead.
  node->SetEuler({90, 0, 0});
  const Ref<LineRenderer> line = node->Add<LineRenderer>();
  line->points = {positions[0], positions[1]};
  // The points are world positions, so the node's own place and scale must not shift them.
  line->world_space = true;
  line->face_camera = false;
  line->width = kLineWidth;
  line->tile = true;
  line->cast_shadows = false;
  line->receive_shadows = false;
  // A missing material is no reason to drop the line; it stays with the one the renderer has.
  if (const auto material = ResourcesManager::S().Load<Material>(kLineMaterial)) line->SetSharedMaterial(material);
}

// Clears whatever is under this root, which includes the lines made by createOneLine.
void CastlePerceptionView::HideExplorePoint() {
  for (const Ref<Node>& child : GetRoot<ExplorePointView>()->Children()) child->Destroy();
}

void CastlePerceptionView::HideBoxs() {
  for (const Ref<Node>& child : GetRoot<ExploreBoxView>()->Children()) child->Destroy();
}

// Unlike HideBoxs, this leaves the box in the scene for the delay before it goes.
void CastlePerceptionView::DestoryBox(ExploreBoxView& view) { view.GetNode().Destroy(kBoxDestroyDelay); }

}  // namespace game
