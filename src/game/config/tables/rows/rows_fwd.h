// The list of all tables. Headers that only point at rows include this, and not the rows themselves.
#pragma once

// clang-format off
#define FOR_EACH_ROW_TYPE(X) \
  /* constant_rows.h */ \
  X(ConstantValue) \
  /* building_rows.h */ \
  X(BuildingData) X(BuildingLevel) X(BuildingCost) X(BuildingNum) X(BuildingProduct) X(BuildingSale) \
  X(BuildingLiveHouse) X(BuildingCollect) X(BuildingEntertainment) X(DefaultBuilding) X(ProductSlotsCost) \
  X(RecipeItem) X(WorkerAdd) X(WorkerTimeReduce) X(SaleExpAdd) X(WareHouseLevel) X(WareHouseCapacity) X(GoldCapacity) \
  X(MoneyExchange) X(TimeCostData) \
  /* risker_rows.h */ \
  X(PeopleBaseGenerate) X(PeopleCareer) X(PeopleQuality) X(PeopleProfessionBattle) X(FightPower) X(PeopleProfession) \
  X(PeopleTransition) X(PeopleLevel) X(PeopleFeeling) X(PeopleNeed) X(PeoplePersonality) X(PeoplePersonalityPool) \
  X(RikserGetExp) \
  /* commission_rows.h */ \
  X(BattleCommission) X(LabourCommission) X(LabourCommissionPick) X(LabourCommissionTarget) \
  X(LabourCommissionWinRate) X(CommissionExpect) X(CommissionNumControl) X(CommissionShow) X(OrderCommission) \
  X(OrderCommissionItem) X(OrderCommissionShow) X(RefreshTask) X(Tribe) X(TribeReward) \
  /* combat_rows.h */ \
  X(Monster) X(MonsterGroup) X(MonsterSpawn) X(NpcBase) X(NPCFunction) X(NpcSpawn) X(NpcSpawnCondition) X(Npc) \
  X(UnitData) X(Skill) X(SkillEffectGroup) X(SkillBuff) X(BuffLogic) X(TriggerCondition) X(SkillPool) \
  X(ProfessionSkill) X(TransferGetSkill) \
  /* item_rows.h */ \
  X(Item) X(GetWay) X(Function) X(Drop) X(PropertyData) X(Equip) X(EquipGroup) X(EquipPart) X(EquipSet) \
  X(EquipSetEffect) X(EquipPropertyNumber) X(EquipPropertyValue) X(EquipPropertySkill) X(EquipSeries) X(EquipMap) \
  X(EquipMapReward) X(OriginEquipMake) \
  /* story_rows.h */ \
  X(QuestBase) X(QuestHelp) X(TFreeStory) X(MailData) X(Cutscene) X(CutsceneDialoge) X(DialogSequence) \
  X(DialogContent) X(DialogOnUI) X(Condition) \
  /* avatar_rows.h */ \
  X(LooksGroup) X(AvatarGroup) X(Avatar) X(AvatarModel) X(AvatarDefault) X(AvatarFashion) X(CharacterCreate) \
  X(LooksRiskerCreate) X(RoleColor) X(MorpherGroup) X(MorpherKey) X(AnimationSound) X(PlayerName) X(IdentityCard) \
  /* system_rows.h */ \
  X(Dictionary) X(Dictionary_en) X(ErrorCodeConfig) X(Open) X(SystemModuleInfo) X(SystemChat) X(PresetMessage) \
  X(ExpressionData) X(ChatBubble) X(CmdOpen) X(ClickModule) X(MapData) X(SceneArea) X(SceneMap) X(SceneMiniMap) \
  X(CameraConfig) X(TODDesc) X(LoadingTips) X(LoadingTipsMatch) X(SoundConfig) X(Sounds) X(ServerNoticeBoard) \
  X(ServerParameter) X(ActivityOnlineRewards) X(ActivitySevenSighIn) \
  /* city_rows.h */ \
  X(Food) X(FoodNumJudge) X(CityLevel) X(CityLevelMoney) X(CityPromote) X(UnlockBlock) X(GatherPoint) X(GatherSpawn) \
  X(MineralMountain) X(MineralPoint) X(CollectShow) \
  /* recruit_rows.h */ \
  X(PeopleName) X(DefaultPeople) X(PeopleRecruit) X(PeopleRecruitPay) X(PeopleRecruitRenovate) X(SummonDisplay) \
  X(RiskerEvent) X(RiskerEventLogic) X(RiskerJudge) X(RiskerUIStatus) X(BehaviorTalk) X(BehaviorAni) X(RecentInfo) \
  X(AssociationName) \
  /* level_rows.h */ \
  X(LevelData) X(LevelWinRate) X(LevelCommissionWinRate) X(LevelBattleAttenuation) X(LevelCollectAttenuation) \
  X(LevelThreaten) X(LevelMonsterGroup) X(LevelMonster) X(LevelSkill) X(LevelSkillEffect) X(LevelSkillPool) \
  X(LevelSpawn) X(ExplorePointData) X(ExtraPoint) X(HangProfit)
// clang-format on

namespace game::row {

// Turns each entry into a forward declaration, so X(Monster) becomes `struct Monster;`. Such a
// type is incomplete: pointers and references to it work, but reading a member, taking its size or
// converting its pointer to JSONConfigBase needs the header with its definition. The group labels
// in the list must remain block comments, because the backslashes join all its lines before
// comments are removed, and a `//` would swallow every entry after it.
#define DECLARE_ROW_TYPE(Name) struct Name;
// The expansion has to stand inside game::row; outside it, the same names would declare unrelated
// types. No semicolon follows because the helper macro ends each declaration with its own. Only
// the helper is undefined afterwards, so FOR_EACH_ROW_TYPE stays available to any file that
// includes this header and wants to expand the list with a macro of its own. Listing a name twice
// would be harmless here, as a struct may be declared repeatedly, but not in an expansion that
// defines something for each name.
FOR_EACH_ROW_TYPE(DECLARE_ROW_TYPE)
#undef DECLARE_ROW_TYPE

}  // namespace game::row
