// The enumerations that the simulation shares with the behaviour trees, the skill data and the scene.
#pragma once

#include <boost/describe/enum.hpp>

namespace game::sim {

// Whom a query looks for, as seen from its owner.
BOOST_DEFINE_ENUM_CLASS(FilterType, ALL, Owner, OwnerTeam, OwerTeamWithOutOwner, EmenyTeam, AllWithOutOwner)

// Which of several candidates becomes the target. MaxMP goes by HP.
BOOST_DEFINE_ENUM_CLASS(FindTargetResultFiterType, Random, Nearest, MinHP, MaxMP, MinHPRate, MaxHPRate, Weakest,
                        Strongest)

// Which collection point an adventurer prefers.
BOOST_DEFINE_ENUM_CLASS(CollectFiterType, MaxLevel)

BOOST_DEFINE_ENUM_CLASS(RiskerEventType, Taped, Killed, Hit, Dead, Attack, ConstructFinished, NewWear, LevelUp,
                        RoleLevelUp, NoCollectPoint, D3Touch)

// What a motion moves.
BOOST_DEFINE_ENUM_CLASS(LayerType, Body, Face, Both)

// Whose castle the player is roaming.
BOOST_DEFINE_ENUM_CLASS(CruiseType, NONE, OWNER_HOME, FRIENDS_HOME)

BOOST_DEFINE_ENUM_CLASS(ReleaserType, Magic, Buff, EffectView)

// A part of a ComplexValue.
BOOST_DEFINE_ENUM_CLASS(AddType, Base, Append, Rate)

// Where a damage layout takes its effects from: the releaser's rows, one group of the magic, or all of both.
BOOST_DEFINE_ENUM_CLASS(EffectType, EffectConfig, EffectGroup, EffectGroupAll)

}  // namespace game::sim
