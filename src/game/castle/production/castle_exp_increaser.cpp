/*
 * Turns changes of the city's experience into a moving bar and level label. Record keeps a
 * snapshot in to_en_queue_, IncreaseExp adds the second snapshot and moves the pair to q_, and
 * OnUpdate takes the front gain when IsIncreasing is clear. The gain then runs FirstFill and, for
 * a higher level, SecondFill, reaching the slider and label through callbacks. Its last step calls
 * onEnd, which clears IsIncreasing.
 */
#include "game/castle/production/castle_exp_increaser.h"

#include "engine/canvas/ui.h"
#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/castle/main_screen/ui_player_info.h"
#include "game/castle/windows/city/ui_city_level_up.h"
#include "game/config/tables/rows/city_rows.h"
#include "game/data/player_data_manager.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr std::string_view kNodeName = "castle exp increaser";

// The share of a level's span that `exp` has come; a level without a span, at the top, counts as full.
float Share(float exp, int32_t base, int32_t span) {
  // With base 100 and span 200, an exp of 150 gives 50 / 200 = 0.25.
  return span > 0 ? (exp - static_cast<float>(base)) / static_cast<float>(span) : 1.f;
}

}  // namespace

REGISTER_COMPONENT(CastleExpIncreaser);

Ref<CastleExpIncreaser> CastleExpIncreaser::GetHandler() {
  Ref<CastleExpIncreaser> handler = FindComponent<CastleExpIncreaser>();
  if (!handler) handler = Node::Create(std::string(kNodeName))->Add<CastleExpIncreaser>();
  // This runs on every call, so a handler made while the bar was closed is tied to it by a later
  // call.
  if (const Ref<UIPlayerInfo> bar = UUIManager::S().GetUIWindow<UIPlayerInfo>(); bar && bar->IsVisable()) {
    bar->AttachUI(*handler);
  }
  return handler;
}

CastleExpIncreaser::ExpData CastleExpIncreaser::GetCurExpData() {
  PlayerDataManager& store = PlayerDataManager::S();
  ExpData data;
  data.Level = store.RoleLevel();
  data.Exp = static_cast<float>(store.GetPropertyNumber(proto::EXP));
  const auto next = store.GetNextCityLevelConfig(data.Level);
  // At the top level this 0 makes MaxExp - ExpBase zero or less, which Share turns into a full
  // bar.
  data.MaxExp = next ? next->Exp : 0;
  const auto current = store.GetCityLevelConfig(data.Level);
  data.ExpBase = current ? current->Exp : 0;
  return data;
}

void CastleExpIncreaser::Record() {
  to_en_queue_ = MakeShared<ExpInc>();
  to_en_queue_->lastExpData = GetCurExpData();
}

void CastleExpIncreaser::IncreaseExp() {
  if (!to_en_queue_) return;
  to_en_queue_->curExpData = GetCurExpData();
  // The exchange empties the slot, so a repeated IncreaseExp finds nothing to queue.
  q_.push_back(std::exchange(to_en_queue_, nullptr));
  IsIncreasing = false;
}

void CastleExpIncreaser::SetSliderValue(float value) {
  if (sliderExp) sliderExp->SetValue(value);
}

void CastleExpIncreaser::SetLevelLabel(int32_t level) {
  if (lbLevel) lbLevel->SetText(std::to_string(level));
}

void CastleExpIncreaser::OnUpdate() {
  if (IsIncreasing || q_.empty()) return;
  IsIncreasing = true;
  const Shared<ExpInc> gain = q_.front();
  q_.pop_front();
  gain->LevelUp(
      *this, [this] { OnLevelUpEnd(); }, [this](float value) { SetSliderValue(value); },
      [this](int32_t level) { SetLevelLabel(level); });
}

void CastleExpIncreaser::ExpInc::LevelUp(CastleExpIncreaser& runner, std::function<void()> end,
                                         std::function<void(float)> slider, std::function<void(int32_t)> level) {
  owner = &runner;
  onEnd = std::move(end);
  onSliderValueChanged = std::move(slider);
  onLevelChange = std::move(level);
  // OnUpdate has already taken the gain off the queue; this pointer, copied into the coroutine or
  // the window's callbacks, keeps it alive.
  const Shared<ExpInc> self = shared_from_this();
  if (lastExpData.Level >= curExpData.Level) {
    StartCoroutine(runner, FirstFill(self, runner.speed));
    return;
  }
  UUIManager::S().ShowWindowsAsync<UICityLevelUp>(
      [self](UICityLevelUp& ceremony) {
        ceremony.SetLevel(self->lastExpData.Level, self->curExpData.Level);
        // The window opens asynchronously, and the component may have gone by then.
        if (!self->owner) return;
        ceremony.OnHideEvent.Connect(*self->owner, [self] {
          if (self->owner) StartCoroutine(*self->owner, FirstFill(self, self->owner->speed));
        });
      },
      {.WType = WindowType::Notify});
}

void CastleExpIncreaser::Report(const std::function<void(float)>& report, float value) {
  if (report) report(value);
}

Coroutine CastleExpIncreaser::Fill(Shared<ExpInc> gain, float start, float target, float speed) {
  while (target > start) {
    // At speed 0.6, going from 0.25 to 0.75 takes about 0.83 seconds; min keeps the last step from
    // passing the target.
    start = std::min(start + speed * Time::Delta(), target);
    Report(gain->onSliderValueChanged, start);
    co_await NextFrame();
  }
  // Also sets the bar when the loop never ran because the target was not above the start.
  Report(gain->onSliderValueChanged, target);
}

Coroutine CastleExpIncreaser::FirstFill(Shared<ExpInc> gain, float speed) {
  const ExpData& last = gain->lastExpData;
  const ExpData& cur = gain->curExpData;
  const int32_t span = last.MaxExp - last.ExpBase;
  const float start = Share(last.Exp, last.ExpBase, span);
  const bool rose = last.Level < cur.Level;
  // Going from level 3 (100 to 300) with 250 to level 4 (300 to 700) with 400 fills 0.75 to 1
  // here, then 0 to 0.25 in SecondFill. A rise of several levels still takes just these two fills.
  const float target = rose ? 1.f : Share(cur.Exp, cur.ExpBase, span);
  co_await Fill(gain, start, target, speed);
  if (rose) {
    co_await SecondFill(gain, speed);
  } else if (gain->onEnd) {
    gain->onEnd();
  }
}

Coroutine CastleExpIncreaser::SecondFill(Shared<ExpInc> gain, float speed) {
  const ExpData& cur = gain->curExpData;
  if (gain->onLevelChange) gain->onLevelChange(cur.Level);
  co_await Fill(gain, 0, Share(cur.Exp, cur.ExpBase, cur.MaxExp - cur.ExpBase), speed);
  if (gain->onEnd) gain->onEnd();
}

}  // namespace game
