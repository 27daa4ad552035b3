#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace engine {
class Slider;
class Text;
}  // namespace engine

namespace game {

// Plays recorded gains of the city's experience on a bar, one after another: the bar fills from the old share of
// the level to the new one, and a gain that crosses a level first shows the level-up ceremony, then fills the bar to
// its end, shows the new level and fills again from nothing. A caller takes the state before a change with `Record`
// and after it with `IncreaseExp`.
class CastleExpIncreaser : public Component {
 public:
  struct ExpData {
    int32_t Level = 0;
    float Exp = 0;
    // The experience at which the next level begins, and at which this one began; 0 where there is no such level.
    int32_t MaxExp = 0;
    int32_t ExpBase = 0;
  };

  // One recorded gain.
  struct ExpInc : std::enable_shared_from_this<ExpInc> {
    ExpData lastExpData;
    ExpData curExpData;
    Ref<CastleExpIncreaser> owner;
    std::function<void()> onEnd;
    std::function<void(float)> onSliderValueChanged;
    std::function<void(int32_t)> onLevelChange;

    void LevelUp(CastleExpIncreaser& runner, std::function<void()> end, std::function<void(float)> slider,
                 std::function<void(int32_t)> level);
  };

  // The scene's one, made when it has none, and tied to the top bar when that is open.
  static Ref<CastleExpIncreaser> GetHandler();
  static ExpData GetCurExpData();

  void Record();
  // Each follows its own `Record`; one without is ignored.
  void IncreaseExp();
  void SetSliderValue(float value);
  void SetLevelLabel(int32_t level);
  void OnLevelUpEnd() { IsIncreasing = false; }
  void OnUpdate() override;

  size_t Queued() const { return q_.size(); }

  // Of the bar's length, a second.
  float speed = 0.6f;
  Ref<Slider> sliderExp;
  Ref<Text> lbLevel;
  FIELDS(speed, sliderExp, lbLevel)

  bool IsIncreasing = false;

 private:
  static Coroutine FirstFill(Shared<ExpInc> gain, float speed);
  static Coroutine SecondFill(Shared<ExpInc> gain, float speed);
  static Coroutine Fill(Shared<ExpInc> gain, float start, float target, float speed);
  static void Report(const std::function<void(float)>& report, float value);

  std::deque<Shared<ExpInc>> q_;
  Shared<ExpInc> to_en_queue_;
};

}  // namespace game
