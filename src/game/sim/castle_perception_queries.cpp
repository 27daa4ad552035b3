// What trees and skills ask about the world.
#include <algorithm>

#include "game/config/rows.h"
#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/core/random/randomer.h"
#include "game/sim/castle_perception.h"

namespace game::sim {
namespace {

// From this angle on, the sector covers all directions and FindTargets skips the test of
// direction.
constexpr float kFullCircle = 360;

// The elements of a kind that still have their view and pass the test.
template <class T, class Result = T>
std::vector<Shared<Result>> ElementsWhere(const GState& state, auto&& is_wanted) {
  std::vector<Shared<Result>> found;
  state.EachOf<T>([&](T& element) {
    // The view is tested first, so `is_wanted` may dereference it, as the building searches do.
    if (element.ElementView() && is_wanted(element)) found.push_back(Share(element));
    return false;
  });
  return found;
}

// The same for characters, whose test comes before their views are looked at: most fail on their own fields, which
// spares the reads of views and nodes elsewhere in memory. The test must therefore do without the view.
std::vector<Shared<Character>> CharactersWhere(const GState& state, auto&& is_wanted) {
  std::vector<Shared<Character>> found;
  state.EachOf<Character>([&](Character& element) {
    if (is_wanted(element) && element.ElementView()) found.push_back(Share(element));
    return false;
  });
  return found;
}

// Measures between positions and ignores sizes, and a distance equal to the radius counts.
// FindOneTarget uses Character::Distance instead, so the same radius reaches further there for
// large characters.
bool StandsWithin(float radius, const auto& a, const auto& b) {
  return UVector3::Distance(a.Position(), b.Position()) <= radius;
}

// `ignore` lifts the target lock only; the dead are refused either way.
bool IsLivingTarget(FilterType filter, const Character& owner, const Character& target, bool ignore = false) {
  return CastlePerception::CompareCamp(filter, owner, target, ignore) && !target.Dead();
}

// The lowest wins. None when the choice is left to chance.
std::optional<double> RankOfTarget(FindTargetResultFiterType preference, const Character& target) {
  using enum FindTargetResultFiterType;
  // Preferences for the highest value are negated so that one search for the minimum serves them
  // all: for Strongest, levels 3 and 7 rank as -3 and -7, and 7 wins. Nearest ranks all alike and
  // leaves the choice to the distance that FindOneTarget compares next.
  switch (preference) {
    case Nearest:
      return 0;
    case MinHP:
      return target.HP();
    case MaxMP:
      return -static_cast<double>(target.HP());
    case MinHPRate:
      return target.HPRate();
    case MaxHPRate:
      return -target.HPRate();
    case Weakest:
      return target.Level;
    case Strongest:
      return -static_cast<double>(target.Level);
    default:
      return std::nullopt;
  }
}

bool IsDeadOnRecord(const Character& character) {
  // Only adventurers have a record to check; for other characters the caller's own test of Dead()
  // is enough.
  const auto* risker = dynamic_cast<const CastleRisker*>(&character);
  if (!risker) return true;
  // CharactersWhere looks at the view after this test, so a missing one has to be caught here.
  if (!risker->View()) return false;
  const auto info = risker->View()->GetInfo();
  return info && info->risker_state() == proto::RST_DEAD;
}

bool MeetsConstruction(const IBuildingView& building, bool must_be_finished) {
  // Answered before the info is read, so a building without info passes when its state does not
  // matter, and fails when it must be finished.
  if (!must_be_finished) return true;
  const auto info = building.GetBuildingInfo();
  return info && info->status() == proto::DEFAULT;
}

Shared<CastleBuilding> AnyBuildingNear(const GState& state, const Character& owner, float radius, bool must_be_finished,
                                       auto&& is_wanted) {
  return Randomer::RandomList(ElementsWhere<CastleBuilding>(state, [&](const CastleBuilding& building) {
    const IBuildingView& view = *building.ElementView();
    // The test given by the caller runs last, on buildings already near enough and in the right
    // state. Distance is from position to position, so a building's extent does not count.
    return MeetsConstruction(view, must_be_finished) && StandsWithin(radius, owner, building) && is_wanted(view);
  }));
}

// The row of the point's first gather point, if that is free, not used up, and within the adventurer's level.
Ptr<const row::GatherPoint> OpenGatherPoint(Ptr<const proto::CollectionPoint> point, const Character& risker) {
  // Only the first gather point is looked at; a point without any is closed.
  if (!point || point->gather_point().empty()) return nullptr;
  const proto::GatherPoint& gather = point->gather_point(0);
  const auto config = FindRow<row::GatherPoint>(gather.gather_point_id());
  // The row is tested first because the other tests read it. With GatherTimes 3, a point gathered
  // 0, 1 or 2 times is open and one gathered 3 times is used up. A positive risker_id means that
  // somebody holds it.
  const bool is_open = config && risker.Level >= config->LevelRequire &&
                       gather.collected_times() < config->GatherTimes && gather.risker_id() <= 0;
  return is_open ? config : nullptr;
}

}  // namespace

// The camp first, which rules out the most.
bool CastlePerception::CompareCamp(FilterType fiter_type, const Character& owner, const Character& target,
                                   bool ignore) {
  // The owner is also its own ally: OwnerTeam includes it, and OwerTeamWithOutOwner has to take it
  // out again. Identity goes by element index.
  const bool is_owner = target.Index() == owner.Index();
  const bool is_ally = target.CampType == owner.CampType;
  const bool is_in_camp = [&] {
    switch (fiter_type) {
      case FilterType::Owner:
        return is_owner;
      case FilterType::OwnerTeam:
        return is_ally;
      case FilterType::OwerTeamWithOutOwner:
        return is_ally && !is_owner;
      case FilterType::EmenyTeam:
        return !is_ally;
      case FilterType::AllWithOutOwner:
        return !is_owner;
      default:
        return true;
    }
  }();
  // The mission must match under every filter, even the default that accepts all camps. `ignore`
  // has no say in that; it only lifts the lock.
  return is_in_camp && target.MissionID == owner.MissionID && (ignore || !target.Lock.IsLock(proto::ALT_NOTTarget));
}

Shared<Character> CastlePerception::FindOneTarget(const Character& owner, FilterType fiter_type,
                                                  FindTargetResultFiterType result_type, float radius,
                                                  bool ignore) const {
  // Shared by both ways of searching, so that they accept the same characters. The distance here
  // takes sizes into account.
  const auto is_wanted = [&](const Character& target) {
    return IsLivingTarget(fiter_type, owner, target, ignore) && Character::Distance(target, owner) <= radius;
  };
  std::vector<Shared<Character>> candidates;
  if (!view_) {
    candidates = CharactersWhere(State(), is_wanted);
  } else {
    // Only those close enough to pass, whatever their size, are tested; they come in the order of a full search.
    const uint64_t moves = view_->CharacterMoves();
    // The grid knows positions only, so the sizes that the distance test allows for are added to
    // the reach: radius 5, an owner of 0.5 and a largest size of 1 give 6.5. The same `moves` goes
    // to both grid calls, so the second finds the grid up to date.
    const float reach = radius + owner.Size() + grid_.LargestSize(State(), moves);
    // The list belongs to the grid and is refilled by the next search, so nothing in this loop may
    // call Near again.
    for (Character* target : grid_.Near(State(), moves, owner.Position(), reach)) {
      // The grid keeps the characters of its last build, so whether each is still enabled and has
      // a view is asked anew.
      if (target->Enable() && is_wanted(*target) && target->ElementView()) candidates.push_back(Share(*target));
    }
  }
  // An empty list leaves here before front() is read. The rank's presence depends on the
  // preference alone, so asking for one candidate settles it for all of them.
  if (candidates.empty() || !RankOfTarget(result_type, *candidates.front())) return Randomer::RandomList(candidates);
  return *std::ranges::min_element(candidates, std::less<>(), [&](const Shared<Character>& target) {
    // Distance breaks ties of rank. For MinHP, with 30 health at distance 4, 30 at distance 2 and
    // 50 at distance 1, the second wins. If both values are equal, the first in search order is
    // kept.
    return std::pair(*RankOfTarget(result_type, *target), Character::Distance(owner, *target));
  });
}

std::vector<Shared<Character>> CastlePerception::FindTargets(const Character& owner, const Character& find_base,
                                                             FilterType fiter_type, float radius,
                                                             UVector3 offset_position, float angle,
                                                             float offset_angle) const {
  // The offset is given in the frame of `find_base` and turns with it, so the sector stays at the
  // same side of it whichever way it faces.
  const UVector3 centre = find_base.Position() + find_base.Rotation() * offset_position;
  const UVector3 axis = find_base.Rotation() * UQuaternion::Euler(0, offset_angle, 0) * UVector3::forward;
  return CharactersWhere(State(), [&](const Character& target) {
    if (!IsLivingTarget(fiter_type, owner, target)) return false;
    const UVector3 offset = target.Position() - centre;
    // The target's size widens the reach, the owner's does not: with radius 3, a target of size 1
    // is still caught at distance 4.
    if (offset.magnitude() > radius + target.Size()) return false;
    const UVector3 direction = offset.normalized();
    // The angle is the full width, so 90 allows 45 to each side of the axis. A target right at the
    // centre has no direction to compare and counts as inside.
    return angle >= kFullCircle || direction == UVector3::zero || UVector3::Angle(axis, direction) <= angle * 0.5f;
  });
}

std::vector<Shared<Character>> CastlePerception::FindTargets(const Character& owner, FilterType fiter_type,
                                                             float radius) const {
  // Walks the adventurers alone but returns them as characters, to match the other overload.
  return ElementsWhere<CastleRisker, Character>(State(), [&](const Character& target) {
    return IsLivingTarget(fiter_type, owner, target) && StandsWithin(radius, owner, target);
  });
}

Shared<Character> CastlePerception::FindDeadTarget(const Character& owner, FilterType fiter_type, float radius) const {
  return Randomer::RandomList(CharactersWhere(State(), [&](const Character& target) {
    // The record is read last, since it goes through the view and the cheaper tests rule out most
    // characters.
    return CompareCamp(fiter_type, owner, target, /*ignore=*/false) && target.Dead() &&
           StandsWithin(radius, owner, target) && IsDeadOnRecord(target);
  }));
}

Shared<CastleBuilding> CastlePerception::FindOneBuilding(int64_t id, bool need_contract_finish) const {
  const auto found = ElementsWhere<CastleBuilding>(State(), [&](const CastleBuilding& building) {
    // Goes by the id of the one building, whereas FindOneBuildingUserBuildingID takes a config id
    // that several buildings may share.
    return building.BuildID() == id && MeetsConstruction(*building.ElementView(), need_contract_finish);
  });
  return found.empty() ? nullptr : found.front();
}

Shared<CastleBuilding> CastlePerception::FindOneBuildingUserBuildingID(const Character& owner, int32_t building_id,
                                                                       float radius, bool is_only_default,
                                                                       bool is_need_construct_completed) const {
  return AnyBuildingNear(State(), owner, radius, is_need_construct_completed, [&](const IBuildingView& building) {
    const auto info = building.GetBuildingInfo();
    // A building without info never matches, even when its construction state was not asked for.
    return info && info->config_id() == building_id && (!is_only_default || info->is_default_building());
  });
}

Shared<CastleBuilding> CastlePerception::FindOneBuildingWithMenuType(const Character& owner, int32_t menu_type,
                                                                     float radius, bool need_contract_finish) const {
  return AnyBuildingNear(State(), owner, radius, need_contract_finish, [&](const IBuildingView& building) {
    const auto config = building.GetBuildingConfig();
    return config && config->MenuType == menu_type;
  });
}

Shared<CastleBuilding> CastlePerception::FindOneBuildingWithFunType(const Character& owner, int32_t fun_types,
                                                                    float radius, bool need_contract_finish) const {
  return AnyBuildingNear(State(), owner, radius, need_contract_finish, [&](const IBuildingView& building) {
    const auto level = building.GetLevelConfig();
    // A level may list several functions, and one match is enough.
    return level && std::ranges::count(level->FunctionTypes, fun_types) > 0;
  });
}

Shared<CollectionElement> CastlePerception::FindOneCollection(const Character& risker,
                                                              CollectFiterType fiter_type) const {
  Shared<CollectionElement> best;
  bool is_best_flagged = false;
  int32_t best_level = -1;  // not that of a point that won by its flag alone
  for (const auto& element : ElementsWhere<CollectionElement>(State(), [](const auto&) { return true; })) {
    const auto point = element->ElementView()->PointData();
    const auto config = OpenGatherPoint(point, risker);
    // Once a flagged point has been found, those without a flag are out of the running.
    if (!config || (is_best_flagged && !point->is_flag())) continue;
    // The first flagged point displaces an unflagged one whatever its level or cost.
    if (point->is_flag() && !is_best_flagged) {
      best = element;
      is_best_flagged = true;
    }
    // For open, unflagged points that the adventurer can afford, of levels 2, 5 and 3 in that
    // order, MaxLevel ends with 5. Without it each affordable point replaces the one before, and
    // the last, 3, is returned.
    if (fiter_type == CollectFiterType::MaxLevel && best && config->LevelRequire <= best_level) continue;
    // The first open point is taken even if it costs more than the adventurer's production, so
    // that there is something to return; a later one must be affordable to replace it.
    if (!best || risker.FinalValue(proto::CurrentCollectProduction) >= config->GatherProductionCost) {
      best = element;
      best_level = config->LevelRequire;
    }
  }
  return best;
}

}  // namespace game::sim
