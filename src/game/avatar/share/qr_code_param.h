#pragma once

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

// For tuning the share photo by hand: a change to any of its four numbers draws the photo again with them.
class QRCodeParam : public Component {
 public:
  void OnStart() override;
  void OnUpdate() override;

  int m_centerLen = 64;
  int m_qrcodeLen = 256;
  int m_offsetX = 590;
  int m_offsetY = 60;
  FIELDS(m_centerLen, m_qrcodeLen, m_offsetX, m_offsetY)

 private:
  void TakeAsApplied();

  int m_oldCenterLen_ = 64;
  int m_oldQrcodeLen_ = 256;
  int m_oldOffsetX_ = 590;
  int m_oldOffsetY_ = 60;
};

}  // namespace game
