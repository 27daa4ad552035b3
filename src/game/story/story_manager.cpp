/*
 * Keeps the player's quests in step with the server and carries a claim from the goal check to the
 * reward notices. Server replies enter through UpdateStoryInfo, which fills the quest list that
 * the lookups and lock checks read. A claim passes RequestReward, then the room check, then
 * HandleStoryReward once the answer is in. Story choices live apart from the quests: they are read
 * from the persisted key on first use, changed in memory, and written back only by
 * SaveSignStateList, which must therefore run before Clear.
 */
#include "game/story/story_manager.h"

#include <google/protobuf/unknown_field_set.h>

#include "game/castle/gates/castle_gate.h"
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/main_screen/ui_castle.h"
#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/res/resources_path_cache.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/guide/guide_events.h"
#include "game/net/call.h"
#include "game/risker/windows/recruit/ui_new_risker_get.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/story/story_data.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

// Choices already persisted are found only under this exact key, so renaming it would orphan them.
constexpr std::string_view kStoryChoicesKey = "StoryManager_SignStateDic";
// The saved list is a message that repeats this one field.
constexpr int kChoiceField = 1;
// Items of this type may be claimed even when the warehouse is full.
constexpr int kGoodsItemType = 1;

// Whether the rewards fit; if not, says why.
bool HasRoomForRewards(const row::QuestBase& config) {
  for (size_t i = 0; i < config.RewardType.size(); ++i) {
    const int32_t type = config.RewardType[i];
    if ((type == proto::QRT_Risker || type == proto::QRT_ConstantRisker) && StoryManager::CheckRoomFull()) {
      UUITipDrawer::S().ShowNotifyWord("RecruitPayNoRoom");
      return false;
    }
    if (type != proto::QRT_Item) continue;
    // An item id that the tables lack does not block the claim, since only a found row can ask for
    // warehouse space.
    const auto item = FindRow<row::Item>(config.RewardParamA.Or(i));
    if (item && item->Type != kGoodsItemType && StoryManager::CheckWarehouseFull()) {
      UUITipDrawer::S().ShowNotifyWord("QuestUINoSpace");
      return false;
    }
  }
  return true;
}

// Reads the list through its wire format, one length-delimited field per choice, as
// SaveSignStateList writes it. One entry that fails to parse rejects the whole list, so callers
// get all the choices or none. No bytes at all give an empty list, which differs from the nullopt
// of a failure.
std::optional<std::vector<proto::StorySignSaveData>> DecodeChoices(const std::string& bytes) {
  google::protobuf::UnknownFieldSet list;
  if (!list.ParseFromString(bytes)) return {};
  std::vector<proto::StorySignSaveData> choices;
  for (int i = 0; i < list.field_count(); ++i) {
    if (list.field(i).type() != google::protobuf::UnknownField::TYPE_LENGTH_DELIMITED) return {};
    if (!choices.emplace_back().ParseFromString(list.field(i).length_delimited())) return {};
  }
  return choices;
}

}  // namespace

// Resetting the choices, rather than emptying them, makes the next access read the persisted key
// again; whatever was not saved is lost. The chapter cache stays because it is built from config
// tables and not from the player.
void StoryManager::Clear() {
  quests_.clear();
  choices_.reset();
  Appreciated = 0;
}

bool StoryManager::IsMainLine(const row::QuestBase* config) { return config && config->TypeOrigin == 0; }

std::optional<std::vector<QuestUIRewardData>> StoryManager::GetRewardData(const row::QuestBase& config) {
  std::vector<QuestUIRewardData> rewards;
  for (size_t i = 0; i < config.RewardType.size(); ++i) {
    const int32_t type = config.RewardType[i];
    // A negative type marks an unused slot and yields no entry.
    if (type < 0) continue;
    // Every other kind of reward is shown as one recruit with fixed texts, whatever its parameters
    // say.
    if (type != proto::QRT_Item && type != proto::QRT_CityExp) {
      rewards.push_back(
          {"SpritePrefab/QuestIcon/Icon_Recruit_Risker", "QuestRewardRiskerName", "QuestRewardRiskerDesc", 1});
      continue;
    }
    const bool is_item = type == proto::QRT_Item;
    // An item reward has its id in RewardParamA and its amount in RewardParamB. City experience
    // has no id of its own, so the item comes from the constants and RewardParamA is the amount:
    // 50 there shows as 50 of that item.
    const int32_t item_id = is_item ? config.RewardParamA.Or(i) : Constants()->ItemID_CityExp;
    const auto item = FindRow<row::Item>(item_id);
    if (!item) {
      LogError("QuestMgr GetRewardData is error!QuestBase id is {}. rewardType is {}. itemId is {}", config.ID, type,
               item_id);
      return std::nullopt;
    }
    rewards.push_back({ResourcesPathCache::GetItemIconPath(item->IconRes), item->Name, item->Desc,
                       is_item ? config.RewardParamB.Or(i) : config.RewardParamA.Or(i), item->Type, item->ID});
  }
  return rewards;
}

// The result is built once per chapter and then served from the map. The reference stays valid
// while other chapters are added, as std::map does not move its elements.
const std::vector<std::vector<Ptr<const row::QuestBase>>>& StoryManager::GetChapterData(const row::QuestBase& config) {
  const auto cached = chapters_.find(config.Chapter);
  if (cached != chapters_.end()) return cached->second;
  auto& sections = chapters_[config.Chapter];
  int32_t section = 0;
  for (const auto quest : AllRows<row::QuestBase>()) {
    if (quest->Chapter != config.Chapter) continue;
    // A new group opens whenever the section number changes, so rows of one section must be
    // adjacent in the table: sections 1, 1, 2 give two groups, but 1, 2, 1 give three. Rows with
    // section 0 ahead of the first numbered section are left out.
    if (quest->Sections != section) {
      section = quest->Sections;
      sections.emplace_back();
    }
    if (!sections.empty()) sections.back().push_back(quest);
  }
  return sections;
}

void StoryManager::GoTo(const Shared<StoryData>& data) {
  if (!data) return LogError("data is null!");
  if (CruiseMgr::S().InVisiting()) return UUITipDrawer::S().ShowNotifyWord("Fanhuixiehui_1");
  if (!data->CheckFinishState()) data->DoHelp(0);
}

// Throws on null data, where GoTo only logs. The callback runs at once if the goal is unmet, but
// not when the claim turns into a dialog or stops for lack of room.
void StoryManager::RequestReward(const Shared<StoryData>& data, std::function<void()> callback) {
  if (!data) throw std::invalid_argument("Data is null");
  if (!data->CheckFinishState()) {
    if (callback) callback();
    return;
  }
  const row::QuestBase& config = *data->Config();
  // A quest with a finishing dialog goes to its help step instead of sending the claim from here.
  if (config.FinishDialog >= 1 && (Trim(config.Target) == "NpcDialog" || config.HelpLogic.Or(1) >= 1)) {
    return data->DoHelp(1);
  }
  if (!HasRoomForRewards(config)) return;
  proto::C2S_QuestReward request;
  request.set_config_id(config.ID);
  // The callback is captured by copy because the answer can come after this method has returned.
  // It also runs after a refusal, since HandleStoryReward returns early by itself on a bad code.
  Call(request, kMasked, [callback](const proto::S2C_QuestReward& reply) {
    S().HandleStoryReward(reply);
    if (callback) callback();
  });
}

void StoryManager::HandleStoryReward(const proto::S2C_QuestReward& reply) {
  if (!IsOk(reply.code())) return;
  if (!reply.risker_id().empty()) {
    for (const int64_t id : reply.risker_id()) {
      const auto risker = PlayerDataManager::S().GetRiskerInfoById(id);
      const auto simulation = CastleGateSimulater::Current();
      // The new risker appears at the gate only if its data has already arrived and a simulation
      // exists; otherwise this step is skipped without harm to the notices below.
      if (risker && simulation) simulation->CreateRisker(risker, false);
    }
    // Only the first risker gets the window. Its id is copied into the lambda because the window
    // opens asynchronously, when the reply may be gone.
    UUIManager::S().ShowWindowsAsync<UINewRiskerGet>(
        [first = reply.risker_id(0)](UINewRiskerGet& window) { window.SetData(first); },
        {.WType = WindowType::Notify, .AutoClose = false, .Masked = false});
  }
  if (const auto config = FindRow<row::QuestBase>(reply.config_id())) {
    UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("QuestUIFinish", UAppliaction::S().Item(config->Name)));
  }
}

// Without role data this answers false, so a claim is not held back here. With a limit of 50, the
// 50th item makes it full.
bool StoryManager::CheckWarehouseFull() {
  const auto role = PlayerDataManager::S().RoleInfo();
  return role && std::ssize(PlayerDataManager::S().MainItems()) >= role->package_max_size();
}

// The limit depends on the race of the role; missing role data again counts as not full.
bool StoryManager::CheckRoomFull() {
  const PlayerDataManager& store = PlayerDataManager::S();
  const auto role = store.RoleInfo();
  return role &&
         std::ssize(store.PlayerRiskersInfo()) >= store.GetRoomCountByRace(static_cast<proto::RaceType>(role->race()));
}

// Both ids are plain integers, so swapped arguments would compile: the dialog sequence comes
// first, the NPC second.
void StoryManager::RequestNpcDialog(int32_t seq_id, int32_t npc_id) {
  proto::C2S_NpcDialogSeq request;
  request.set_npc_condig_id(npc_id);
  request.set_dialog_seq_id(seq_id);
  Call(request);
}

void StoryManager::FirstOpenMailBox() {
  Call(proto::C2S_FirstOpenApplication(), [](const proto::S2C_FirstOpenApplication& reply) {
    const auto role = PlayerDataManager::S().RoleInfo();
    if (IsOk(reply.code()) && role && UUIManager::S().GetUIWindow<UICastle>()) role->set_application_process(1);
  });
}

// The two flags follow application_process: 0 gives true and true, 1 gives false and true, 2 or
// more gives false and false. FirstOpenMailBox moves the local value to 1 after the server agrees.
void StoryManager::BuildingEffectControl() {
  const auto gate = UAppliaction::Get<CastleGate>();
  const auto role = PlayerDataManager::S().RoleInfo();
  if (gate && role) gate->SetMailBoxEffect(role->application_process() < 1, role->application_process() < 2);
}

void StoryManager::QueryStoryInfo() {
  Call(proto::C2S_QueryQuestList(), [](const proto::S2C_QueryQuestList& reply) {
    if (!IsOk(reply.code())) return;
    // The old list survives a failed query, as the clearing waits for a good code. Afterwards each
    // quest is a new StoryData, so a pointer kept from before gets no more updates.
    S().quests_.clear();
    for (const auto& info : reply.quest()) S().UpdateStoryInfo(info);
  });
}

// Matches on the server's quest id, not the config id. A known quest is changed in place, so its
// holders see the new state, and only a new one fires the guide event and tells the story window.
void StoryManager::UpdateStoryInfo(const proto::QuestInfo& info) {
  const auto known = std::ranges::find_if(quests_, [&](const auto& quest) { return quest->Id() == info.id(); });
  if (known != quests_.end()) return (*known)->UpdateStoryInfo(info);
  const auto quest = MakeShared<StoryData>(info);
  // Quests without a config row never enter the list; GetStoryData relies on this when it
  // dereferences Config().
  if (!quest->Config()) return;
  quests_.push_back(quest);
  guide::FireGuideEvent(guide::TGuideEventType::QuestBegin, {info.config_id()});
  if (const auto window = UUIManager::S().GetUIWindow<UIStory>()) window->OnCompleteOneStory(quest);
}

// The vector is a copy, but its entries are the same shared quests that the manager holds.
std::vector<Shared<StoryData>> StoryManager::GetStoryDataList() const {
  auto running = quests_;
  std::erase_if(running, [](const auto& quest) { return quest->Info().status() != proto::QST_Doing; });
  return running;
}

Shared<StoryData> StoryManager::GetStoryDataByConfigId(int32_t config_id) const {
  if (const auto config = FindRow<row::QuestBase>(config_id)) return GetStoryData(*config);
  LogWarning("QuestBas Config is null id:{}", config_id);
  return nullptr;
}

Shared<StoryData> StoryManager::GetStoryData(const row::QuestBase& config) const {
  const auto found = std::ranges::find_if(quests_, [&](const auto& quest) { return quest->Config()->ID == config.ID; });
  return found != quests_.end() ? *found : nullptr;
}

bool StoryManager::IsMainLine(Ptr<const row::QuestBase> config) { return config && config->TypeOrigin == 0; }

// A quest that the server has not sent counts as locked, just like one with status None.
bool StoryManager::IsLock(const row::QuestBase& config) const {
  const auto quest = GetStoryData(config);
  return !quest || quest->Info().status() == proto::QST_None;
}

bool StoryManager::IsAcceptQuestNoFinish(int32_t quest_id) const {
  const auto quest = GetStoryDataByConfigId(quest_id);
  return quest && quest->Info().status() == proto::QST_Doing && !quest->CheckFinishState();
}

// A listed quest that the player does not hold counts as unfinished. An empty list gives true.
bool StoryManager::CheckRequistionListQuestFinish() const {
  return std::ranges::all_of(ConfigMgrHelp::GetRequisitionQuestList(), [this](int32_t id) {
    const auto quest = GetStoryDataByConfigId(id);
    return quest && quest->CheckFinishState();
  });
}

// The existence check loads the persisted choices first, so an earlier session's choice also
// blocks a second one. The new entry stays in memory until SaveSignStateList.
void StoryManager::AddSignData(int32_t id, bool is_good) {
  if (IsExistSignSaveData(id)) return;
  proto::StorySignSaveData& choice = GetSignStateList().emplace_back();
  choice.set_id(id);
  choice.set_boo(is_good);
}

// Returns a copy, so changing it does not touch the stored choice.
std::optional<proto::StorySignSaveData> StoryManager::GetStorySignSaveDataByID(int32_t id) {
  const auto& choices = GetSignStateList();
  const auto found = std::ranges::find(choices, id, &proto::StorySignSaveData::id);
  return found != choices.end() ? std::optional(*found) : std::nullopt;
}

// The reference is good until Clear resets the list.
std::vector<proto::StorySignSaveData>& StoryManager::GetSignStateList() {
  if (choices_) return *choices_;
  const auto bytes = UAppliaction::S().TryGetPersistKey(kStoryChoicesKey);
  choices_ = DecodeChoices(bytes.value_or(""));
  if (choices_) return *choices_;
  // Bytes that cannot be decoded are given up: the key is set to nullopt and the player goes on
  // with an empty list.
  UAppliaction::S().PerisitKey(kStoryChoicesKey, std::nullopt);
  return choices_.emplace();
}

void StoryManager::SaveSignStateList() {
  // With nothing read or nothing chosen, the persisted value is left as it is.
  if (!choices_ || choices_->empty()) return;
  google::protobuf::UnknownFieldSet list;
  for (const auto& choice : *choices_) list.AddLengthDelimited(kChoiceField, choice.SerializeAsString());
  std::string bytes;
  list.SerializeToString(&bytes);
  UAppliaction::S().PerisitKey(kStoryChoicesKey, std::move(bytes));
}

}  // namespace game
