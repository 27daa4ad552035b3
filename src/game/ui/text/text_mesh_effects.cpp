/*
 * Changes the finished mesh of a text instead of the text itself: moving letters sideways, or
 * colouring them in one by one. State set by a frame update or a coroutine is followed by
 * MarkMeshStale, and ModifyMesh then applies that state to the vertices. TextInk only holds on to
 * the text's material.
 */
#include "game/ui/text/text_mesh_effects.h"

#include "engine/scene/component_type.h"
#include "engine/scene/time.h"

namespace game {
namespace {

constexpr size_t kVerticesPerLetter = 4;

size_t LettersOf(const MeshData& mesh) { return mesh.positions.size() / kVerticesPerLetter; }

}  // namespace

REGISTER_COMPONENT(TextPingPong);
REGISTER_COMPONENT(TextTypeWriterPro);
REGISTER_COMPONENT(TextInk);

void TextPingPong::OnUpdate() {
  if (animating_) MarkMeshStale();
}

void TextPingPong::OnDisabled() {
  // Enabling it again does not resume the sway; StartAni has to be called anew.
  animating_ = false;
  MeshModifier::OnDisabled();
}

void TextPingPong::ModifyMesh(Graphic& graphic, MeshData& mesh) {
  if (!animating_) return;
  // Centred on zero, the offset reaches half of SpeedMultiplier times CurveScale to either side,
  // which is 1.5 with the defaults.
  const float offset = (PingPong(Time::Now(), SpeedMultiplier) - SpeedMultiplier * 0.5f) * CurveScale;
  // Each letter moves as a whole about its centre, so only the shift along x is left.
  for (size_t letter = 0; letter < LettersOf(mesh); ++letter) {
    const float shift = letter % 2 ? offset : -offset;
    for (size_t v = 0; v < kVerticesPerLetter; ++v) mesh.positions[letter * kVerticesPerLetter + v].x += shift;
  }
}

Ref<TextTypeWriterPro> TextTypeWriterPro::TryShowTypeWriterPro(AnyNode node, std::string_view key, float speed) {
  const Ref<TextTypeWriterPro> writer = node->GetOrAdd<TextTypeWriterPro>();
  writer->ShowWord(key, speed);
  return writer;
}

void TextTypeWriterPro::ShowWord(std::string_view key, float speed) {
  const Ref<Text> text = GetNode().Get<Text>();
  if (!text) return;
  // A second showing while one types would save the invisible colour as the text's own.
  if (status_) StopWord();
  status_ = true;
  speed_ = speed;
  text->SetText(key);
  color_ = text->GetColor();
  // The text itself turns invisible, and ModifyMesh gives color_ back to the letters typed so far.
  text->SetColor(colors::kWhite.WithAlpha(0));
  shown_letters_ = 0;
  MarkMeshStale();
  text_ani_ = StartCoroutine(*this, TypeIn(Ref(this)));
}

void TextTypeWriterPro::StopWord() {
  // Stopped first, since a coroutine left running would go on raising shown_letters_ during the
  // next showing.
  text_ani_.Stop();
  // Outside a typing color_ may be out of date, so the text keeps the colour it has.
  if (const Ref<Text> text = GetNode().Get<Text>(); text && status_) text->SetColor(color_);
  shown_letters_ = -1;
  MarkMeshStale();
  status_ = false;
}

void TextTypeWriterPro::ModifyMesh(Graphic& graphic, MeshData& mesh) {
  if (shown_letters_ < 0) return;
  const size_t shown = std::min(static_cast<size_t>(shown_letters_), LettersOf(mesh)) * kVerticesPerLetter;
  for (size_t v = 0; v < shown && v < mesh.colors.size(); ++v) mesh.colors[v] = color_;
}

Coroutine TextTypeWriterPro::TypeIn(Ref<TextTypeWriterPro> writer) {
  co_await EndOfFrame();
  const Ref<Text> text = writer->GetNode().Get<Text>();
  const size_t letters = text ? text->Letters().size() : 0;
  for (size_t i = 0; i < letters; ++i) {
    ++writer->shown_letters_;
    writer->MarkMeshStale();
    // The wait follows the last letter too: ten letters at 0.1 seconds keep status_ true for about
    // one second.
    co_await Seconds(writer->speed_);
  }
  if (text) text->SetColor(writer->color_);
  writer->shown_letters_ = -1;
  writer->MarkMeshStale();
  writer->status_ = false;
}

void TextInk::OnCreated() {
  if (const Ref<Text> text = GetNode().Get<Text>()) mat_ = text->GetMaterial();
}

}  // namespace game
