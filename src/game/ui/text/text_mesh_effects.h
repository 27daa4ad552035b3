// Effects on the letters of a text, four vertices each: a sideways sway, and typing in letter by letter.
#pragma once

#include "engine/scene/coroutine.h"
#include "game/ui/ext/nodes.h"

namespace game {

// Neighbouring letters sway in opposite directions, from `StartAni` on while it is enabled.
class TextPingPong : public MeshModifier {
 public:
  void StartAni() { animating_ = true; }
  void ModifyMesh(Graphic& graphic, MeshData& mesh) override;
  void OnUpdate() override;
  void OnDisabled() override;

  float SpeedMultiplier = 1;
  float CurveScale = 3;
  FIELDS(SpeedMultiplier, CurveScale)

 private:
  bool animating_ = false;
};

// Shows a text letter by letter, `speed` seconds apart, in the text's own colour.
class TextTypeWriterPro : public MeshModifier {
 public:
  // The node's typewriter, made when it has none.
  static Ref<TextTypeWriterPro> TryShowTypeWriterPro(AnyNode node, std::string_view key, float speed);

  // Shows the text as it is given; a typing that runs is stopped first.
  void ShowWord(std::string_view key, float speed);
  // Shows all of it at once.
  void StopWord();
  bool EffectStatus() const { return status_; }

  void ModifyMesh(Graphic& graphic, MeshData& mesh) override;

 private:
  static Coroutine TypeIn(Ref<TextTypeWriterPro> writer);

  Color color_ = colors::kWhite;
  bool status_ = false;
  float speed_ = 0;
  int shown_letters_ = -1;  // all of them
  CoroutineHandle text_ani_;
};

// Keeps the material of the text on its node.
class TextInk : public Component {
 public:
  void OnCreated() override;
  const Shared<Material>& Material() const { return mat_; }

 private:
  Shared<engine::Material> mat_;
};

}  // namespace game
