#pragma once

#include "game/story/windows/dialog/uui_floatdialog.h"

namespace game {

// Remembers on which side and edge the floating bubble sits, and shows it again when that changes.
class FloatDialogCom : public Component {
 public:
  // Both the shown and the wanted place; the bubble calls it when it shows.
  void SetSiteAndType(FDSite site, FDSiteType type);
  void ShowCurDialog(std::string_view word);

  void OnStart() override;
  void OnUpdate() override;

  FDSite m_Site = FDSite::Left;
  FDSiteType m_SiteType = FDSiteType::Top;

 private:
  Ref<UUIFloatdialog> dialog_;
  FDSite old_site_ = FDSite::Left;
  FDSiteType old_site_type_ = FDSiteType::Top;
};

}  // namespace game
