/*
 * Shows the player's place and waiting time from the numbers that a caller passes to RefreshView,
 * and lets the player give up, which first drops the connection and then quits the application.
 */
#include "game/core/app/windows/ui_login_queue.h"

#include "engine/platform/app.h"
#include "game/core/ext/display_text.h"
#include "game/net/net_client.h"

namespace game {
namespace {

constexpr int32_t kQueueWithoutPlace = 1, kQueueWithPlace = 2;

}  // namespace

REGISTER_WINDOW(UILoginQueue);

void UILoginQueue::InitModel() {
  cancel_->clicked.Connect(*this, [] {
    NetClient::S().Disconnect();
    App::Quit();
  });
}

void UILoginQueue::OnUpdateLanaguage() {
  SetWord(notice_, "UI_login_queue_str2");
  SetWord(title_, "UI_login_queue_str4");
}

void UILoginQueue::RefreshView(int32_t state, int32_t rank, int32_t wait_milliseconds) {
  // Another state changes nothing, so the last place and time stay.
  if (state != kQueueWithoutPlace && state != kQueueWithPlace) return;
  rank_->GetNode().SetActive(state == kQueueWithPlace);
  time_->GetNode().SetActive(state == kQueueWithPlace);
  SetWord(rank_, "UI_login_queue_str1", rank);
  // The wait comes in milliseconds: 90000 is a minute and a half.
  SetWord(time_, "UI_login_queue_str3", ToTimeString(TimeSpan::FromMilliseconds(wait_milliseconds)));
}

}  // namespace game
