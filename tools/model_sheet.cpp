// Draws the models whose paths match a pattern side by side, as the game would, into one picture.
#include <CLI/CLI.hpp>

#include <regex>

#include "engine/animation/animator.h"
#include "engine/assets/assets.h"
#include "engine/base/global.h"
#include "engine/engine.h"
#include "engine/panels/panel.h"
#include "engine/render/camera/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates/template.h"

namespace {

using namespace engine;

constexpr int kSheetWidth = 1600;
// Degrees the camera looks down. SetUpStage tilts the camera by it and FitInNextCell solves for
// depth with it, so both must use the same value or the models drift out of their rows.
constexpr float kPitch = 30;
// Models are scaled to fit cells of this size.
constexpr float kCell = 6;
// In pixels, unlike kCell, which is in world units.
constexpr float kLabelHeight = 22;

struct SheetOptions {
  std::string pattern;
  std::string file = SourceFolder() / "build/shots/models.png";
  std::string clip;
  float time = 0.25f;
  float yaw = 30;
};

// The pattern may match anywhere in the path, in either case, and a malformed one throws
// std::regex_error. Throwing on no match also keeps the count given to Sheet above zero, so its
// grid never has zero columns to divide by.
std::vector<std::string> MatchingModels(const std::string& pattern) {
  const std::regex wanted(pattern, std::regex::icase);
  std::vector<std::string> paths = Assets::List("", ".glb");
  std::erase_if(paths, [&](const std::string& path) { return !std::regex_search(path, wanted); });
  if (paths.empty()) throw std::runtime_error("no model matches " + pattern);
  return paths;
}

// A lawn seen from above at a slant, with one model in each cell of the picture.
class Sheet : public Object {
 public:
  Sheet(size_t count, SheetOptions options) : options_(std::move(options)) {
    // Ten models give ceil(sqrt(15)) = 4 columns and (10 + 3) / 4 = 3 rows, so cells are 400
    // pixels and the picture is 1600 by 1200. Seven columns give cells of 228 pixels and a width
    // of 1596.
    grid_.x = CeilToInt(std::sqrt(count * 1.5));
    grid_.y = (count + grid_.x - 1) / grid_.x;
    Screen::SetSize(grid_ * (kSheetWidth / grid_.x));
    SetUpStage();
    Panel::Showing().Connect(*this, [this](Panel& panel) { ShowLabels(panel); });
  }

  void Add(const std::string& path) {
    const Ref<Node> model = Instantiate(path);
    if (!model) return;
    model->SetEuler({0, 180 + options_.yaw, 0});
    std::optional<Box3> bounds;
    int triangles = 0;
    for (const Ref<MeshRenderer>& part : model->GetAllInTree<MeshRenderer>()) {
      // Bounds are gathered in the model's own space, so the turn set above doesn't inflate them.
      const Box3 box =
          part->mesh->Bounds().Transformed(glm::inverse(model->WorldMatrix()) * part->GetNode().WorldMatrix());
      bounds = bounds ? bounds->Including(box) : box;
      triangles += part->mesh->Data().indices.size() / 3;
    }
    // This must precede the push_back below, because the number of labels is the index of the next
    // cell. A model that fails to load adds no label and leaves its cell to the next one.
    if (bounds) FitInNextCell(*model, *bounds);
    Pose(*model);
    labels_.push_back(fmt::format("{} ({})", FilePath(path).filename().string(), triangles));
  }

 private:
  void SetUpStage() {
    const float distance = 2 * kCell * grid_.y;
    camera_->orthographic = true;
    // Half the height of the view: 3 rows give 9, so 18 units, or exactly three cells, are
    // visible.
    camera_->orthographic_size = kCell * grid_.y / 2;
    camera_->GetNode().SetEuler({kPitch, 0, 0});
    camera_->GetNode().SetPosition(camera_->GetNode().Forward() * -distance);
    Global<Graphics>().quality.shadow_distance = 2 * distance;
    Node::Create("Sun")->Add<Light>()->GetNode().SetEuler({50, 40, 0});
    const Ref<MeshRenderer> lawn = Node::Create("Lawn")->Add<MeshRenderer>();
    lawn->mesh = Mesh::Primitive("Plane");
    lawn->tint = Color::Hex(0x8CC265);
    lawn->cast_shadows = false;
    lawn->GetNode().SetLocalScale(Vec3(4 * kCell * grid_.x));
  }

  Vec2 CellOf(size_t index) const { return {index % grid_.x, index / grid_.x}; }

  void FitInNextCell(Node& model, const Box3& bounds) const {
    constexpr float kFill = 0.98f, kAboveLawn = 0.01f;
    // The box's diagonal is fitted, so the model stays inside its cell at any yaw.
    const float scale = kFill * kCell / glm::length(bounds.Size());
    const Vec2 place = (CellOf(labels_.size()) + 0.5f - Vec2(grid_) / 2.f) * kCell;
    const float rise = bounds.Size().y * scale / 2, pitch = glm::radians(kPitch);
    // On screen, height counts by cos(pitch) and depth by sin(pitch), so z is solved to put the
    // box's centre at -place.y. With place.y = -6 and rise = 2, z is (6 - 1.73) / 0.5 = 8.54.
    const Vec3 middle(place.x, rise + kAboveLawn, (-place.y - rise * std::cos(pitch)) / std::sin(pitch));
    model.SetLocalScale(Vec3(scale));
    // PointToWorld must see the new scale, with the model still at the origin.
    model.SetPosition(middle - model.PointToWorld(bounds.Center()));
  }

  void Pose(Node& model) const {
    const Ref<Animator> animator = model.Get<Animator>();
    if (!animator) return;
    animator->Play(options_.clip, options_.time);
    // Holds the pose while the frame is run.
    animator->speed = 0;
  }

  void ShowLabels(Panel& panel) const {
    const float cell = Screen::Size().x / grid_.x;
    for (size_t i = 0; i < labels_.size(); ++i) {
      const Vec2 corner = CellOf(i) * cell;
      panel.Label({corner.x, corner.y + cell - kLabelHeight, cell, kLabelHeight}, labels_[i],
                  {.color = colors::kBlack, .alignment = Vec2(0.5f)});
    }
  }

  SheetOptions options_;
  Int2 grid_;
  Ref<Camera> camera_ = Node::Create("Camera")->Add<Camera>();
  std::vector<std::string> labels_;
};

bool SaveSheet(const SheetOptions& options) {
  // Declared before the sheet, so it outlives the sheet's nodes.
  Engine engine({.headless = true});
  const std::vector<std::string> paths = MatchingModels(options.pattern);
  Sheet sheet(paths.size(), options);
  for (const std::string& path : paths) sheet.Add(path);
  fmt::print("{}\n", options.file);
  return SaveFile(std::filesystem::absolute(options.file), engine.RunFrameAndCapture().ToPng());
}

}  // namespace

int main(int argc, char** argv) {
  SheetOptions options;
  CLI::App command("Draws models side by side, each with its name and number of triangles.");
  command.add_option("pattern", options.pattern, "A regular expression for part of the path")->required();
  command.add_option("file", options.file, "The PNG file to write");
  command.add_option("--yaw", options.yaw, "How far the models are turned from facing the camera");
  command.add_option("--clip", options.clip, "The clip to pose them in");
  command.add_option("--time", options.time, "The moment of that clip, from 0 to 1");
  CLI11_PARSE(command, argc, argv);
  bool saved = false;
  Guarded("model_sheet", [&] { saved = SaveSheet(options); });
  return saved ? 0 : 1;
}
