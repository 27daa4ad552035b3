/*
 * Registers the kinds of layout for XML, describes them in text, and finds or removes the entries
 * of a time line by GUID. A TimeLine keeps points and layouts in two lists joined only by that
 * GUID, so removal has to go through both.
 */
#include "game/sim/skills/layouts.h"

#include <algorithm>
#include <iterator>

#include "game/core/random/guid.h"
#include "game/core/text/text_utility.h"
#include "game/core/text/type_name.h"
#include "game/core/xml/xml_type.h"
#include "game/sim/units.h"

namespace game::sim {

// A new layout class needs a line here and also a handler in LayoutBaseLogic, which throws for a
// class it does not know.
REGISTER_XML_KIND(LayoutBase, MissileLayout);
REGISTER_XML_KIND(LayoutBase, MotionLayout);
REGISTER_XML_KIND(LayoutBase, DamageLayout);
REGISTER_XML_KIND(LayoutBase, ParticleLayout);
REGISTER_XML_KIND(LayoutBase, LookAtTargetLayout);
REGISTER_XML_KIND(LayoutBase, RepeatTimeLayout);
REGISTER_XML_KIND(LayoutBase, UnitLayout);
REGISTER_XML_KIND(LayoutBase, PlaySoundLayout);
REGISTER_XML_KIND(LayoutBase, LanuchSelfLayout);
REGISTER_XML_KIND(LayoutBase, ShowTipWordLayout);
REGISTER_XML_KIND(LayoutBase, LayoutHidenHandWeapon);
REGISTER_XML_KIND(LayoutBase, LayoutADisvisable);
REGISTER_XML_KIND(LayoutBase, LayoutHideModel);
REGISTER_XML_KIND(LayoutBase, CameraShakeLayout);

std::string LayoutBase::NewGuid() { return NewGuidText(); }

// The type is taken from the object itself, so a kind without an override shows its own class name
// and not LayoutBase.
std::string LayoutBase::ToString() const { return TypeName(typeid(*this)); }

std::string MissileLayout::ToString() const {
  return TextUtility::Format("轨迹{0} 速度{1} 资源 {2}", movementType, speed, resourcesPath);
}

std::string MotionLayout::ToString() const { return TextUtility::Format("目标{0} 动画{1} ", targetType, motionName); }

std::string DamageLayout::ToString() const {
  return TextUtility::Format("目标{0} 范围{1} 效果 {2}", target, damageType, effectKey);
}

std::string ParticleLayout::ToString() const { return TextUtility::Format("资源{0}", path); }

std::string LookAtTargetLayout::ToString() const { return "转向施法目标"; }

std::string LanuchSelfLayout::ToString() const { return "发射自己(冲撞)"; }

std::string ShowTipWordLayout::ToString() const {
  // Time is in milliseconds and is shown in seconds with one decimal: 1500 reads as 1.5s.
  return TextUtility::Format("头顶文字:{0} 持续时间:{1:0.0}s", KeyOfWord, FromMilliseconds(Time));
}

std::string LayoutHidenHandWeapon::ToString() const {
  return TextUtility::Format("显示武器:{0}", IsVisable ? "是" : "不");
}

std::string LayoutADisvisable::ToString() const { return TextUtility::Format("透明消失:{0}s", hiddenTime); }

std::string LayoutHideModel::ToString() const {
  return TextUtility::Format("{0}-{1}", Target, IsVisable ? "显示" : "隐藏");
}

std::string CameraShakeLayout::ToString() const {
  // Only the time is converted. The offset and the area are printed as stored, in the centimetres
  // that CameraShakeActive converts.
  return TextUtility::Format("摄像机震动: 持续时间{0:0.0}s 震弧:{1} 距离:{2}", FromMilliseconds(time), offset,
                             effectArea);
}

std::vector<TimePoint> TimeLine::FindPointByGuid(std::string_view guid) const {
  std::vector<TimePoint> found;
  // Several points can carry the same GUID, so all matches are returned in order. They are copies,
  // and changing them leaves the time line as it was.
  std::ranges::copy_if(Points, std::back_inserter(found), [&](const TimePoint& point) { return point.GUID == guid; });
  return found;
}

void TimeLine::RemoveByGuid(std::string_view guid) {
  const std::string id(guid);  // it may be a view of what is removed
  std::erase_if(Points, [&](const TimePoint& point) { return point.GUID == id; });
  // All points with the GUID are removed but only the first matching layout. A GUID that matches
  // nothing changes nothing.
  if (const auto found = FindLayout(id); found != Layouts.end()) Layouts.erase(found);
}

std::vector<Shared<LayoutBase>>::const_iterator TimeLine::FindLayout(std::string_view guid) const {
  // Null entries are stepped over, not dereferenced. The iterator returned holds only until
  // Layouts is changed.
  return std::ranges::find_if(Layouts,
                              [&](const Shared<LayoutBase>& layout) { return layout && layout->GUID == guid; });
}

}  // namespace game::sim
