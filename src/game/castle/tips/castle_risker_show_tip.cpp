/*
 * Keeps a list of tips on a character's node and draws those whose anchor is in view. The static
 * Add functions create the component when the node has none, put a tip in its list or refresh one
 * already there, and return a shared pointer that RemoveTip accepts later. On update, ended tips
 * are dropped first, then CheckBox projects each remaining anchor and the tip's Draw passes the
 * point to UUITipDrawer. The id that Draw returns is stored in the tip and handed back at its next
 * drawing.
 */
#include "game/castle/tips/castle_risker_show_tip.h"

#include "engine/render/camera/camera.h"
#include "engine/scene/time.h"
#include "game/core/time/timer_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr float kFarthestTipDepth = 55;
// A tip over somebody at the very edge of the picture would stick out of it.
constexpr float kEdgeMargin = 0.08f;

}  // namespace

// An endless tip holds -1, which is less than the clock, so it must be ruled out before the times
// are compared.
bool RiskerCommonTip::HasEnded() const { return endTime != kEndless && endTime < Time::Real(); }

int RiskerCommonTip::Draw(Vec3 view_point) const {
  UUITipDrawer& drawer = UUITipDrawer::S();
  switch (type) {
    case CommonTipType::eName:
      return drawer.DrawNameBar(tipID, txt, view_point);
    case CommonTipType::eTalkWord:
      return drawer.DrawWords(tipID, txt, view_point);
    case CommonTipType::eSkillName:
      return drawer.DrawReleaseSkillName(tipID, txt, view_point);
    case CommonTipType::eMind:
      return drawer.DrawMind(tipID, txt, Vec2(view_point));
  }
  // Reached only by a value outside the enumerators; the id stays as it was.
  return tipID;
}

bool RiskerHPTip::HasEnded() const { return endTime < Time::Real(); }

int RiskerHPTip::Draw(Vec3 view_point) const {
  return UUITipDrawer::S().DrawHpbar(tipID, hp, maxHp, campType, view_point);
}

// Measured by the server's clock through TimerManager, unlike the other tips, which end by
// Time::Real().
bool RiskerCollectTip::HasEnded() const { return TimerManager::S().IsTimeOut(endSeverTime); }

int RiskerCollectTip::Draw(Vec3 view_point) const {
  return UUITipDrawer::S().DrawCollect(tipID, startServerTime, endSeverTime, view_point, /*is_collect=*/true);
}

bool RiskerExpUpTip::HasEnded() const { return endTime < Time::Real(); }

int RiskerExpUpTip::Draw(Vec3 view_point) const {
  return UUITipDrawer::S().DrawExpUp(tipID, exp, startTime, endTime, view_point);
}

template <class Tip>
Shared<Tip> CastleRiskerShowTip::Add(Node& character, Ref<Node> parent) {
  const auto tip = std::make_shared<Tip>();
  tip->parent = parent;
  character.GetOrAdd<CastleRiskerShowTip>()->tips_.push_back(tip);
  return tip;
}

// Returns the first tip of this type that matches. A tip found this way keeps its tipID and its
// old parent; the `parent` given here is used only for a new one.
template <class Tip, class Matches>
Shared<Tip> CastleRiskerShowTip::FindOrAdd(Node& character, Ref<Node> parent, Matches matches) {
  for (const auto& each : character.GetOrAdd<CastleRiskerShowTip>()->tips_) {
    if (const auto tip = std::dynamic_pointer_cast<Tip>(each); tip && matches(*tip)) return tip;
  }
  return Add<Tip>(character, parent);
}

Shared<RiskerTip> CastleRiskerShowTip::AddCommonTip(Node& character, Ref<Node> parent, std::string_view text,
                                                    CommonTipType type, float seconds) {
  // Names and thoughts are not matched, so each call for them adds another tip.
  const bool replaces = type == CommonTipType::eTalkWord || type == CommonTipType::eSkillName;
  const auto tip = FindOrAdd<RiskerCommonTip>(character, parent,
                                              [&](const RiskerCommonTip& old) { return replaces && old.type == type; });
  tip->txt = text;
  tip->type = type;
  // With 3 seconds at real time 100 the tip ends after 103; kEndless is stored unchanged, as
  // HasEnded looks for that exact value.
  tip->endTime = seconds == RiskerCommonTip::kEndless ? seconds : Time::Real() + seconds;
  return tip;
}

Shared<RiskerTip> CastleRiskerShowTip::AddHPTip(Node& character, Ref<Node> parent, int32_t hp, int32_t max,
                                                int32_t camp, float seconds) {
  // A repeated call for the same bone updates the bar's values and restarts its time.
  const auto tip =
      FindOrAdd<RiskerHPTip>(character, parent, [&](const RiskerTip& old) { return old.parent == parent; });
  tip->hp = hp;
  tip->maxHp = max;
  tip->campType = camp;
  tip->endTime = Time::Real() + seconds;
  return tip;
}

Shared<RiskerTip> CastleRiskerShowTip::AddCollectTip(Node& character, Ref<Node> parent, int64_t start_time,
                                                     int64_t end_time) {
  const auto tip = Add<RiskerCollectTip>(character, parent);
  tip->startServerTime = start_time;
  tip->endSeverTime = end_time;
  return tip;
}

Shared<RiskerTip> CastleRiskerShowTip::AddExpUpTip(Node& character, Ref<Node> parent, int64_t exp, bool is_level_up,
                                                   float seconds) {
  const auto tip = Add<RiskerExpUpTip>(character, parent);
  tip->exp = exp;
  tip->isLevelUp = is_level_up;
  // The clock is read once, so that the end lies exactly `seconds` after the start.
  tip->startTime = Time::Real();
  tip->endTime = tip->startTime + seconds;
  return tip;
}

// Compares by address, and does nothing if the node has no component or the tip has already left
// the list.
void CastleRiskerShowTip::RemoveTip(Node& character, const Shared<RiskerTip>& tip) {
  const auto list = character.Get<CastleRiskerShowTip>();
  if (list) std::erase_if(list->tips_, [&](const auto& each) { return each.get() == tip.get(); });
}

void CastleRiskerShowTip::SetShown(Node& character, bool shown) {
  // Creates the component if need be, so that a character hidden before its first tip stays hidden
  // when one is added.
  character.GetOrAdd<CastleRiskerShowTip>()->shown_ = shown;
}

std::optional<Vec3> CastleRiskerShowTip::CheckBox(const Ref<Node>& anchor) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera || !anchor) return std::nullopt;
  const Vec3 point = camera->WorldToViewport(anchor->Position());
  // A coordinate equals its clamped value only within the margins: 0.5 stays 0.5 and passes, while
  // 0.95 becomes 0.92 and fails. A depth of 0 or less is not in front of the camera.
  const bool is_seen = point.z > 0 && point.z <= kFarthestTipDepth &&
                       point.x == std::clamp(point.x, kEdgeMargin, 1 - kEdgeMargin) &&
                       point.y == std::clamp(point.y, kEdgeMargin, 1 - kEdgeMargin);
  return is_seen ? std::optional(point) : std::nullopt;
}

void CastleRiskerShowTip::OnUpdate() {
  // Runs before the check of `shown_`, so the time of a hidden character's tips runs on and those
  // that end meanwhile are dropped.
  std::erase_if(tips_, [](const auto& tip) { return tip->HasEnded(); });
  if (!shown_) return;
  for (const auto& tip : tips_) {
    // A tip out of view is skipped but keeps its place in the list and its tipID.
    if (const std::optional<Vec3> point = CheckBox(tip->parent)) tip->tipID = tip->Draw(*point);
  }
}

}  // namespace game
