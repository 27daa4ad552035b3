// The actions that test what the interface shows.
#pragma once

#include "game/guide/guide_script.h"

namespace game::guide {

// Identified by a number, whereas the window and tip checks below use a name.
struct CheckBuildingViewAction : GuideAction {
  int32_t ID = 0;
  bool Doing = false;
  FIELDS_AFTER(GuideAction, ID, Doing)
};

struct CheckRiskerShopAvailableAction : GuideAction {
  int32_t lifeType = 0;
  FIELDS_AFTER(GuideAction, lifeType)
};

struct CheckTipIsVisibleAction : GuideAction {
  std::string tipName;
  // Both flags start false, so a script that wants an open tip or a wait has to say so.
  bool bOpen = false;
  bool iswait = false;
  FIELDS_AFTER(GuideAction, tipName, bOpen, iswait)
};

// Adds no fields, so the kind alone says what is tested.
struct CheckUICastleFuncActive : GuideAction {};

struct CheckUIComponentClickAction : GuideAction {
  std::string uiPath;
  FIELDS_AFTER(GuideAction, uiPath)
};

struct CheckUIComponentVisibleAction : GuideAction {
  std::string path;
  std::string uiname;
  bool blast = false;
  FIELDS_AFTER(GuideAction, path, uiname, blast)
};

struct CheckUIIsVisableAction : GuideAction {
  std::string uiName;
  // Doing and Close are independent flags, which allows four combinations; a script that gives
  // only the name has both off.
  bool Doing = false;
  bool Close = false;
  FIELDS_AFTER(GuideAction, uiName, Doing, Close)
};

}  // namespace game::guide
