/*
 * Compares the wanted place with the last one shown on each update, and has the bubble shown again
 * when they differ.
 */
#include "game/story/windows/dialog/float_dialog_com.h"

#include "engine/scene/component_type.h"
#include "game/ui/uui_manager.h"

namespace game {

REGISTER_COMPONENT(FloatDialogCom);

void FloatDialogCom::OnStart() { dialog_ = UUIManager::S().GetUIWindow<UUIFloatdialog>(); }

void FloatDialogCom::SetSiteAndType(FDSite site, FDSiteType type) {
  // Setting both pairs together keeps the next OnUpdate from showing the bubble a second time.
  old_site_ = m_Site = site;
  old_site_type_ = m_SiteType = type;
}

void FloatDialogCom::ShowCurDialog(std::string_view word) {
  if (dialog_) dialog_->ShowCurDialog(m_Site, m_SiteType, word);
}

void FloatDialogCom::OnUpdate() {
  if (m_Site == old_site_ && m_SiteType == old_site_type_) return;
  ShowCurDialog({});
  old_site_ = m_Site;
  old_site_type_ = m_SiteType;
}

}  // namespace game
