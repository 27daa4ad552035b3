#pragma once

#include <string>

#include "engine/base/files.h"
#include "game/ui/window.h"

namespace game {

// The look on show as a picture to share: the figure as the creation camera sees it, with a QR code of its share code
// that has its face in the middle. Saving puts it into the pictures folder.
class UICreateCharacter_Sharephoto : public UUIAutoGenWindow {
 public:
  static constexpr int kCenterLen = 64, kQrcodeLen = 256, kOffsetX = 590, kOffsetY = 60;

  // Draws the photo afresh from the figure as it is now.
  void GenerateQRCode(int center_len, int qrcode_len, int x, int y);
  // Where photos are saved: the setting "PicturesFolder", else the desktop's pictures folder.
  static FilePath PicturesFolder();
  const std::string& SavePath() const { return m_SavePath_; }
  const Shared<Texture>& Photo() const { return m_CapturePhoto_; }

 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  void OnSaveBtnClick();

  Shared<Texture> m_CapturePhoto_;
  std::string m_SavePath_;
  FilePath m_DestPath_;
  Control<RawImage> photo_{this, "photo"};
  Control<Button> save_{this, "save"}, weibo_{this, "weibo"}, friends_{this, "friends"}, wechat_{this, "wechat"};
  Control<Text> saveText_{this, "saveText"}, weiboText_{this, "weiboText"}, friendsText_{this, "friendsText"};
  Control<Text> wechatText_{this, "wechatText"}, text_{this, "Text"};
  Control<Button> closeBtn_{this, "CloseBtn"};
};

}  // namespace game
