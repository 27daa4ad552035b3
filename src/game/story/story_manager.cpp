#include "game/story/story_manager.h"

#include <google/protobuf/unknown_field_set.h>

#include "game/config/rows.h"
#include "game/config/rules/config_mgr_help.h"
#include "game/config/tables/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/guide/guide_events.h"
#include "game/net/call.h"
#include "game/story/story_data.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kStoryChoicesKey = "StoryManager_SignStateDic";
// The saved list is a message that repeats this one field.
constexpr int kChoiceField = 1;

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

void StoryManager::Clear() {
  quests_.clear();
  choices_.reset();
}

void StoryManager::QueryStoryInfo() {
  Call(proto::C2S_QueryQuestList(), [](const proto::S2C_QueryQuestList& reply) {
    if (!IsOk(reply.code())) return;
    S().quests_.clear();
    for (const auto& info : reply.quest()) S().UpdateStoryInfo(info);
  });
}

void StoryManager::UpdateStoryInfo(const proto::QuestInfo& info) {
  const auto known = std::ranges::find_if(quests_, [&](const auto& quest) { return quest->Id() == info.id(); });
  if (known != quests_.end()) return (*known)->UpdateStoryInfo(info);
  const auto quest = MakeShared<StoryData>(info);
  if (!quest->Config()) return;
  quests_.push_back(quest);
  guide::FireGuideEvent(guide::TGuideEventType::QuestBegin, {info.config_id()});
  if (const auto window = UUIManager::S().GetUIWindow<UIStory>()) window->OnCompleteOneStory(quest);
}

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

bool StoryManager::IsLock(const row::QuestBase& config) const {
  const auto quest = GetStoryData(config);
  return !quest || quest->Info().status() == proto::QST_None;
}

bool StoryManager::IsAcceptQuestNoFinish(int32_t quest_id) const {
  const auto quest = GetStoryDataByConfigId(quest_id);
  return quest && quest->Info().status() == proto::QST_Doing && !quest->CheckFinishState();
}

bool StoryManager::CheckRequistionListQuestFinish() const {
  return std::ranges::all_of(ConfigMgrHelp::GetRequisitionQuestList(), [this](int32_t id) {
    const auto quest = GetStoryDataByConfigId(id);
    return quest && quest->CheckFinishState();
  });
}

void StoryManager::AddSignData(int32_t id, bool is_good) {
  if (IsExistSignSaveData(id)) return;
  proto::StorySignSaveData& choice = GetSignStateList().emplace_back();
  choice.set_id(id);
  choice.set_boo(is_good);
}

std::optional<proto::StorySignSaveData> StoryManager::GetStorySignSaveDataByID(int32_t id) {
  const auto& choices = GetSignStateList();
  const auto found = std::ranges::find(choices, id, &proto::StorySignSaveData::id);
  return found != choices.end() ? std::optional(*found) : std::nullopt;
}

std::vector<proto::StorySignSaveData>& StoryManager::GetSignStateList() {
  if (choices_) return *choices_;
  const auto bytes = UAppliaction::S().TryGetPersistKey(kStoryChoicesKey);
  choices_ = DecodeChoices(bytes.value_or(""));
  if (choices_) return *choices_;
  UAppliaction::S().PerisitKey(kStoryChoicesKey, std::nullopt);
  return choices_.emplace();
}

void StoryManager::SaveSignStateList() {
  if (!choices_ || choices_->empty()) return;
  google::protobuf::UnknownFieldSet list;
  for (const auto& choice : *choices_) list.AddLengthDelimited(kChoiceField, choice.SerializeAsString());
  std::string bytes;
  list.SerializeToString(&bytes);
  UAppliaction::S().PerisitKey(kStoryChoicesKey, std::move(bytes));
}

}  // namespace game
