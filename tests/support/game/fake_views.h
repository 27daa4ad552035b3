// Views for a castle without a scene; fake_castle.h makes them. Their data is public, for a test to set and read.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "game/config/tables/rows/building_rows.h"
#include "game/config/tables/rows/level_rows.h"
#include "game/sim/elements/character.h"
#include "game/sim/skills/layouts.h"
#include "game/sim/skills/missile.h"

namespace test {

namespace sim = game::sim;
using game::UQuaternion;
using game::UVector3;

// What the views were told, in order. A line is the element's index, the operation and its chief arguments:
// "3 ChangeHp 80 100".
using Journal = std::vector<std::string>;

// The root of the fakes. The castle's `Make` sets `journal` and the counter of marks; until then
// `Note` has nowhere to write. The base is virtual so that an interface which inherits it
// virtually too shares the one copy of it.
class FakeSceneObject : public engine::Object, public virtual sim::ISceneBound {
 public:
  const engine::Life& GetLife() const override { return Object::GetLife(); }
  // Called once a frame, before the simulation's tick.
  virtual void Update(float /*delta*/) {}

  template <class... Args>
  void Note(std::string_view operation, const Args&... args) {
    std::string line = fmt::format("{} {}", index, operation);
    ((line += fmt::format(" {}", args)), ...);
    journal->push_back(std::move(line));
  }

  // Set to have the object destroyed at the end of the frame. The castle counts the marks, so as to look through its
  // objects only in a frame that has some.
  class DoneMark {
   public:
    DoneMark& operator=(bool done) {
      // Counts the change from false to true alone, so an object marked twice counts once. A mark
      // taken back stays counted, which costs the castle at most a search that finds nothing.
      if (done && !done_ && marks) ++*marks;
      done_ = done;
      return *this;
    }
    operator bool() const { return done_; }  // NOLINT: read as the flag that it is

    // The castle's counter. Null for an object that no castle made, which then just keeps the
    // flag.
    engine::Ptr<int> marks;

   private:
    bool done_ = false;
  };

  engine::Ptr<Journal> journal;
  // Stays 0 until the simulation gives a number through `SetIndex`, or a releaser passes its own
  // on to a particle.
  int32_t index = 0;
  DoneMark is_done;
};

template <class Interface>
class FakeView : public FakeSceneObject, public Interface {
 public:
  const engine::Life& GetLife() const override { return Object::GetLife(); }
  int32_t Index() const override { return index; }
  void SetIndex(int32_t value) override { index = value; }
  UVector3 Position() const override { return position; }
  UQuaternion Rotation() const override { return rotation; }
  void Attach(const engine::Shared<sim::GObject>& attached) override {
    element = attached;
    Note("Attach");
  }
  void JoinState() override { Note("JoinState"); }
  void ExitState() override {
    Note("ExitState");
    // The view is only marked here, so it can still be used for the rest of the frame.
    is_done = true;
  }

  // Keeps the simulation's object alive as long as the view holds it; empty until `Attach`.
  engine::Shared<sim::GObject> element;
  UVector3 position;
  UQuaternion rotation = UQuaternion::identity;
};

// Walks and dashes in straight lines.
template <class Interface>
class FakeCharacterView : public FakeView<Interface> {
 public:
  using FakeView<Interface>::Note;
  using FakeView<Interface>::position;
  using FakeView<Interface>::rotation;

  void Update(float delta) override {
    // A dash goes before a walk. The destination is kept meanwhile, so the walk goes on from where
    // the dash ends.
    if (dash_) return Dash(delta);
    if (!destination) return;
    const UVector3 rest = *destination - position;
    // At speed 3.5 a frame of 0.1 seconds covers 0.35: with 0.3 left the view lands on the target
    // and does not overshoot. A rest of zero also arrives, so the direction of a zero vector is
    // not needed.
    const bool arrives = rest.magnitude() <= speed * delta;
    position = arrives ? *destination : position + rest.normalized() * (speed * delta);
    if (arrives) destination.reset();
  }

  bool MoveTo(UVector3 target, bool) override {
    Note("MoveTo", target.x, target.z);
    // Without a path an earlier destination is dropped too, so a walk in progress stops. The call
    // is noted either way.
    destination = has_path ? std::optional(target) : std::nullopt;
    return has_path;
  }
  bool TransferToCircle(UVector3 centre, float radius) override {
    // Put there at once, on the circle's right. A walk in progress keeps its destination.
    if (has_path) position = centre + UVector3::right * radius;
    return has_path;
  }
  bool IsMoving() const override { return destination.has_value(); }
  void SetPosition(UVector3 value) override { position = value; }
  // Ends the walk but not a dash, which runs out by itself.
  void StopMove() override { destination.reset(); }
  void SetRotation(UQuaternion value) override { rotation = value; }
  void LookAt(UVector3 target) override {
    Note("LookAt", target.x, target.z);
    // Levelled, so that the view turns without tilting. A target straight above or below leaves no
    // direction, and the rotation stays.
    if (const UVector3 towards = (target - position).ZeroY(); towards != UVector3::zero) {
      rotation = UQuaternion::LookRotation(towards);
    }
  }
  void PlayMotion(std::string_view name, sim::LayerType) override { Note("PlayMotion", name); }
  void Death() override { Note("Death"); }
  void ChangeHp(int32_t hp, int32_t max) override { Note("ChangeHp", hp, max); }
  void SayWords(std::string_view key, float seconds) override { Note("SayWords", key, seconds); }
  void ShowReleaseSkillName(int32_t skill_id) override { Note("ShowReleaseSkillName", skill_id); }
  void SetVisable(bool visable) override { Note("SetVisable", visable); }
  void SetSpeed(float value) override { speed = value; }
  void LanuchSelf(UQuaternion forward, float dash_speed, float length) override {
    Note("LanuchSelf", dash_speed, length);
    // `length` is used as a time in seconds: speed 5 for 0.2 moves the view by 1. A dash in
    // progress is replaced, and `EndLanuch` then comes once, for the new one.
    dash_ = {forward * UVector3::forward * dash_speed, length};
  }
  void SetIsLockAni(bool is_lock) override { Note("SetIsLockAni", is_lock); }
  void BeginADisvisible(float seconds) override { Note("BeginADisvisible", seconds); }
  float GetSize() const override { return size; }
  void ShowMind(std::string_view key, float seconds) override { Note("ShowMind", key, seconds); }

  float size = 0.5f;
  float speed = 3.5f;
  bool has_path = true;
  std::optional<UVector3> destination;

 private:
  struct DashInProgress {
    UVector3 velocity;
    float time_left;
  };

  void Dash(float delta) {
    // The last frame counts in part: with 0.01 seconds left, a frame of 0.03 moves the view for
    // 0.01.
    position += dash_->velocity * std::min(delta, dash_->time_left);
    dash_->time_left -= delta;
    if (dash_->time_left > 0) return;
    // Cleared before the call, since the simulation may launch again from it; clearing afterwards
    // would wipe out the new dash.
    dash_.reset();
    this->element.template As<sim::Character>()->EndLanuch();
  }

  std::optional<DashInProgress> dash_;
};

// The lock is a plain flag, not a count: one `UnLock` undoes several locks. While it is set,
// `GetLineByType` of the risker's view gives null.
class FakePointLine : public FakeSceneObject, public sim::IPointLinePlay {
 public:
  void Lock() override { is_locked = true; }
  void UnLock() override { is_locked = false; }
  std::vector<sim::PLinePoint> GetPoints() const override { return points; }

  std::vector<sim::PLinePoint> points;
  bool is_locked = false;
};

// Answers each request in the next frame: with success, unless the operation's name is among `refused`.
class FakeRiskerView : public FakeCharacterView<sim::IRiskerView> {
  // First, beside the walk, since `Update` reads both in every frame.
  std::vector<std::pair<sim::RequestAsync, bool>> pending_;

 public:
  using Request = sim::RequestAsync;
  // While set, requests gather; the first update after it is cleared answers them all, in the
  // order asked.
  bool holds_replies = false;

  void Update(float delta) override {
    FakeCharacterView::Update(delta);
    if (holds_replies || pending_.empty()) return;
    // The list is emptied first, because an answer may lead to a new request. That one goes into
    // the new list and waits for the next frame, and the loop is not disturbed.
    for (const auto& [request, success] : std::exchange(pending_, {})) request.Complete(success);
  }

  engine::Ptr<const proto::RiskerInfo> GetInfo() const override { return info ? &*info : nullptr; }
  std::vector<proto::EquipmentInfo> Equipments() const override { return equipments; }
  int32_t GetRiskerHunger() const override { return hunger; }
  void Greet(int64_t risker_id) override { Note("Greet", risker_id); }

  Request TalkWithPlayer(int32_t talk_id) override { return Ask("TalkWithPlayer", talk_id); }
  Request ChangeFeeling(int32_t feeling_id) override { return Ask("ChangeFeeling", feeling_id); }
  Request EnterSceneMap(int32_t map_id) override { return Ask("EnterSceneMap", map_id); }
  Request EatFood(int64_t id) override { return Ask("EatFood", id); }
  Request Sleep() override { return Ask("Sleep"); }
  Request BeginCollect(const proto::CollectionPoint& point) override { return Ask("BeginCollect", point.config_id()); }
  Request RepaireEquip(int32_t part, int64_t id) override { return Ask("RepaireEquip", part, id); }
  Request EnterBuilding(int64_t id) override {
    // Taken as entered at once, before the answer and even if that will be a refusal.
    building_id = id;
    return Ask("EnterBuilding", id);
  }
  Request MoveOutBuilding() override {
    // From outside it succeeds at once, without a line in the journal. From inside, the view
    // counts as outside from now on, whatever the answer.
    return std::exchange(building_id, -1) < 0 ? Request().Complete(true) : Ask("MoveOutBuilding");
  }
  Request PlayMovePath(proto::BuildingPathType type, bool, bool, float start, float end, float) override {
    // Outside a building it fails at once, unnoted.
    return IsInBuilding() ? Ask("PlayMovePath", proto::NameOf(type), start, end) : Request().Complete(false);
  }
  Request PlayMovePath(proto::BuildingPathType type, sim::IPointLinePlay&, bool back, bool reversed, float start,
                       float end, float duration) override {
    return PlayMovePath(type, back, reversed, start, end, duration);
  }

  std::optional<UVector3> GetFightTargetSpawn() const override { return fight_spawn; }
  engine::Ref<sim::IPointLinePlay> GetLineByType(proto::BuildingPathType) const override {
    return IsInBuilding() && line && !line->is_locked ? line : nullptr;
  }
  bool SetState(std::string_view key) override {
    state_key = key;
    return true;
  }
  bool ClearState() override { return SetState(""); }
  bool IsWearhouseFull() const override { return is_warehouse_full; }
  void SetWeaponVisable(bool visable) override { Note("SetWeaponVisable", visable); }
  bool RecordFunLog(int64_t id, int32_t recent_info_id) override {
    Note("RecordFunLog", id, recent_info_id);
    return true;
  }
  int32_t GetPerformType() const override { return perform_type; }
  bool IsInBuilding() const override { return building_id >= 0; }
  int64_t GetEnterBuildingId() const override { return building_id; }

  int32_t camp = proto::CT_Risker;
  std::optional<proto::RiskerInfo> info;
  std::vector<proto::EquipmentInfo> equipments;
  int32_t hunger = 0;
  int32_t perform_type = -1;
  int64_t building_id = -1;
  bool is_warehouse_full = false;
  std::optional<UVector3> fight_spawn;
  engine::Ref<FakePointLine> line;
  std::string state_key;
  // Names as the journal has them, such as "Sleep". They are looked up when a request is made, so
  // a change does not reach one that already waits.
  std::set<std::string, std::less<>> refused;

 private:
  Request Ask(std::string_view operation, const auto&... args) {
    Note(operation, args...);
    return pending_.emplace_back(Request(), !refused.contains(operation)).first;
  }
};

class FakeMonsterView : public FakeCharacterView<sim::IMonsterView> {
 public:
  engine::Ptr<const proto::Monster> GetMonster() const override { return record ? &*record : nullptr; }

  std::optional<proto::Monster> record;
};

class FakeNpcView : public FakeCharacterView<sim::INPCView> {
 public:
  void Init(int32_t npc_id) override { Note("Init", npc_id); }
};

template <class Interface, class Record>
class FakeGridView : public FakeView<Interface> {
 public:
  int64_t BuildID() const override { return info.id(); }
  // The entrance is the position itself. `this->` is needed, as the base depends on a template
  // parameter.
  UVector3 Entrance() const override { return this->position; }
  bool IsConstructFinished() const override { return is_construct_finished; }

  Record info;
  bool is_construct_finished = false;
};

class FakeBuildingView : public FakeGridView<sim::IBuildingView, proto::BuildingInfo> {
 public:
  game::CellRect Rect() const override { return rect; }
  engine::Ptr<const proto::BuildingInfo> GetBuildingInfo() const override { return &info; }
  // Not read from the tables: a test fills `config` and `level` itself, or gets rows with default
  // values.
  engine::Ptr<const game::row::BuildingData> GetBuildingConfig() const override { return &config; }
  engine::Ptr<const game::row::BuildingLevel> GetLevelConfig() const override { return &level; }
  proto::BuildingProducterStatus ProducterStatus() const override { return status; }
  bool IsMoving() const override { return is_lifted; }

  game::CellRect rect;
  game::row::BuildingData config;
  game::row::BuildingLevel level;
  proto::BuildingProducterStatus status = proto::NORMAL;
  bool is_lifted = false;
};

class FakeRegionView : public FakeGridView<sim::IReginView, proto::BlockInfo> {
 public:
  engine::Ptr<const proto::BlockInfo> GetReginInfo() const override { return &info; }
};

class FakeCollectionView : public FakeView<sim::ICollectionElement> {
 public:
  engine::Ptr<const proto::CollectionPoint> PointData() const override { return &point; }

  proto::CollectionPoint point;
};

class FakeLevelPointView : public FakeView<sim::ILevelPointView> {
 public:
  engine::Ptr<const game::row::LevelSpawn> Config() const override { return &config; }

  game::row::LevelSpawn config;
};

class FakeMountainView : public FakeView<sim::IMineralMountainElement> {
 public:
  int32_t MineralMountainId() const override { return config_id; }

  int32_t config_id = 0;
};

class FakeParticle : public FakeSceneObject, public sim::IParticlePlayer {
 public:
  void DestoryParticle() override { End("DestoryParticle"); }
  // Done at the end of the frame as well: the seconds are noted and not waited for.
  void AutoDestory(float seconds) override { End("AutoDestory", seconds); }
  bool CanDestory() const override { return !is_done; }

  std::string path;

 private:
  void End(std::string_view operation, const auto&... args) {
    // The exchange goes through the assignment of `DoneMark`, so the castle counts the mark. A
    // second ending of either kind leaves no line.
    if (!std::exchange(is_done, true)) Note(operation, path, args...);
  }
};

class FakeReleaserView : public FakeView<sim::IMagicReleaserView> {
 public:
  engine::Ref<sim::IParticlePlayer> CreateParticle(const sim::ParticleLayout& layout) override {
    Note("CreateParticle", layout.path);
    FakeParticle& particle = make_particle();
    // The particle gets no number of its own: its lines bear the releaser's, as it was at this
    // moment.
    particle.index = index;
    particle.path = layout.path;
    return particle;
  }
  engine::Ref<sim::ICharacterView> Release() const override { return owner; }
  engine::Ref<sim::ICharacterView> Target() const override { return target; }
  void PlaySound(const sim::PlaySoundLayout& sound) override { Note("PlaySound", sound.sources); }
  void ShowRange(sim::EffectType, UVector3, UQuaternion, float radius, float angle, int32_t targets_num) override {
    Note("ShowRange", radius, angle, targets_num);
  }
  void ShakeCamera(float time, float offset, float area) override { Note("ShakeCamera", time, offset, area); }

  engine::Ref<sim::ICharacterView> owner, target;
  // Set by the castle when it makes the view; calling it while empty throws.
  std::function<FakeParticle&()> make_particle;
};

// Arrives once, after the time that its speed needs for the distance at which it was fired.
class FakeMissileView : public FakeView<sim::IMissileView> {
 public:
  void Update(float delta) override {
    // With 0.1 seconds left and frames of 0.04, two updates leave 0.02 and the third hits. An
    // empty value means that the missile has arrived or had no speed.
    if (!flight_left || (*flight_left -= delta) > 0) return;
    // Cleared before the hit, so that nothing the hit sets off can make it arrive twice.
    flight_left.reset();
    element.As<sim::Missile>()->HitTarget();
  }

  std::optional<float> flight_left;
};

}  // namespace test
