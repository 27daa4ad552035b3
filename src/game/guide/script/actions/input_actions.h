// The actions that lock the input, or let only some of it through.
#pragma once

#include "game/core/math/rects.h"
#include "game/core/math/u_vector.h"
#include "game/guide/guide_script.h"
#include "game/guide/script/actions/action_enums.h"

namespace game::guide {

// Each end of the drag can be described by a position or by a component's name with an offset. The
// start and end groups mirror each other, so a change to one usually belongs in the other.
struct DragGestureAction : GuideAction {
  UVector3 startPos;
  UVector3 endPos;
  float interval = 0;
  float lastTime = 0;
  std::string uiBindingComponentPath;
  std::string startUIComponent;
  UVector3 startOffset;
  std::string endUIComponent;
  UVector3 endOffset;
  FIELDS_AFTER(GuideAction, startPos, endPos, interval, lastTime, uiBindingComponentPath, startUIComponent, startOffset,
               endUIComponent, endOffset)
};

struct LockOperaterAction : GuideAction {
  // ALL comes first and is therefore the value of an unset lockType: a script that names no type
  // has the widest one.
  enum class LockOpType { ALL, TapEvent, GestureEvent, OnlyEnableDragEvent, MaskUI, DragGestureEvent };
  BOOST_DESCRIBE_NESTED_ENUM(LockOpType, ALL, TapEvent, GestureEvent, OnlyEnableDragEvent, MaskUI, DragGestureEvent)

  LockOpType lockType{};
  // The editor text treats -1 and 0 alike, as a lock without a time limit.
  float revertTime = -1;  // milliseconds
  FIELDS_AFTER(GuideAction, lockType, revertTime)
};

struct OverEventUIWithNotifyMessageAction : GuideAction {
  // Defaults to BuildingProduction, the first enumerator, so an omitted property looks like a
  // chosen one.
  ERiskerPropertyType eRiskerProperty{};
  std::string notifyMessage;
  FIELDS_AFTER(GuideAction, eRiskerProperty, notifyMessage)
};

struct SetImageEffectAction : GuideAction {
  std::string uiName;
  std::string path;
  std::string btpath;
  bool model = false;
  FIELDS_AFTER(GuideAction, uiName, path, btpath, model)
};

struct SetUIEnableRectAction : GuideAction {
  std::string uipath;
  URect rect;
  bool isUse = false;
  FIELDS_AFTER(GuideAction, uipath, rect, isUse)
};

// Two pairs of window name and component path, with the flag between them; the field list keeps
// that order.
struct SetUIModalDragableAction : GuideAction {
  std::string uiname;
  std::string compath;
  bool IsModal = false;
  std::string uiname2;
  std::string compath2;
  FIELDS_AFTER(GuideAction, uiname, compath, IsModal, uiname2, compath2)
};

// Both numbers start at 0, while the speed of ParticleRangeAction starts at -1.
struct ShowCommissionFailNotifyAction : GuideAction {
  int32_t size = 0;
  int32_t speed = 0;
  FIELDS_AFTER(GuideAction, size, speed)
};

}  // namespace game::guide
