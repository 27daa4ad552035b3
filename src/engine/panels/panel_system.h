#pragma once

#include <imgui.h>

#include <set>

#include "engine/panels/panel.h"
#include "engine/render/mesh.h"

namespace engine {

class Material;
class Texture;

// Runs Dear ImGui for the panels: `Global<PanelSystem>()`. It costs nothing while nobody shows any.
class PanelSystem : public Object {
 public:
  PanelSystem();
  ~PanelSystem() override;

  // The font holds only the letters that have been asked for; new ones appear in the next frame.
  void NeedLetters(std::string_view text);

  Signal<Panel&> showing;
  bool has_pointer = false;

 private:
  void Show();
  void CreateContext();
  void BakeFont();
  void FeedInput();
  void Draw();
  void CopyToMesh(const ImDrawList& list);

  ImGuiContext* context_ = nullptr;
  bool was_shown_ = false;
  std::string clipboard_;
  std::string font_file_;
  std::set<ImWchar> letters_;
  bool font_is_stale_ = true;
  Shared<Texture> font_texture_;
  Shared<Material> material_;
  Mesh mesh_;
};

}  // namespace engine
