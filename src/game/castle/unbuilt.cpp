/*
 * Defines members of the castle's gates, the risker and monster simulator, the state view, the
 * scene inspector, the collection points, the building index and the perception view. Apart from
 * the gates' constructors and destructors, each body goes straight to Unbuilt: a plain call where
 * nothing is returned, and Unbuilt with the return type as its template argument where a value is.
 * Two accessors that return references call Unbuilt first and then hand out an object from Global.
 * No body here reads its arguments or calls another member, so control never passes from one of
 * these methods to the next.
 */
#include "engine/base/unbuilt.h"

#include "engine/scene/scenes.h"
#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/castle_scene_view.h"
#include "game/castle/views/collection_point_view.h"

namespace game {

// The id is stored as it comes, with no check, so 0 is accepted; CastleGate relies on that.
SceneGate::SceneGate(int32_t scene_config_id) : SceneConfigID(scene_config_id) {}
// Defaulted here and not in the class, so the members' destruction is compiled in this file, where
// the headers above are included.
SceneGate::~SceneGate() = default;
// The castle takes no scene id from its creator: the base always starts with SceneConfigID 0.
CastleGate::CastleGate() : SceneGate(0) {}
// Destroys the castle's own members first, and only then runs SceneGate's destructor.
CastleGate::~CastleGate() = default;
// CastleGate has a JoinGate of its own that does not call this one, so a step added here is not
// run by joining the castle unless that method calls SceneGate::JoinGate by its full name.
void SceneGate::JoinGate() { Unbuilt(); }
void SceneGate::ReleaseMonsterDeathSkill(sim::Character& monster) { Unbuilt(); }
// The monster is the caller's own object, while args is a copy that may be changed or moved from
// without the caller noticing.
void SceneGate::OnMonsterDead(sim::Character& monster, sim::DeadArgs args) { Unbuilt(); }
void SceneGate::FreshSpawn(const proto::Task_Fresh_Spawn& spawn) { Unbuilt(); }
// A span only points at the caller's areas: whatever must last beyond the call has to be copied
// out of it.
void SceneGate::UpdateSecenArea(std::span<const proto::SceneAreaInfo> areas) { Unbuilt(); }

void CastleGate::JoinGate() { Unbuilt(); }
void CastleGate::ExitGate() { Unbuilt(); }
void CastleGate::Tick() { Unbuilt(); }
void CastleGate::LoadServerData(int64_t player_id, bool fill) { Unbuilt(); }
void CastleGate::refreshFog() { Unbuilt(); }
Ref<CastleCameraControllor> CastleGate::CameraControllor() { return Unbuilt<Ref<CastleCameraControllor>>(); }
Vec3 CastleGate::GetSpawnPointByType(int type, int32_t param) const { return Unbuilt<Vec3>(); }
void CastleGate::RemoveMonster(const proto::Task_Fresh_Spawn& spawn) { Unbuilt(); }
void CastleGate::UpdatePrize() { Unbuilt(); }
Ref<CityPromoteCom> CastleGate::cityPromoteCom() const { return Unbuilt<Ref<CityPromoteCom>>(); }
void CastleGate::SetMailBoxEffect(bool show_focus, bool show_mail) { Unbuilt(); }
void CastleGate::FadeScreen() { Unbuilt(); }
void CastleGate::ShowUICastleBottom() { Unbuilt(); }
// Without a co_await or co_return in it this is an ordinary function, so Unbuilt runs at the call
// itself and not at a later resumption. Once the body awaits anything, its plain return must
// become co_return, as a coroutine may not hold both. The same goes for the other methods here
// that return a Coroutine.
Coroutine CastleGate::DelayDestroy(Ref<Node> node, float seconds) { return Unbuilt<Coroutine>(); }
void CastleGate::AFEvent(std::string_view name) { Unbuilt(); }
void CastleGate::AddListener(CastleGateEvent event, ICastleGateEventListener& listener) { Unbuilt(); }
// Unlike AddListener it takes no event, so a caller cannot ask to drop the listener from one event
// and keep it on another.
void CastleGate::RemoveListener(ICastleGateEventListener& listener) { Unbuilt(); }
void CastleGate::FireEvent(CastleGateEvent event, const CastleGateEventArgs& args) { Unbuilt(); }
void CastleGate::RequestCompleteBuilding(Ref<CastleBuildingView> build, int64_t building_id, bool show_wait) {
  Unbuilt();
}
void CastleGate::OnCompleteBuilding(CastleBuildingView& build) { Unbuilt(); }
void CastleGate::RequestUpBuilding(const Shared<BuildingInfoData>& building) { Unbuilt(); }
void CastleGate::RefreshBuildRes(CastleBuildingView& build, const Shared<BuildingInfoData>& building) { Unbuilt(); }
void CastleGate::RefreshBuild(std::span<const proto::BuildingInfo> records) { Unbuilt(); }
// The old record comes as a Ptr, which can be empty, where a reference could not; test it before
// reading from it.
void CastleGate::UpdateBuilding(const Shared<BuildingInfoData>& building, Ptr<const proto::BuildingInfo> old) {
  Unbuilt();
}
// The ids arrive as one view of text that the caller owns, so it must not be kept after the call.
bool CastleGate::HadAddition(CellRect rect, int32_t zone, std::string_view effect_building_ids) {
  return Unbuilt<bool>();
}
void CastleGate::ClearAdditionalBuilding() { Unbuilt(); }
void CastleGate::RequestCompleteRegion(int64_t region_id) { Unbuilt(); }
bool CastleGate::CheckCastleRegionCondition(int32_t config_region_id, bool show_tips) { return Unbuilt<bool>(); }
Coroutine CastleGate::ShowReginUnlockUI(Ref<CastleRegionView> region) { return Unbuilt<Coroutine>(); }
void CastleGate::RefreshRegionViewInfo(const Shared<ReginInfoData>& region) { Unbuilt(); }
void CastleGate::UpdateRegion(const Shared<ReginInfoData>& region) { Unbuilt(); }
Ref<CastleBuildingView> CastleGate::CurrentBuilding() const { return Unbuilt<Ref<CastleBuildingView>>(); }
Ref<CastleRiskerView> CastleGate::CurrentRiskerView() const { return Unbuilt<Ref<CastleRiskerView>>(); }
Ref<CastleRegionView> CastleGate::currentRegion() const { return Unbuilt<Ref<CastleRegionView>>(); }
bool CastleGate::BuildingEditedNow(int64_t building_id) const { return Unbuilt<bool>(); }
void CastleGate::SetIsBlock() { Unbuilt(); }
void CastleGate::Attach(const Shared<sim::Character>& character) { Unbuilt(); }
Shared<ai::ITreeRoot> CastleGate::RunAI(const Shared<ai::TreeNode>& root, std::string_view path) {
  return Unbuilt<Shared<ai::ITreeRoot>>();
}
bool CastleGate::FinishLevelLoad() { return Unbuilt<bool>(); }
void CastleGate::Init() { Unbuilt(); }
// The reply is borrowed for the length of this call only. InitState takes its city by value
// instead, so work that goes on over later frames needs its own copy.
void CastleGate::OnCityReply(const proto::S2C_QueryCityInfo& city, int64_t player_id) { Unbuilt(); }
// The city is taken by value because a coroutine's frame keeps its parameters: a reference to the
// reply could dangle after the first suspension, once the caller has returned.
Coroutine CastleGate::InitState(proto::S2C_QueryCityInfo city) { return Unbuilt<Coroutine>(); }
void CastleGate::RestorePositions() { Unbuilt(); }
void CastleGate::SavePositions() { Unbuilt(); }
void CastleGate::AimCamera() { Unbuilt(); }
void CastleGate::InitCityPromotionCom() { Unbuilt(); }
Coroutine CastleGate::ResumeExploring() { return Unbuilt<Coroutine>(); }
void CastleGate::OnCastleInitComplete() { Unbuilt(); }
void CastleGate::PlaceFunctionRing() { Unbuilt(); }

Ref<CastleGateSimulater> CastleGateSimulater::Current() { return Unbuilt<Ref<CastleGateSimulater>>(); }
void CastleGateSimulater::Begin() { Unbuilt(); }
void CastleGateSimulater::End() { Unbuilt(); }
Coroutine CastleGateSimulater::BeginSimulaterFromCityInfo(proto::S2C_QueryCityInfo city) {
  return Unbuilt<Coroutine>();
}
// The second argument picks the overload: CreateRisker(risker, true) comes here and gives nothing
// back, while CreateRisker(risker, position) with a Vec3 goes to the one below and returns the
// character.
void CastleGateSimulater::CreateRisker(const Shared<RiskerInfoData>& risker, bool use_transport) { Unbuilt(); }
Shared<sim::CastleRisker> CastleGateSimulater::CreateRisker(const Shared<RiskerInfoData>& risker, Vec3 position) {
  return Unbuilt<Shared<sim::CastleRisker>>();
}
void CastleGateSimulater::InitRisker(sim::CastleRisker& risker, const Shared<RiskerInfoData>& info, bool enable_ai) {
  Unbuilt();
}
void CastleGateSimulater::ChangeStateAI(sim::CastleRisker& risker) { Unbuilt(); }
void CastleGateSimulater::ShowDeadEffect(sim::CastleRisker& risker, const proto::RiskerInfo& info) { Unbuilt(); }
// Two flags of the same type stand side by side, so swapping state_changed and big_state_changed
// still compiles; keep to the order of the declaration.
void CastleGateSimulater::UpdateRisker(const Shared<RiskerInfoData>& info, bool state_changed, bool big_state_changed,
                                       Ptr<const std::vector<proto::RiskerPropertyValue>> properties) {
  Unbuilt();
}
void CastleGateSimulater::UpdateRiskerPos(std::span<const proto::RiskerPresitedData> positions) { Unbuilt(); }
Shared<sim::CastleRisker> CastleGateSimulater::FindRiskerById(int64_t id) {
  return Unbuilt<Shared<sim::CastleRisker>>();
}
void CastleGateSimulater::KickRisher(int64_t id) { Unbuilt(); }
Shared<sim::Character> CastleGateSimulater::GetCharacter(RiskerTargetFiterType fiter, int32_t config_id) {
  return Unbuilt<Shared<sim::Character>>();
}
// The groups and both callbacks are taken by value, so that a spawn spread over several frames
// would own them. Whatever the callbacks capture by reference must still outlive the spawn.
Coroutine CastleGateSimulater::SpawnMonster(std::vector<proto::MonsterGroup> groups, int32_t spawn_id,
                                            DeathCallback on_dead, SpawnCallback on_spawned) {
  return Unbuilt<Coroutine>();
}
void CastleGateSimulater::KillMonsterBySpawn(int32_t spawn_id) { Unbuilt(); }
void CastleGateSimulater::KillMonsterByCommissionId(const CommissionInfoData& commission) { Unbuilt(); }
void CastleGateSimulater::FreshCollection(std::span<const proto::CollectionPoint> points) { Unbuilt(); }
// Owns its list of ids, where FreshMineralMountain borrows a span: a delayed call cannot count on
// the caller's list still being there. The vector converts to that span when it is passed on.
Coroutine CastleGateSimulater::DelayFreshMineralMountain(std::vector<int32_t> mountain_ids) {
  return Unbuilt<Coroutine>();
}
void CastleGateSimulater::FreshMineralMountain(std::span<const int32_t> mountain_ids) { Unbuilt(); }
void CastleGateSimulater::InitRegin(std::span<const proto::BlockInfo> blocks) { Unbuilt(); }

sim::GTime CastleStateView::Now() const { return Unbuilt<sim::GTime>(); }
Ptr<ai::IAIDebuger> CastleStateView::GetAIDebuger() { return Unbuilt<Ptr<ai::IAIDebuger>>(); }
Ref<sim::ICastlePerceptionView> CastleStateView::CreatePerceptionView() {
  return Unbuilt<Ref<sim::ICastlePerceptionView>>();
}
// Read only: the constants cannot be changed through the pointer that is given out.
Ptr<const row::ConstantValue> CastleStateView::ConstValues() const { return Unbuilt<Ptr<const row::ConstantValue>>(); }
bool CastleStateView::IsDebug() const { return Unbuilt<bool>(); }
sim::CruiseType CastleStateView::CruiseType() const { return Unbuilt<sim::CruiseType>(); }
// Gives a UVector3, as CameraPosition does, and not the Vec3 of CastleGate::GetSpawnPointByType.
UVector3 CastleStateView::GetTransportPos() const { return Unbuilt<UVector3>(); }
UVector3 CastleStateView::CameraPosition() const { return Unbuilt<UVector3>(); }

Ref<BezierCurve> CastleSceneInspector::GetPath(proto::BuildingPathType type) const {
  return Unbuilt<Ref<BezierCurve>>();
}
Ref<CurveLinePlayer> CastleSceneInspector::GetPathPlay(proto::BuildingPathType type) const {
  return Unbuilt<Ref<CurveLinePlayer>>();
}
void CastleSceneInspector::ResetCurveParent() { Unbuilt(); }

void CollectionPointView::SetPoint(const proto::CollectionPoint& point) { Unbuilt(); }
Ref<Node> CollectionPointView::EffectClick() { return Unbuilt<Ref<Node>>(); }
void CollectionPointView::OnPointClick() { Unbuilt(); }
void CollectionPointView::OnPointHide() { Unbuilt(); }
void CollectionPointView::OnCreated() { Unbuilt(); }
void CollectionPointView::OnDestroyed() { Unbuilt(); }
void CollectionPointView::ShowFlag() { Unbuilt(); }

void BuildingIndex::Insert(CastleBuildingView& build) { Unbuilt(); }
bool BuildingIndex::Remove(const CastleBuildingView& build) { return Unbuilt<bool>(); }
// The list is returned by value, so a caller may insert or remove buildings while walking it
// without upsetting its own loop.
std::vector<Ref<CastleBuildingView>> BuildingIndex::GetIntersectedItems(URect cells) const {
  return Unbuilt<std::vector<Ref<CastleBuildingView>>>();
}
std::vector<Ref<CastleBuildingView>> BuildingIndex::Items() const {
  return Unbuilt<std::vector<Ref<CastleBuildingView>>>();
}
// The keys are bare pointers that own nothing and cannot tell whether their building still exists;
// the result holds Refs instead.
std::vector<Ref<CastleBuildingView>> BuildingIndex::Living(const std::vector<const CastleBuildingView*>& keys) const {
  return Unbuilt<std::vector<Ref<CastleBuildingView>>>();
}

void CastlePerceptionView::Init() { Unbuilt(); }
void CastlePerceptionView::Attach(VisableElementView& view) { Unbuilt(); }
void CastlePerceptionView::DeAttach(VisableElementView& view) { Unbuilt(); }
Shared<BuildingIndex> CastlePerceptionView::GetBuildQuadTree(int32_t zone_id) const {
  return Unbuilt<Shared<BuildingIndex>>();
}
void CastlePerceptionView::InsertBuild(CastleBuildingView& build) { Unbuilt(); }
bool CastlePerceptionView::RemoveBuild(CastleBuildingView& build) { return Unbuilt<bool>(); }
// Takes the Ref by reference to a variable of the caller's, so a temporary does not compile.
// RemoveBuild(build) with a view alone picks the overload above, and RemoveBuild(id, found) this
// one.
bool CastlePerceptionView::RemoveBuild(int64_t id, Ref<CastleBuildingView>& view) { return Unbuilt<bool>(); }
// The return type stands before the method's name, outside the class's scope, and so needs its
// full name. Parameters come after it and do not, as in GetBuildingByIndex.
CastlePerceptionView::Buildings CastlePerceptionView::GetIntersectedItems(int32_t zone_id, CellRect rect) const {
  return Unbuilt<CastlePerceptionView::Buildings>();
}
std::vector<UVector3> CastlePerceptionView::GetAllRoad() const { return Unbuilt<std::vector<UVector3>>(); }
Ref<CastleBuildingView> CastlePerceptionView::FindBuilding(int64_t id) const {
  return Unbuilt<Ref<CastleBuildingView>>();
}
CastlePerceptionView::Buildings CastlePerceptionView::GetBuildingListByBuildLevelId(int32_t level_id) const {
  return Unbuilt<CastlePerceptionView::Buildings>();
}
// Both arguments are int32_t, so the compiler does not catch a swap: the level id comes first,
// then the index.
Ref<CastleBuildingView> CastlePerceptionView::GetBuildingByIdAndIndex(int32_t level_id, int32_t index) const {
  return Unbuilt<Ref<CastleBuildingView>>();
}
Ref<CastleBuildingView> CastlePerceptionView::GetBuildingByIndex(const Buildings& buildings, int32_t index) {
  return Unbuilt<Ref<CastleBuildingView>>();
}
Ref<sim::IBuildingView> CastlePerceptionView::CreateBuilding(int32_t config_id, const proto::BuildingInfo& info) {
  return Unbuilt<Ref<sim::IBuildingView>>();
}
Ref<CastleBuildingView> CastlePerceptionView::SetBuild(const Shared<BuildingInfoData>& building) {
  return Unbuilt<Ref<CastleBuildingView>>();
}
Ref<CastleBuildingView> CastlePerceptionView::SetBuildByXY(int32_t build_id, int32_t level,
                                                           const proto::Position& position, int64_t id) {
  return Unbuilt<Ref<CastleBuildingView>>();
}
Ref<BuildingInspector> CastlePerceptionView::SetBuildResources(CastleBuildingView& view,
                                                               const row::BuildingData& config,
                                                               const row::BuildingLevel& level) {
  return Unbuilt<Ref<BuildingInspector>>();
}
Ref<sim::IReginView> CastlePerceptionView::CreateRegin(const proto::BlockInfo& info) {
  return Unbuilt<Ref<sim::IReginView>>();
}
Ref<sim::ILevelPointView> CastlePerceptionView::CreateLevelPonit(const proto::BarrierPointInfo& data,
                                                                 UVector3 position) {
  return Unbuilt<Ref<sim::ILevelPointView>>();
}
Ref<sim::ICollectionElement> CastlePerceptionView::CreateCollectionView(const proto::CollectionPoint& point) {
  return Unbuilt<Ref<sim::ICollectionElement>>();
}
Ref<sim::IMineralMountainElement> CastlePerceptionView::CreateMineralMountainView(int32_t mineral_mountain_id) {
  return Unbuilt<Ref<sim::IMineralMountainElement>>();
}
// The comma runs Unbuilt first, drops its result and returns the object from Global. The reference
// needs an object that outlives the call, which a local could not be. Global is chosen by type
// alone, so every Global<Ref<Node>>() is this same Ref.
Ref<Node>& CastlePerceptionView::QiaoTouJieSuo() { return Unbuilt(), Global<Ref<Node>>(); }
void CastlePerceptionView::ShowQiaoTouJieSuo(bool show) { Unbuilt(); }
// Here camp is the first argument and the risker's info the second. In the overload below a look
// group comes first and camp moves to second place: (1, info, equips, size) lands here, (5, 1,
// info) there with camp 1.
Ref<sim::IRiskerView> CastlePerceptionView::CreateRisherView(int32_t camp, const proto::RiskerInfo& info,
                                                             std::span<const proto::EquipmentInfo> equip_infos,
                                                             float size) {
  return Unbuilt<Ref<sim::IRiskerView>>();
}
Ref<sim::IRiskerView> CastlePerceptionView::CreateRisherView(int32_t look_group_id, int32_t camp,
                                                             const proto::RiskerInfo& info) {
  return Unbuilt<Ref<sim::IRiskerView>>();
}
// The pet is handed back through the last argument, beside the returned view, so the caller must
// pass a Ref variable of its own.
Ref<CastleRiskerView> CastlePerceptionView::CreatePresentRisherView(int32_t camp, const proto::RiskerInfo& info,
                                                                    std::span<const proto::EquipmentInfo> equip_infos,
                                                                    float size, Ref<NPCView>& pet) {
  return Unbuilt<Ref<CastleRiskerView>>();
}
// The monster is a Ptr and can be empty, while CreateUnitView takes its unit by reference and so
// needs a real row.
Ref<sim::IMonsterView> CastlePerceptionView::CreateMonsterView(int32_t camp, Ptr<const proto::Monster> monster) {
  return Unbuilt<Ref<sim::IMonsterView>>();
}
Ref<sim::IMonsterView> CastlePerceptionView::CreateUnitView(int32_t camp, const row::UnitData& unit) {
  return Unbuilt<Ref<sim::IMonsterView>>();
}
Ref<sim::INPCView> CastlePerceptionView::CreateNPCView(int32_t config_id) { return Unbuilt<Ref<sim::INPCView>>(); }
Ref<NPCView> CastlePerceptionView::CreatePet(int32_t config_id, CastleRiskerView& master) {
  return Unbuilt<Ref<NPCView>>();
}
int32_t CastlePerceptionView::PetId(int32_t config_id) { return Unbuilt<int32_t>(); }
Ref<Node> CastlePerceptionView::CreateDummyNcp(int32_t config_id) { return Unbuilt<Ref<Node>>(); }
Ref<CapsuleCollider> CastlePerceptionView::AttachCapsuleCollider(Node& node, float radius) {
  return Unbuilt<Ref<CapsuleCollider>>();
}
void CastlePerceptionView::CreateCharactorBoneBase(CharacterView& view, Node& model, float height,
                                                   CapsuleCollider& collider) {
  Unbuilt();
}
Ref<sim::IMagicReleaserView> CastlePerceptionView::CreateReleaseView(Ref<sim::ICharacterView> releaser,
                                                                     Ref<sim::ICharacterView> target) {
  return Unbuilt<Ref<sim::IMagicReleaserView>>();
}
Ref<sim::IMissileView> CastlePerceptionView::CreateMissile(sim::IMagicReleaserView& view,
                                                           const sim::MissileLayout& layout) {
  return Unbuilt<Ref<sim::IMissileView>>();
}
void CastlePerceptionView::ShowDamageResult(const sim::DamageResult& result, Ref<sim::ICharacterView> attacker,
                                            Ref<sim::ICharacterView> target) {
  Unbuilt();
}
// All three are int64_t and a swap compiles. The target comes first, the reverse of
// ShowDamageResult, where the attacker precedes the target: AddDamage(7, 3, 50) is 50 to 7 from 3.
void CastlePerceptionView::AddDamage(int64_t target, int64_t source, int64_t damage) { Unbuilt(); }
// The optional keeps "no result for this target" apart from a result that is empty.
std::optional<CastlePerceptionView::DamageByAttacker> CastlePerceptionView::ToDamageResut(int64_t target) {
  return Unbuilt<std::optional<CastlePerceptionView::DamageByAttacker>>();
}
// Returns a reference, so callers can set the flag as well as read it, and Unbuilt runs on either.
// The flag is the one Global<bool>() of the whole program: another use of that type would share
// its value.
bool& CastlePerceptionView::Use_Cached() { return Unbuilt(), Global<bool>(); }
void CastlePerceptionView::InitTrees() { Unbuilt(); }
Shared<ai::TreeNode> CastlePerceptionView::LoadTreeByName(std::string_view tree_name,
                                                          const Shared<ai::TreeNode>& child_of) {
  return Unbuilt<Shared<ai::TreeNode>>();
}
Shared<ai::TreeNode> CastlePerceptionView::EmptyTree() { return Unbuilt<Shared<ai::TreeNode>>(); }
Shared<ai::TreeNode> CastlePerceptionView::StateTree() { return Unbuilt<Shared<ai::TreeNode>>(); }
// Const behind a Shared: several holders may keep the same time line, and none can change it
// through this pointer.
Shared<const sim::TimeLine> CastlePerceptionView::GetTimeLineByPath(std::string_view layout_path) {
  return Unbuilt<Shared<const sim::TimeLine>>();
}
Shared<const sim::MagicData> CastlePerceptionView::GetMagicByKey(std::string_view magic_key) {
  return Unbuilt<Shared<const sim::MagicData>>();
}
proto::DaySubType CastlePerceptionView::GetDSType() const { return Unbuilt<proto::DaySubType>(); }
std::string CastlePerceptionView::GetLanguageKey(std::string_view name) const { return Unbuilt<std::string>(); }
std::vector<Ref<VisableElementView>> CastlePerceptionView::Views() const {
  return Unbuilt<std::vector<Ref<VisableElementView>>>();
}
void CastlePerceptionView::WarnIfNotReady() const { Unbuilt(); }
// The class is named by its type_info, as typeid gives it. Such objects last until the program
// ends, but they should be compared with == and not by address.
Ref<Node> CastlePerceptionView::GetRoot(const std::type_info& view_class) { return Unbuilt<Ref<Node>>(); }

}  // namespace game
