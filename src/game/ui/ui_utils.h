#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/platform/picture.h"
#include "engine/tween/tween.h"
#include "game/ui/ext/nodes.h"

namespace google::protobuf {
class MessageLite;
}

namespace game {

// Helpers of the interface that belong to no one control.
struct UIUtils {
  // Decompressed data from outside never grows beyond this; more is refused as malformed.
  static constexpr size_t kMaxDecompressedBytes = size_t{16} << 20;
  // How far along the view of the main camera world tips are still shown.
  static constexpr float kTipViewDistance = 55;

  // The world point of a pivot of the rectangle, moved by an offset in its own units. Of another node: its world x
  // and z, plus the offset.
  static Vec2 CalculateWorldPos(AnyNode tr, Vec2 pivot, Vec2 offset);
  // The local position that the rectangle would have with another pivot, standing where it stands.
  static Vec2 PivotPosExchange(AnyNode tr, Vec2 pivot_from, Vec2 local_pos_from, Vec2 pivot_to);
  // Lays the rectangle out with what it now holds and moves its pivot to the screen point, or as near as keeps the
  // whole rectangle on the screen.
  static void MoveOntoScreen(UiRect& rect, Vec2 screen_point);
  // Opens the tip of a card with its pivot at `above`, over the card, unless it would cover one of `keep_clear` there,
  // such as a hint above the cards; then beside the card, level with its top, on whichever side the screen has room.
  // Where neither side has, it stays above, on the screen.
  static void PlaceCardTip(UiRect& tip, const Box2& card, Vec2 above, std::span<const Box2> keep_clear);
  // Stands the tip clear of what it tells of, both in screen pixels, and whole on the screen below `ceiling`: under it,
  // else over it, else to its right, else to its left, centred on it the other way as far as the room lets. It keeps
  // room for the tip to grow by `growth` pixels downwards, as a panel that opens under it does. False, and the tip left
  // where it was, where none of these has room. Where it can, it also leaves `keep_clear` uncovered, such as the
  // buttons of the window under it, sliding along its side of the target as far as it must; where it can't, it stands
  // as though there were none.
  static bool PlaceClearOf(UiRect& tip, const Box2& target, float ceiling, float growth = 0,
                           std::span<const Box2> keep_clear = {});

  // Each for the active graphics at and below the node.
  static void SetAlpha(AnyNode tr, float alpha);
  static void DoFade(AnyNode tr, float alpha, float duration);

  // A pulse that grows the image and brightens it, back and forth until it is reset.
  static void SetImageLightAndBig(Ref<Image> image, std::optional<Sequence>& sequence, std::function<void()> callback);
  static void ResetImageLightAndBig(Ref<Image> image, std::optional<Sequence>& sequence);

  // Whether a world tip's target lies near enough along the main camera's view.
  static bool CheckCameraDistance(AnyNode target);
  // False while a graphic of a node of that name is under the point, as when a finger is still over a list.
  static bool IsOverUI(Vec2 screen, std::string_view over_name);

  // What a sentence of the diary costs. False if the constant is malformed.
  static bool ParseVidozConsumeItem(int32_t& item_id, int32_t& item_num);

  // Draws the camera into a picture of that size; `alpha` keeps the clear parts clear. Saved as a PNG when named.
  static Picture CaptureByCamera(Camera& camera, Int2 size, const std::string& file_name, bool alpha);

  static std::optional<std::string> SerializeObject(const google::protobuf::MessageLite* message);
  // Gzip streams. These throw a std::runtime_error for what cannot be read, or grows past the limit.
  static std::string Compress(std::string_view bytes);
  static std::string Decompress(std::string_view bytes);
  // Standard Base64, padded.
  static std::string Base64(std::string_view bytes);
  // Gzip, as Base64.
  static std::string CompressString(std::string_view text);
  static std::string DecompressString(std::string_view text);

  // That of a scaled canvas for the present screen.
  static float GetScaleFactor(const Canvas& canvas);
  // 1 to 9; anything else is empty.
  static std::string NumToChinese(int number);
};

}  // namespace game
