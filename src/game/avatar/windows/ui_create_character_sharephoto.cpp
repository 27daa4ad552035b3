/*
 * Takes a picture of the figure whenever the window is shown, pastes a QR code with the face in
 * its middle onto it, and writes it to disk on request. The capture is made at the pixel size of
 * its place on the screen, so the layout's measures are scaled before the code is drawn. The
 * finished texture is the link between the two halves: showing sets it, and saving does nothing
 * while it is null.
 */
#include "game/avatar/windows/ui_create_character_sharephoto.h"

#include <cstdlib>

#include "engine/base/files.h"
#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/share/qr_code.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/core/text/date_time.h"
#include "game/core/text/text_utility.h"
#include "game/ui/ui_utils.h"

namespace game {
namespace {

constexpr std::string_view kPicturesKey = "PicturesFolder";
// Day, hour, minute and second, without leading zeros.
constexpr std::string_view kCaptureName = "CaptureImage{0}{1}{2}{3}.png";

// Copies what of `part` falls inside `picture`, its lower-left corner at `origin`, rows counting upward.
void PasteClipped(Picture& picture, const Picture& part, Int2 origin) {
  // Walks over the whole part and tests each pixel, so an origin that is negative or too far right
  // merely loses the pixels outside.
  for (int y = 0; y < part.size.y; ++y) {
    for (int x = 0; x < part.size.x; ++x) {
      const Int2 to{origin.x + x, origin.y + y};
      if (to.x < 0 || to.y < 0 || to.x >= picture.size.x || to.y >= picture.size.y) continue;
      // Rows are stored from the top while `y` counts from the bottom, so both sides are flipped.
      // With a picture 100 high, a part 10 high and origin.y 5, y = 0 copies the part's row 9 to
      // the picture's row 94.
      picture.Set({to.x, picture.size.y - 1 - to.y}, part.At({x, part.size.y - 1 - y}));
    }
  }
}

}  // namespace

REGISTER_WINDOW(UICreateCharacter_Sharephoto);

void UICreateCharacter_Sharephoto::InitModel() {
  SetWord(saveText_, "UI_CreateCharacter_Save");
  SetWord(weiboText_, "UI_CreateCharacter_Weibo");
  SetWord(friendsText_, "UI_CreateCharacter_Friends");
  SetWord(wechatText_, "UI_CreateCharacter_Wechat");
  SetWord(text_, "UI_CreateCharacter_PormptText");
  OnClick(save_, [this] { OnSaveBtnClick(); });
  // The three share buttons only show a notice; no picture leaves the window through them.
  for (const Ref<Button>& share : {weibo_.get(), friends_.get(), wechat_.get()}) {
    OnClick(share, [] { UUITipDrawer::S().ShowNotifyWord("UI_CreateCharacter_ShareNoOpen"); });
  }
  OnClick(closeBtn_, [this] { HideWindow(); });
}

void UICreateCharacter_Sharephoto::OnShow() {
  UUIAutoGenWindow::OnShow();
  GenerateQRCode(kCenterLen, kQrcodeLen, kOffsetX, kOffsetY);
}

void UICreateCharacter_Sharephoto::GenerateQRCode(int center_len, int qrcode_len, int x, int y) {
  // Cleared before anything can fail, so that after an early return saving finds no photo instead
  // of an outdated one.
  m_CapturePhoto_ = nullptr;
  const Ref<CharacterGate> gate = UAppliaction::Get<CharacterGate>();
  const Ref<Node> camera_node = gate ? gate->CharCamera() : nullptr;
  const Ref<Camera> camera = camera_node ? camera_node->Get<Camera>() : nullptr;
  if (!camera) return Debuger::LogWaring("Sharephoto: no creation camera to take the photo with");
  RebuildLayoutNow(*Root());  // the photo takes the size that its place has on the screen
  // At least one pixel each way, even if the place has collapsed to nothing.
  const Int2 size = glm::max(Int2(photo_->Rect().ScreenBox().Size()), Int2(1));
  Picture photo = UIUtils::CaptureByCamera(*camera, size, {}, true);
  if (photo.size.x <= 0 || photo.size.y <= 0) return;
  // The numbers are of the window's own layout, which a larger screen draws with more pixels.
  const float width = photo_->Rect().Size().x;
  // For example, a place 800 wide in the layout and 1600 pixels on the screen gives 2, so a code
  // of 256 becomes 512 and an x of 590 becomes 1180. A width of zero falls back to 1 and avoids
  // the division.
  const float scale = width > 0 ? static_cast<float>(size.x) / width : 1;
  // Lengths stay at 1 or more after rounding, whereas the offsets below are rounded without that
  // floor because 0 is a valid position.
  const auto pixels = [scale](int length) { return std::max(1, static_cast<int>(std::lround(length * scale))); };
  center_len = pixels(center_len);
  qrcode_len = pixels(qrcode_len);
  x = static_cast<int>(std::lround(x * scale));
  y = static_cast<int>(std::lround(y * scale));
  // Without a head camera the photo is still kept, just without a code.
  if (const Ref<Camera> head = gate->HeadCamera()) {
    const std::string text = gate->GenerateCRCodeStr();
    // The room depends on the text and the code's size, so the same text must be used here and for
    // drawing the code.
    center_len = std::min(center_len, QRCode::IconRoom(text, qrcode_len));
    const Picture icon = UIUtils::CaptureByCamera(*head, {center_len, center_len}, {}, true);
    const Shared<Texture> code = QRCode::GenerateQRImage3(text, qrcode_len, qrcode_len, icon);
    // A photo narrower than the code's place keeps the code whole at its right edge.
    const Int2 origin{std::clamp(x, 0, std::max(0, photo.size.x - code->Size().x)),
                      std::clamp(y, 0, std::max(0, photo.size.y - code->Size().y))};
    // With a photo 800 wide, a code of 256 and x = 590, the origin moves left to 544. If the photo
    // is only 200 wide, the origin is 0 and the clipping drops the last 56 columns.
    PasteClipped(photo, code->Pixels(), origin);
  }
  // The pixels are moved out, so `photo` must not be used after this.
  m_CapturePhoto_ = MakeShared<Texture>(std::move(photo));
  photo_->SetTexture(m_CapturePhoto_);
}

// The first non-empty source wins, and a variable set to an empty string counts as unset. With
// only HOME=/home/u the result is /home/u/Pictures; without HOME it is Pictures under the working
// directory.
FilePath UICreateCharacter_Sharephoto::PicturesFolder() {
  const std::string set = UAppliaction::S().GetConfigKey(kPicturesKey);
  if (!set.empty()) return FilePath(set);
  if (const char* pictures = std::getenv("XDG_PICTURES_DIR"); pictures && *pictures) return FilePath(pictures);
  const char* home = std::getenv("HOME");
  return FilePath(home && *home ? home : ".") / "Pictures";
}

// "Saved" is said only of a photo that was written.
void UICreateCharacter_Sharephoto::OnSaveBtnClick() {
  Debuger::Log("OnSaveBtnClick");
  if (!m_CapturePhoto_) return;
  const DateTime now = DateTime::LocalNow(*Time::GetClock());
  // Day 5 at 14:03:09 gives CaptureImage51439.png.
  const std::string file = TextUtility::Format(kCaptureName, now.Day(), now.Hour(), now.Minute(), now.Second());
  const FilePath folder = PicturesFolder();
  const FilePath path = folder / file;
  if (!SaveFile(path, m_CapturePhoto_->Pixels().ToPng())) {
    Debuger::LogWaring("Sharephoto: cannot write " + path.string());
    return UUITipDrawer::S().ShowNotifyWord("UI_CreateCharacter_PhotoNotSaved");
  }
  // Set only once the file is written, so after a failure both members still name the last
  // successful save.
  m_DestPath_ = folder;
  m_SavePath_ = path.string();
  UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("UI_CreateCharacter_PhotoSave", m_SavePath_));
}

}  // namespace game
