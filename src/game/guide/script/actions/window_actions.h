// The actions that open, close and alter windows.
#pragma once

#include "game/guide/guide_script.h"
#include "game/guide/script/actions/action_enums.h"

namespace game::guide {

struct ClickUICastleBtnNavAction : GuideAction {};

struct CloseVidozBookAction : GuideAction {};

struct ControlTipChildAction : GuideAction {
  std::string tipName;
  std::string path;
  bool IsShow = false;
  FIELDS_AFTER(GuideAction, tipName, path, IsShow)
};

struct ControlUIChildAction : GuideAction {
  std::string uiName;
  std::string uiPath;
  bool IsShow = false;
  FIELDS_AFTER(GuideAction, uiName, uiPath, IsShow)
};

struct HideWindowAction : GuideAction {
  // ALL is the first enumerator, so it is zero and is what type{} below yields: an action that
  // leaves type unset carries ALL, whatever name holds.
  enum class HideWindowType { ALL, ByName };
  BOOST_DESCRIBE_NESTED_ENUM(HideWindowType, ALL, ByName)

  HideWindowType type{};
  std::string name;
  bool ContainMainWindow = false;
  std::string exceptName;
  FIELDS_AFTER(GuideAction, type, name, ContainMainWindow, exceptName)
};

struct HighLightBuildingInListAction : GuideAction {
  // Numbers run on from the last one given: ENone to EDecorate are 0 to 4, ERoad to EOther are 500
  // to 502, and Ebox is 599. With such gaps a value cannot serve as a table index.
  enum class ActionBuildingShowType {
    ENone,
    ELife,
    ERisk,
    EFunction,
    EDecorate,
    ERoad = 500,
    ETree,
    EOther,
    Ebox = 599
  };
  BOOST_DESCRIBE_NESTED_ENUM(ActionBuildingShowType, ENone, ELife, ERisk, EFunction, EDecorate, ERoad, ETree, EOther,
                             Ebox)

  ActionBuildingShowType ShowType{};
  int32_t Index = 0;
  FIELDS_AFTER(GuideAction, ShowType, Index)
};

struct OpenBuildingListAction : GuideAction {
  // Has the same numbers as ActionBuildingShowType, but scoped enums do not convert into each
  // other, so a change to one must be repeated by hand in the other. The last name is EBox here
  // and Ebox there, which matters wherever enumerators are matched by their described names.
  enum class BuildingShowType { ENone, ELife, ERisk, EFunction, EDecorate, ERoad = 500, ETree, EOther, EBox = 599 };
  BOOST_DESCRIBE_NESTED_ENUM(BuildingShowType, ENone, ELife, ERisk, EFunction, EDecorate, ERoad, ETree, EOther, EBox)

  BuildingShowType buildingShowType{};
  FIELDS_AFTER(GuideAction, buildingShowType)
};

struct OpenWindowAction : GuideAction {
  // ShowAsDialog is zero, and so it is the mode of an action that sets no showType.
  enum class ShowType { ShowAsDialog, ShowNavgation, ShowWindow, ShowConfirm, ShowAsBackground, ShowAsNotify };
  BOOST_DESCRIBE_NESTED_ENUM(ShowType, ShowAsDialog, ShowNavgation, ShowWindow, ShowConfirm, ShowAsBackground,
                             ShowAsNotify)

  std::string uiName;
  ShowType showType{};
  bool AutoClose = false;
  bool bAsync = false;
  bool bMask = false;
  FIELDS_AFTER(GuideAction, uiName, showType, AutoClose, bAsync, bMask)
};

struct SetRecruitRiskerLiftTagParticleEffectAction : GuideAction {
  // Value-initialised to zero, whatever that value means in ERiskerPropertyType.
  ERiskerPropertyType eRiskerProperty{};
  FIELDS_AFTER(GuideAction, eRiskerProperty)
};

struct SetRecruitRiskerRectViewAction : GuideAction {
  ERiskerPropertyType eRiskerProperty{};
  FIELDS_AFTER(GuideAction, eRiskerProperty)
};

struct StoryEndAnimationAction : GuideAction {};

}  // namespace game::guide
