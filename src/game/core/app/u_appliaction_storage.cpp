// What is kept on this machine.
#include "engine/platform/preferences.h"
#include "game/commission/commission_manager.h"
#include "game/core/app/framework/blob_cache.h"
#include "game/core/app/u_appliaction.h"
#include "game/data/player_data_manager.h"
#include "game/social/chat/chat_data_manager.h"
#include "game/story/story_manager.h"

namespace game {
namespace {

// Keeps data on this machine in two stores: preferences, and blobs held for each player in blobs_.
// A player's preferences share the installation's store under a key that carries the player's id.
// Blobs need an id of zero or more; below that, PerisitKey drops the data and TryGetPersistKey
// finds nothing.
int64_t CurrentPlayerId() { return PlayerDataManager::S().PlayerID(); }

// For player 42 the key sound becomes sound_42. The id is read at each call, so the same key leads
// to another entry once the player changes.
std::string UserKey(std::string_view key) { return fmt::format("{}_{}", key, CurrentPlayerId()); }

}  // namespace

bool UAppliaction::HaveKey(std::string_view key) { return Preferences::Has(key); }
void UAppliaction::SetKey(std::string_view key, std::string_view value) { Preferences::SetText(key, value); }
std::string UAppliaction::GetKey(std::string_view key) { return Preferences::GetText(key); }
void UAppliaction::DeleateKey(std::string_view key) { Preferences::Remove(key); }
void UAppliaction::Save() { Preferences::Save(); }

void UAppliaction::SetUserKey(std::string_view key, std::string_view value) { SetKey(UserKey(key), value); }
std::string UAppliaction::GetUserKey(std::string_view key) { return GetKey(UserKey(key)); }
void UAppliaction::SetUserFloatData(std::string_view key, float value) { Preferences::SetFloat(UserKey(key), value); }

float UAppliaction::GetUserFloatData(std::string_view key, float fallback) {
  return Preferences::GetFloat(UserKey(key), fallback);
}

void UAppliaction::PerisitKey(std::string_view key, std::optional<std::string> bytes) {
  if (CurrentPlayerId() >= 0) blobs_->Store(CurrentPlayerId(), key, std::move(bytes));
}

std::optional<std::string> UAppliaction::TryGetPersistKey(std::string_view key) {
  return CurrentPlayerId() >= 0 ? blobs_->Read(CurrentPlayerId(), key) : std::nullopt;
}

void UAppliaction::PersistData() {
  // Gathering comes before WriteChanged, so that blobs stored by these calls go out in the same
  // write.
  Guarded("gathering the player's data", [] {
    PlayerDataManager::S().SaveRecentLogs();
    CommissionManager::S().PersistCommission();
    StoryManager::S().SaveSignStateList();
  });
  if (CurrentPlayerId() < 0) return;
  blobs_->WriteChanged();
  ChatDataManager::S().Quit();
}

}  // namespace game
