/*
 * Keeps the caret and selection boxes last given to Show() and builds them into quads of the
 * graphic's colour, without a texture.
 */
#include "engine/canvas/controls/text_cursor.h"

#include "engine/scene/component_type.h"

namespace engine {

REGISTER_COMPONENT(TextCursor);

void TextCursor::Show(const std::optional<Box2>& caret, const std::vector<Box2>& selection) {
  Change(caret_, caret);
  Change(selection_, selection);
}

Shared<Texture> TextCursor::FillMesh(MeshData& mesh) {
  constexpr float kSelectionAlpha = 0.35f;
  // Selection first, so that the caret is drawn over it.
  for (const Box2& box : selection_) AddQuad(mesh, box, {}, GetColor().WithAlpha(kSelectionAlpha));
  if (caret_) AddQuad(mesh, *caret_, {}, GetColor());
  return {};
}

}  // namespace engine
