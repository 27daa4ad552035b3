/*
 * Each update compares the four numbers with the copies last taken and, on a difference, has the
 * share photo window generate its code again.
 */
#include "game/avatar/share/qr_code_param.h"

#include "engine/scene/component_type.h"
#include "game/avatar/windows/ui_create_character_sharephoto.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(QRCodeParam);

// Values set before the start count as applied and draw nothing.
void QRCodeParam::OnStart() { TakeAsApplied(); }

void QRCodeParam::OnUpdate() {
  if (m_centerLen == m_oldCenterLen_ && m_qrcodeLen == m_oldQrcodeLen_ && m_offsetX == m_oldOffsetX_ &&
      m_offsetY == m_oldOffsetY_) {
    return;
  }
  // Copied even when no window is found, so one change is handed on at most once.
  TakeAsApplied();
  if (const Ref<UICreateCharacter_Sharephoto> photo = UUIManager::S().GetUIWindow<UICreateCharacter_Sharephoto>()) {
    photo->GenerateQRCode(m_centerLen, m_qrcodeLen, m_offsetX, m_offsetY);
  }
}

void QRCodeParam::TakeAsApplied() {
  m_oldCenterLen_ = m_centerLen;
  m_oldQrcodeLen_ = m_qrcodeLen;
  m_oldOffsetX_ = m_offsetX;
  m_oldOffsetY_ = m_offsetY;
}

}  // namespace game
