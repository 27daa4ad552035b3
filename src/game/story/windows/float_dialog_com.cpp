/*
 * Redraws the speech bubble's current line whenever its side or kind differs from the one last
 * drawn.
 */
#include "game/story/windows/float_dialog_com.h"

#include "engine/scene/component_type.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(FloatDialogCom);

void FloatDialogCom::OnStart() { m_Dialog = UUIManager::S().GetUIWindow<UUIFloatdialog>(); }

void FloatDialogCom::SetSiteAndType(FDSite site, FDSiteType type) {
  // Setting the old values together with the new ones keeps OnUpdate from redrawing for this
  // change.
  m_OldSite = m_Site = site;
  m_OldSiteType = m_SiteType = type;
}

void FloatDialogCom::ShowCurDialog(std::string_view word) {
  if (m_Dialog) m_Dialog->ShowCurDialog(m_Site, m_SiteType, word);
}

void FloatDialogCom::OnUpdate() {
  if (m_Site == m_OldSite && m_SiteType == m_OldSiteType) return;
  ShowCurDialog({});
  m_OldSite = m_Site;
  m_OldSiteType = m_SiteType;
}

}  // namespace game
