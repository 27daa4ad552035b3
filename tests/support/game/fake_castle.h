/*
 * Runs a castle simulation without a scene by playing both parts that it needs from outside: the
 * view of its state and the view that makes things appear. When the simulation asks for a view,
 * `Make` builds a fake, owns it and ties it to the shared journal, which `Count` searches. `Step`
 * carries time forward: clocks first, then the fakes, then the simulation's tick, then the removal
 * of fakes that are done. The fakes point back into the castle, so it has to outlive them, as its
 * destructor sees to.
 */
#pragma once

#include <algorithm>
#include <map>

#include "engine/base/clock.h"
#include "game/ai/data/tree_node.h"
#include "game/config/rows.h"
#include "game/sim/castle_state.h"
#include "game/sim/skills/effect_base_logic.h"
#include "support/game/fake_views.h"

namespace test {

using Properties = std::initializer_list<std::pair<proto::RiskerPropertyType, int32_t>>;

// A started castle simulation with fake views. It needs tables, and for magics and time lines the engine's assets.
//
//   FakeCastle castle{*clock};
//   auto knight = castle.AddRisker({0, 0, 0}, {{proto::MaxHp, 100}, {proto::Attack, 30}});
//   castle.Per().CreateReleaser("Slash", *knight, *castle.AddMonster({1, 0, 0}));
//   castle.StepSeconds(2);
//   EXPECT_EQ(castle.Count("PlayMotion"), 1);
class FakeCastle final : public engine::Object, public sim::IStateView, public sim::ICastlePerceptionView {
 public:
  template <class T>
  using Shared = engine::Shared<T>;
  template <class T>
  using Ref = engine::Ref<T>;
  using Tree = Shared<game::ai::TreeNode>;

  // Each step moves `wall_clock` on too.
  explicit FakeCastle(engine::ManualClock& wall_clock) : wall_clock_(wall_clock) {
    // Made here and not in the initialiser list, since the state gets this object as its view and
    // may call it at once: by now the members below exist.
    state = engine::MakeOwned<sim::CastleState>(*this);
    sim::GState::Start(*state, Now());
  }
  ~FakeCastle() override {
    // The simulation goes first, while its views still exist. What a view notes on the way still
    // reaches the journal, a member that outlives this body.
    state.reset();
    objects_.clear();
    engine::FreeRetiredObjects();
  }

  sim::CastlePerception& Per() { return state->Perception(); }

  void Step(int frames = 1) {
    for (int frame = 0; frame < frames; ++frame) {
      time += frame_time;
      wall_clock_.Advance(frame_time);
      // By index, because an update may call `Make`, as a missile's hit can, and so make the list
      // grow. What is added is updated in the same pass.
      for (size_t i = 0; i < objects_.size(); ++i) objects_[i]->Update(frame_time);
      sim::GState::Tick(*state, Now());
      // Taking the count sets it back to zero, so a frame without a new mark skips the search.
      if (std::exchange(done_marks_, 0) > 0)
        std::erase_if(objects_, [](const auto& object) { return object->is_done; });
      engine::FreeRetiredObjects();
    }
  }
  // Rounded to whole frames: at 1/30 of a second each, 2 seconds are 60 steps and 0.01 seconds
  // none.
  void StepSeconds(float seconds) { Step(engine::RoundToInt(seconds / frame_time)); }
  // False if the condition does not come to hold within the time.
  [[nodiscard]] bool StepUntil(const std::function<bool()>& condition, float seconds = 60) {
    // Tested before the first step, so a condition that holds already costs no time. It is asked
    // once more for the result, so it should not change anything.
    for (const float end = time + seconds; !condition() && time < end;) Step();
    return condition();
  }

  Shared<sim::CastleRisker> AddRisker(UVector3 position = {}, Properties properties = {{proto::MaxHp, 100}}) {
    proto::RiskerInfo info;
    // Riskers and buildings draw on one count, so their ids differ: the first risker is 1, a
    // building after it 2.
    info.set_risker_id(++last_id_);
    *info.mutable_properties() = sim::PropertiesOf(properties);
    return Per().CreateRisker("Ada", &info, position, {}, 0.5f, proto::CT_Risker);
  }
  // One that needs no row.
  Shared<sim::Monster> AddMonster(UVector3 position = {}, Properties properties = {{proto::MaxHp, 100}}) {
    auto& view = Make<FakeMonsterView>();
    // Set before the monster joins, so that a first reading of it is right. This view has no
    // record: `GetMonster` gives null.
    view.position = position;
    const sim::PropertyValues values = sim::PropertiesOf(properties);
    const sim::CharacterSetup setup{"Slime", values, proto::CT_Monster, 1};
    return Per().JoinElement(sim::MakeElement<sim::Monster>(Per().RiskerControllor, view, setup));
  }
  Shared<sim::CastleBuilding> AddBuilding(UVector3 position = {}, int32_t config_id = 1) {
    proto::BuildingInfo info;
    info.set_id(++last_id_);
    info.set_config_id(config_id);
    const auto building = Per().CreateBuilding(info);
    // The info is given no position here, so the building is created first and then put in place.
    ViewOf(*building).position = position;
    return building;
  }

  static FakeRiskerView& ViewOf(const sim::CastleRisker& risker) { return ViewAs<FakeRiskerView>(risker); }
  static FakeMonsterView& ViewOf(const sim::Monster& monster) { return ViewAs<FakeMonsterView>(monster); }
  static FakeBuildingView& ViewOf(const sim::CastleBuilding& building) { return ViewAs<FakeBuildingView>(building); }
  template <class Fake>
  static Fake& ViewAs(const auto& element) {
    return *element.ElementView().template As<Fake>();
  }

  // A scene object, which lasts until it is done.
  template <class Fake>
  Fake& Make() {
    auto* object = new Fake;
    // Owned from the start. The reference stays good until the end of the frame in which the
    // object is done.
    objects_.emplace_back(object);
    object->journal = &journal;
    object->is_done.marks = &done_marks_;
    return *object;
  }
  size_t SceneObjectCount() const { return objects_.size(); }

  // How many lines of the journal contain the text.
  int Count(std::string_view text) const {
    // Arguments are searched too: "ChangeHp 8" also counts "3 ChangeHp 80 100".
    return static_cast<int>(
        std::ranges::count_if(journal, [&](const auto& line) { return line.find(text) != line.npos; }));
  }

  const engine::Life& GetLife() const override { return Object::GetLife(); }
  sim::GTime Now() const override { return {time, frame_time}; }
  engine::Ptr<game::ai::IAIDebuger> GetAIDebuger() override { return nullptr; }
  Ref<sim::ICastlePerceptionView> CreatePerceptionView() override { return this; }
  engine::Ptr<const game::row::ConstantValue> ConstValues() const override { return game::Constants(); }
  bool IsDebug() const override { return false; }
  sim::CruiseType CruiseType() const override { return cruise_type; }
  UVector3 GetTransportPos() const override { return transport_position; }
  UVector3 CameraPosition() const override { return camera_position; }

  Ref<sim::IBuildingView> CreateBuilding(int32_t, const proto::BuildingInfo& info) override {
    auto& view = Make<FakeBuildingView>();
    view.info = info;
    return view;
  }
  Ref<sim::IReginView> CreateRegin(const proto::BlockInfo& info) override {
    auto& view = Make<FakeRegionView>();
    view.info = info;
    return view;
  }
  Ref<sim::IRiskerView> CreateRisherView(int32_t camp, const proto::RiskerInfo& info,
                                         std::span<const proto::EquipmentInfo> equipments, float size) override {
    auto& view = Make<FakeRiskerView>();
    view.camp = camp;
    view.info = info;
    view.equipments.assign(equipments.begin(), equipments.end());
    view.size = size;
    return view;
  }
  Ref<sim::IRiskerView> CreateRisherView(int32_t, int32_t camp, const proto::RiskerInfo& info) override {
    return CreateRisherView(camp, info, {}, 0.5f);
  }
  Ref<sim::IMonsterView> CreateMonsterView(int32_t, engine::Ptr<const proto::Monster> monster) override {
    auto& view = Make<FakeMonsterView>();
    if (monster) view.record = *monster;
    return view;
  }
  Ref<sim::INPCView> CreateNPCView(int32_t) override { return Make<FakeNpcView>(); }
  Ref<sim::ILevelPointView> CreateLevelPonit(const proto::BarrierPointInfo&, UVector3 position) override {
    auto& view = Make<FakeLevelPointView>();
    view.position = position;
    return view;
  }
  Ref<sim::ICollectionElement> CreateCollectionView(const proto::CollectionPoint& point) override {
    auto& view = Make<FakeCollectionView>();
    view.point = point;
    return view;
  }
  Ref<sim::IMineralMountainElement> CreateMineralMountainView(int32_t id) override {
    auto& view = Make<FakeMountainView>();
    view.config_id = id;
    return view;
  }
  Ref<sim::IMagicReleaserView> CreateReleaseView(Ref<sim::ICharacterView> owner,
                                                 Ref<sim::ICharacterView> target) override {
    auto& view = Make<FakeReleaserView>();
    view.owner = std::move(owner);
    view.target = std::move(target);
    // The particle becomes the castle's, not the releaser's, so it can outlast the view that asked
    // for it.
    view.make_particle = [this]() -> FakeParticle& { return Make<FakeParticle>(); };
    return view;
  }
  Ref<sim::IMissileView> CreateMissile(sim::IMagicReleaserView& releaser, const sim::MissileLayout& layout) override {
    auto& view = Make<FakeMissileView>();
    const float distance = UVector3::Distance(releaser.Release()->Position(), releaser.Target()->Position());
    // Fixed at launch: a distance of 7 at speed 3.5 gives 2 seconds, even if the target then
    // moves. Without a speed the missile does not arrive by itself.
    if (layout.speed > 0) view.flight_left = distance / layout.speed;
    return view;
  }

  Tree LoadTreeByName(std::string_view name, const Tree&) override {
    const auto found = trees.find(name);
    return found == trees.end() ? nullptr : found->second;
  }
  Tree EmptyTree() override { return game::ai::MakeEmptyTree(); }
  // Null unless the test has put a tree of this name into `trees`.
  Tree StateTree() override { return LoadTreeByName("RISKER_STATE_CHANGE.xml", nullptr); }
  Shared<const sim::TimeLine> GetTimeLineByPath(std::string_view path) override {
    auto& line = time_lines_[std::string(path)];
    // Loaded on first use and kept, so later calls share one object. A null result does not count
    // as kept: the next call loads again.
    return line ? line : line = sim::LoadTimeLine(path);
  }
  Shared<const sim::MagicData> GetMagicByKey(std::string_view key) override {
    auto& magic = magics_[std::string(key)];
    return magic ? magic : magic = sim::LoadMagic(key);
  }
  // The fakes' positions are set from outside, unseen: without a count told, every call gives a new one.
  uint64_t CharacterMoves() const override { return character_moves ? *character_moves : ++moves_; }
  std::vector<UVector3> GetAllRoad() const override { return roads; }
  void ShowDamageResult(const sim::DamageResult& result, Ref<sim::ICharacterView>,
                        Ref<sim::ICharacterView> target) override {
    // The line bears the target's index; without a target there is no line.
    if (target) target.As<FakeSceneObject>()->Note("ShowDamageResult", result.Value);
  }
  proto::DaySubType GetDSType() const override { return day_part; }
  // A looked-up text can thus be told from a plain one: "Hello" becomes "<Hello>".
  std::string GetLanguageKey(std::string_view name) const override { return fmt::format("<{}>", name); }

  Journal journal;
  float time = 0;
  float frame_time = 1 / 30.f;
  std::map<std::string, Tree, std::less<>> trees;
  std::vector<UVector3> roads = {UVector3::zero};
  UVector3 transport_position, camera_position;
  sim::CruiseType cruise_type = sim::CruiseType::NONE;
  proto::DaySubType day_part = proto::DST_DAYTIME;
  engine::Owned<sim::CastleState> state;
  // A test that sets this must change it with each move that it makes, as the count then no longer
  // rises by itself.
  std::optional<uint64_t> character_moves;

 private:
  engine::ManualClock& wall_clock_;
  std::vector<engine::Owned<FakeSceneObject>> objects_;
  int done_marks_ = 0;
  std::map<std::string, Shared<const sim::TimeLine>> time_lines_;
  std::map<std::string, Shared<const sim::MagicData>> magics_;
  int64_t last_id_ = 0;
  mutable uint64_t moves_ = 0;
};

}  // namespace test
