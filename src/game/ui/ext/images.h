// Pictures on images, and rectangles on the screen.
#pragma once

#include "game/config/tables/rows/rows_fwd.h"
#include "game/ui/ext/nodes.h"

namespace game {

// A new icon of 72 by 72.
Ref<Node> ToCreateImageObj(Shared<Sprite> sprite, AnyNode parent = {});
// A path below SpritePrefab/ is shown by the image itself; one below Models/ replaces its first child, at that scale.
void LoadSprite(Ref<Image> image, std::string_view path, float scale = 0.6f);
void SetBuildIconRes(Ref<Image> image, const row::BuildingData& building);
// Swaps a sprite with Chinese lettering for that of the current language, if there is one.
void UpdateLanguage(Ref<Image> image);
// Makes a background cover the screen and keep its shape. With `anchor_lr`, one that is too wide shows its right end.
void ScaleByScreenSize(Ref<Image> image, CanvasScaler& scaler, bool anchor_lr = false);
// Left, bottom, right and top, in pixels.
Vec4 CalcRect(AnyNode element);

}  // namespace game
