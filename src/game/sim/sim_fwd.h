// The simulation's classes by name, for headers that only mention them.
#pragma once

#include "game/ai/ai_fwd.h"

namespace game::sim {

// The name is enough for pointers and references; calling a member or deriving needs the full
// header.
class GAction;
class GControllor;
class GObject;
class GPerception;
class GState;

class CastleBuilding;
class CastlePerception;
class CastleRegion;
class CastleRisker;
class CastleState;
class Character;
class CollectionElement;
class LevelPointElement;
class MineralMountainElement;
class Monster;
class NPC;

// Each keyword here should match the one in the definition, as some compilers warn of a mixture.
class MagicReleaser;
class Missile;
class TimeLinePlayer;
struct DamageResult;
struct EffectBase;
struct LayoutBase;
struct MagicData;
struct MissileLayout;
struct ParticleLayout;
struct PlaySoundLayout;
struct TimeLine;

// Elements such as CastleBuilding hold their view as a Ref, since the scene may destroy it first.
class IBuildingView;
class ICastlePerceptionView;
class ICharacterView;
class ICollectionElement;
class ILevelPointView;
class IMagicReleaserView;
class IMineralMountainElement;
class IMissileView;
class IMonsterView;
class INPCView;
class IParticlePlayer;
class IReginView;
class IRiskerView;
class ISceneView;
class IStateView;

}  // namespace game::sim
