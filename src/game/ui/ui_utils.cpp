/*
 * Places tips and rectangles on the screen, fades and pulses graphics, tests hits and camera
 * distance, and packs bytes as gzip and Base64. Placement works in screen pixels and in a fixed
 * order: the layout is rebuilt, the box measured and then the pivot moved, since a box measured
 * earlier could have an outdated size. The text packers chain gzip and Base64 one way and undo
 * them in reverse, throwing on malformed input. Little is kept between calls: the camera depth
 * found once, and the pulse's sequence, which the caller holds and hands back to stop it.
 */
#include "game/ui/ui_utils.h"

#include <google/protobuf/message_lite.h>
#include <openssl/evp.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/layout/layout.h"
#include "engine/canvas/ui_tweens.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/camera.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/log/debuger.h"
#include "game/ui/ext/colors.h"

namespace game {
namespace {

// One way of the pulse takes 0.45 seconds, so growing and shrinking back takes 0.9.
constexpr float kPulseSeconds = 0.45f, kPulseScale = 1.15f, kPulseLight = 1.5f;
// To zlib, 15 is the largest window, and the added 16 asks for a gzip header and trailer in place
// of its own; Compress and Decompress share the value.
constexpr int kGzipWindowBits = 15 + 16;
// Decompress checks its limit once a block, so it unpacks at most this much past the limit before
// it refuses.
constexpr size_t kInflateBlock = 4096;
// What a rectangle kept on the screen leaves free at its edges, in pixels.
constexpr float kScreenMargin = 8;
// Between a card or a cell and a tip that opens beside it, in pixels.
constexpr float kTipGap = 8;
// What a rectangle moved to a screen point may miss it by.
constexpr float kPixelSlack = 0.5f;

// The depth along the main camera's view beyond which world tips hide, found once.
struct TipDepthBorder {
  // Stays set once the border is measured, so a later change of the main camera doesn't move the
  // border.
  bool _CameraInitBorder = false;
  float _borderZ = 1;
};

// Null gives an empty list, which makes SetAlpha and DoFade do nothing.
std::vector<Ref<Graphic>> GraphicsOf(AnyNode tr) {
  return tr ? tr->GetAllInTree<Graphic>(Search::kActive) : std::vector<Ref<Graphic>>{};
}

[[noreturn]] void Fail(std::string_view what) { throw std::runtime_error(std::string(what)); }

std::string ToBase64(std::string_view bytes) {
  // Every three bytes begun take four characters: 4 bytes give 4 * ((4 + 2) / 3) = 8.
  // EVP_EncodeBlock also writes a closing zero, which lands on the string's own terminator and
  // isn't in the count it returns.
  std::string text(4 * ((bytes.size() + 2) / 3), '\0');
  const int written =
      EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()),
                      reinterpret_cast<const unsigned char*>(bytes.data()), static_cast<int>(bytes.size()));
  text.resize(static_cast<size_t>(written));
  return text;
}

std::string FromBase64(std::string_view text) {
  if (text.size() % 4 != 0) Fail("The text is not Base64: its length is not a multiple of 4");
  if (text.empty()) return {};
  std::string bytes(text.size() / 4 * 3, '\0');
  const int written =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  if (written < 0) Fail("The text is not Base64");
  // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here: "TQ==" decodes
  // to 3 bytes, less 2 for the padding, which leaves "M".
  size_t padding = 0;
  while (padding < 2 && text[text.size() - 1 - padding] == '=') ++padding;
  bytes.resize(static_cast<size_t>(written) - padding);
  return bytes;
}

}  // namespace

Vec2 UIUtils::CalculateWorldPos(AnyNode tr, Vec2 pivot, Vec2 offset) {
  const Ref<UiRect> rect = tr->Get<UiRect>();
  if (!rect) {
    const Vec3 world = tr->Position();
    return Vec2(world.x, world.z) + offset;
  }
  // The way from the rectangle's own pivot to the one asked for: from 0.5 to 1 at a width of 200,
  // with an offset of 10, x is 0.5 * 200 + 10 = 110.
  const Vec2 local = (pivot - rect->Pivot()) * rect->Size() + offset;
  // The 0 as w leaves out the matrix's translation, which Position() already brings in; only
  // rotation and scale act on the way.
  const Vec3 world = tr->Position() + Vec3(tr->WorldMatrix() * Vec4(local, 0, 0));
  return {world.x, world.y};
}

// Shifts by the distance between the two pivots: in a box 100 wide, going from 0.5 to 1 turns a
// local x of 20 into 70. A node that is no rectangle gets its position back unchanged.
Vec2 UIUtils::PivotPosExchange(AnyNode tr, Vec2 pivot_from, Vec2 local_pos_from, Vec2 pivot_to) {
  const Ref<UiRect> rect = tr->Get<UiRect>();
  if (!rect) return local_pos_from;
  const Box2 box = rect->LocalBox();
  const Vec2 from = pivot_from * box.Size() + box.min;
  const Vec2 to = pivot_to * box.Size() + box.min;
  return local_pos_from + (to - from);
}

void UIUtils::MoveOntoScreen(UiRect& rect, Vec2 screen_point) {
  RebuildLayoutNow(rect.GetNode());
  rect.MoveToScreenPoint(screen_point);
  const Box2 box = rect.ScreenBox();
  // On a screen 1000 wide, high.x is 992. A box from 900 to 1050 then shifts by max(8 - 900,
  // min(0, 992 - 1050)) = -58, so its right edge ends at 992.
  const Vec2 low(kScreenMargin), high = Vec2(Screen::Size()) - kScreenMargin;
  // Past the low edge it moves up or right; else past the high one down or left; one that is too large keeps its low
  // edge on the screen.
  const Vec2 shift = glm::max(low - box.min, glm::min(Vec2(0), high - box.max));
  if (shift != Vec2(0)) rect.MoveToScreenPoint(screen_point + shift);
}

void UIUtils::PlaceCardTip(UiRect& tip, const Box2& card, Vec2 above, std::span<const Box2> keep_clear) {
  MoveOntoScreen(tip, above);
  const Box2 screen{Vec2(kScreenMargin), Vec2(Screen::Size()) - kScreenMargin};
  // Judges the tip where it stands now, so it has to be asked again after each move.
  const auto fits = [&] {
    const Box2 box = tip.ScreenBox();
    const bool on_screen = glm::all(glm::greaterThanEqual(box.min, screen.min - kPixelSlack)) &&
                           glm::all(glm::lessThanEqual(box.max, screen.max + kPixelSlack));
    return on_screen && std::ranges::none_of(keep_clear, [&](const Box2& part) { return part.Overlaps(box); });
  };
  if (fits()) return;
  const Vec2 size = tip.ScreenBox().Size();
  // MoveToScreenPoint places the pivot, so a wanted lower left corner needs this added.
  const Vec2 to_pivot = size * tip.Pivot();
  for (const float left : {card.max.x + kTipGap, card.min.x - kTipGap - size.x}) {
    // Levels the tops: a tip 200 high beside a card whose top is at 600 starts at 400. A tip too
    // tall for that starts at the screen's lower margin instead.
    tip.MoveToScreenPoint(Vec2(left, std::max(card.max.y - size.y, screen.min.y)) + to_pivot);
    if (fits()) return;
  }
  // The trials have moved the tip, so it has to be put back, even if it covers a part there.
  MoveOntoScreen(tip, above);
}

// Finds one corner for each side of the target, then loosens its demands step by step: clear of
// the parts when fully grown, clear of them as it opens, and at last only within the room. The
// room is always asked for the grown size.
bool UIUtils::PlaceClearOf(UiRect& tip, const Box2& target, float ceiling, float growth,
                           std::span<const Box2> keep_clear) {
  RebuildLayoutNow(tip.GetNode());
  const Vec2 high = Vec2(Screen::Size()) - kScreenMargin;
  const Box2 room{Vec2(kScreenMargin), Vec2(high.x, std::min(high.y, ceiling - kTipGap))};
  // The tip as it is, over what it may grow by.
  const Vec2 now = tip.ScreenBox().Size(), size = now + Vec2(0, std::max(growth, 0.0f));
  // The lower left corner of a tip centred on the target, kept within the room as far as it is not too large.
  const Vec2 centred = glm::max(room.min, glm::min((target.min + target.max - size) / 2.0f, room.max - size));
  // The order is the order of preference, and the loop below relies on it: the first two slide
  // along x, the last two along y.
  const std::array corners{Vec2(centred.x, target.min.y - kTipGap - size.y), Vec2(centred.x, target.max.y + kTipGap),
                           Vec2(target.max.x + kTipGap, centred.y), Vec2(target.min.x - kTipGap - size.x, centred.y)};
  const auto in_room = [&](Vec2 corner) {
    return glm::all(glm::greaterThanEqual(corner, room.min - kPixelSlack)) &&
           glm::all(glm::lessThanEqual(corner + size, room.max + kPixelSlack));
  };
  // A corner belongs to the grown tip, whose upper part the present tip fills. With 300 now and a
  // growth of 100, the tip stands 100 above the corner and can grow down to it.
  const auto stand = [&](Vec2 corner) { tip.MoveToScreenPoint(corner + Vec2(0, size.y - now.y) + now * tip.Pivot()); };
  // Clear of the parts to keep clear: the whole tip as it will have grown, else the tip as it opens, each slid along
  // its side of the target, off its centre no farther than it must.
  for (const float height : {size.y, now.y}) {
    if (keep_clear.empty()) break;
    const auto clear = [&](Vec2 corner) {
      // Only the upper `height` of the grown tip is tested, the part that is covered as it opens
      // on the second pass.
      const Box2 box{corner + Vec2(0, size.y - height), corner + size};
      return std::ranges::none_of(keep_clear, [&](const Box2& part) { return part.Overlaps(box); });
    };
    for (size_t side = 0; side < corners.size(); ++side) {
      const int along = side < 2 ? 0 : 1;
      std::vector<Vec2> slid = {corners[side]};
      for (const Box2& part : keep_clear) {
        // Two places are tried for each part: just past its high edge and just before its low one,
        // both with the gap.
        for (const float to : {part.max[along] + kTipGap, part.min[along] - kTipGap - (along ? height : size.x)}) {
          Vec2 corner = corners[side];
          // Along y the tested box starts above the corner, so that difference is taken off. With
          // a size of 400, a height of 300 and a part ending at 560, `to` is 568 and the corner
          // 468.
          corner[along] = along ? to - (size.y - height) : to;
          slid.push_back(corner);
        }
      }
      // The corner that hasn't slid is at distance 0 and entered first, so it is tried first;
      // equal distances keep their order.
      std::ranges::stable_sort(slid, {}, [&](Vec2 corner) { return std::abs(corner[along] - corners[side][along]); });
      for (const Vec2 corner : slid) {
        if (in_room(corner) && clear(corner)) {
          stand(corner);
          return true;
        }
      }
    }
  }
  for (const Vec2 corner : corners) {
    if (!in_room(corner)) continue;
    stand(corner);
    return true;
  }
  // `stand` is called only just before returning true, so the tip hasn't been moved here.
  return false;
}

void UIUtils::SetAlpha(AnyNode tr, float alpha) {
  for (const Ref<Graphic>& graphic : GraphicsOf(tr)) graphic->SetAlpha(alpha);
}

void UIUtils::DoFade(AnyNode tr, float alpha, float duration) {
  // The graphics are gathered once, so one that becomes active during the fade isn't included.
  for (const Ref<Graphic>& graphic : GraphicsOf(tr)) TweenAlpha(*graphic, alpha, duration);
}

void UIUtils::SetImageLightAndBig(Ref<Image> image, std::optional<Sequence>& sequence, std::function<void()> callback) {
  if (!image) return Debuger::LogError("SetImageLightAndBig image can not null!");
  const Shared<Material> light = GetLightMaterial(image);
  if (!sequence) sequence.emplace(*image);
  sequence->Append(TweenScale(image->GetNode(), Vec3(kPulseScale), kPulseSeconds).SetEase(Ease::kLinear));
  // Inserted at 0, the brightening runs alongside the growth instead of after it. Both lambdas
  // share ownership of the material, which keeps it alive as long as they are.
  sequence->Insert(0, TweenValue(
                          *image, [light] { return light->GetFloat("_Light"); },
                          [light](float value) { light->SetFloat("_Light", value); }, kPulseLight, kPulseSeconds));
  sequence->SetLoops(Tween::kForever, LoopKind::kYoyo);
  if (callback) sequence->OnComplete(std::move(callback));
}

void UIUtils::ResetImageLightAndBig(Ref<Image> image, std::optional<Sequence>& sequence) {
  if (!image || !sequence) {
    return Debuger::LogWaring("ResetImageLightAndBig image can not null, mySequence can not null!");
  }
  image->GetNode().SetLocalScale(Vec3(1));
  sequence->Kill();
  // Emptied, so that the next SetImageLightAndBig builds a new sequence instead of appending to
  // the killed one.
  sequence.reset();
  SetLight(image, false);
}

bool UIUtils::CheckCameraDistance(AnyNode target) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !camera->GetNode().IsActive()) return false;
  TipDepthBorder& border = Global<TipDepthBorder>();
  if (!border._CameraInitBorder) {
    // Projects a point straight ahead of the camera at the view distance; its depth becomes the
    // border that targets are compared with.
    const Node& eye = camera->GetNode();
    border._borderZ = camera->WorldToViewport(eye.Position() + eye.Forward() * kTipViewDistance).z;
    border._CameraInitBorder = true;
  }
  return camera->WorldToViewport(target->Position()).z <= border._borderZ;
}

bool UIUtils::IsOverUI(Vec2 screen, std::string_view over_name) {
  for (const Ref<Graphic>& hit : Global<UiEvents>().Raycast(screen)) {
    // Only the name of the hit node itself counts, not those of its parents. With no hit at all
    // the answer is true.
    if (hit && hit->GetNode().Name() == over_name) return false;
  }
  return true;
}

// "12|3" gives 12 and 3, and further fields are ignored. "12" alone leaves both at -1, while
// "12|x" gives 12 and 0; both return false.
bool UIUtils::ParseVidozConsumeItem(int32_t& item_id, int32_t& item_num) {
  item_id = item_num = -1;
  const auto fields = Split(Constants()->VidOz_Dairy_Item, '|');
  if (fields.size() < 2) return false;
  const auto id = ParseNumber<int32_t>(fields[0]);
  const auto count = ParseNumber<int32_t>(fields[1]);
  item_id = id.value_or(0);
  item_num = count.value_or(0);
  return id && count;
}

Picture UIUtils::CaptureByCamera(Camera& camera, Int2 size, const std::string& file_name, bool alpha) {
  Picture picture = camera.Capture(size);
  if (!alpha) {
    // Starts at the fourth byte of the first pixel, its alpha, and steps a pixel at a time, making
    // the picture opaque.
    for (size_t i = 3; i < picture.bytes.size(); i += Picture::kPixelBytes) picture.bytes[i] = 255;
  }
  // A failed save is only logged; the caller still gets the picture.
  if (!file_name.empty() && !SaveFile(file_name, picture.ToPng())) {
    Debuger::LogError("Cannot write the picture " + file_name);
  }
  return picture;
}

// Null gives no value, which stays distinct from a message that serializes to an empty string.
std::optional<std::string> UIUtils::SerializeObject(const google::protobuf::MessageLite* message) {
  if (!message) return std::nullopt;
  return message->SerializeAsString();
}

std::string UIUtils::Compress(std::string_view bytes) {
  z_stream stream{};
  if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kGzipWindowBits, 8, Z_DEFAULT_STRATEGY) != Z_OK) {
    Fail("Cannot start compressing");
  }
  // deflateBound gives the largest size this stream can need, so a single deflate with Z_FINISH is
  // enough, and any result but Z_STREAM_END is a failure.
  std::string out(deflateBound(&stream, static_cast<uLong>(bytes.size())), '\0');
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int result = deflate(&stream, Z_FINISH);
  out.resize(stream.total_out);
  deflateEnd(&stream);
  if (result != Z_STREAM_END) Fail("Cannot compress");
  return out;
}

std::string UIUtils::Decompress(std::string_view bytes) {
  z_stream stream{};
  if (inflateInit2(&stream, kGzipWindowBits) != Z_OK) Fail("Cannot start decompressing");
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(bytes.data()));
  stream.avail_in = static_cast<uInt>(bytes.size());
  std::string out;
  std::array<char, kInflateBlock> block;
  int result = Z_OK;
  while (result != Z_STREAM_END) {
    stream.next_out = reinterpret_cast<Bytef*>(block.data());
    stream.avail_out = static_cast<uInt>(block.size());
    result = inflate(&stream, Z_NO_FLUSH);
    const size_t produced = block.size() - stream.avail_out;
    if (result != Z_OK && result != Z_STREAM_END) break;
    // Checked before appending, so `out` itself never passes the limit.
    if (out.size() + produced > kMaxDecompressedBytes) {
      result = Z_MEM_ERROR;
      break;
    }
    out.append(block.data(), produced);
    if (result == Z_OK && produced == 0 && stream.avail_in == 0) {
      result = Z_BUF_ERROR;  // the stream ends before its end
      break;
    }
  }
  // Frees the stream's state before either Fail below can throw.
  inflateEnd(&stream);
  if (result == Z_MEM_ERROR) Fail("The data grows beyond the limit when decompressed");
  if (result != Z_STREAM_END) Fail("The data is not a whole gzip stream");
  return out;
}

std::string UIUtils::Base64(std::string_view bytes) { return ToBase64(bytes); }

std::string UIUtils::CompressString(std::string_view text) { return ToBase64(Compress(text)); }

// Undoes CompressString in reverse; either step may throw.
std::string UIUtils::DecompressString(std::string_view text) { return Decompress(FromBase64(text)); }

float UIUtils::GetScaleFactor(const Canvas& canvas) {
  const Ref<CanvasScaler> scaler = canvas.GetNode().Get<CanvasScaler>();
  if (!scaler) return 1;
  const Vec2 screen(Screen::Size());
  const Vec2 reference = scaler->ReferenceSize();
  const float match = scaler->Match();
  // Blends the two ratios as powers of two: a match of 0 takes the width's, 1 the height's. Ratios
  // of 2 and 1 with a match of 0.5 give 2^0.5, about 1.41.
  return std::exp2(LerpUnclamped(std::log2(screen.x / reference.x), std::log2(screen.y / reference.y), match));
}

std::string UIUtils::NumToChinese(int number) {
  static constexpr std::array<std::string_view, 9> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九"};
  // Keeps the index below within the table: 3 reads entry 2, "三".
  if (number < 1 || number > 9) return {};
  return std::string(kNumerals[static_cast<size_t>(number - 1)]);
}

}  // namespace game
