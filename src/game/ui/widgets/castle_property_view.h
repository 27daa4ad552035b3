// Shows changes of a property of the castle one after another: a controller queues the changes, and in each frame of
// its view, once the change before has been shown, hands the next to the view's displayer, which animates the view
// and says when it is done.
#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/core/prelude.h"

namespace engine {
class Image;
class Slider;
class Text;
}  // namespace engine

namespace game {

class UICastlePropertyView;

// A value of some property; each kind of property derives its own.
class UICastleProperty {
 public:
  virtual ~UICastleProperty() = default;
};

struct UICastlePropertyChange {
  Shared<UICastleProperty> lastProperty;
  Shared<UICastleProperty> curProperty;
};

// Makes changes to be shown.
class UICastleChangeGenerator {
 public:
  virtual ~UICastleChangeGenerator() = default;
  virtual void Generate() = 0;
};

// Animates one change on its view, and calls back when it is done.
class UICastlePropertyDisplayer {
 public:
  virtual ~UICastlePropertyDisplayer() = default;
  void SetPropertyView(Ref<UICastlePropertyView> view) { view_ = std::move(view); }
  virtual void Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
                       std::function<void()> on_end) = 0;

 protected:
  Ref<UICastlePropertyView> view_;
};

// Queues the changes and hands them to its view's displayer one at a time. It does not own the view.
class UICastlePropertyCtrl : public std::enable_shared_from_this<UICastlePropertyCtrl> {
 public:
  explicit UICastlePropertyCtrl(Shared<UICastleChangeGenerator> generator) : generator_(std::move(generator)) {}

  void RegisterView(UICastlePropertyView& view);
  void UnRegisterView(UICastlePropertyView& view);
  void Change(UICastlePropertyChange change) { q_.push_back(std::move(change)); }
  // Idle again, with nothing queued, and the view's running display told to stop.
  void Stop();

  bool IsIncreasing() const { return is_increasing_; }
  size_t Queued() const { return q_.size(); }

 private:
  void Step();

  Shared<UICastleChangeGenerator> generator_;
  Ref<UICastlePropertyView> view_;
  std::deque<UICastlePropertyChange> q_;
  bool is_increasing_ = false;
  std::optional<UICastlePropertyChange> to_en_queue_;
};

// The controls that a displayer animates, and the frames in which the controller steps.
class UICastlePropertyView : public Component {
 public:
  void OnCreated() override { is_stop_ = false; }
  void OnUpdate() override { onUpdate.Emit(); }
  void OnDestroyed() override;

  void SetCtrl(std::weak_ptr<UICastlePropertyCtrl> ctrl) { ctrl_ = std::move(ctrl); }
  void SetDisplayer(Shared<UICastlePropertyDisplayer> displayer);
  void Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
               std::function<void()> on_end);
  void Stop() { is_stop_ = true; }
  bool IsStopped() const { return is_stop_; }

  // From one share of the slider to another at `speed` a second; a stop jumps to the end at the next frame.
  virtual void FillSlider(float startRatio, float endRatio, float speed, std::function<void()> onSliderFillEnd);
  void SetSliderValue(float value);
  void SetLabel(std::string_view text);

  void SetDefaultScreenPoint(Vec2 point) { default_screen_point_ = point; }
  void SetScreenPointOffset(Vec2 offset) { screen_point_offset_ = offset; }
  // Where effects of the change anchor, in pixels: at the image when it shows, else at the default point.
  Vec2 screenPoint() const;

  float speed = 0.6f;
  Ref<Slider> slider;
  Ref<Text> lbText;
  Ref<Image> img;
  FIELDS(speed, slider, lbText, img)

  Signal<> onUpdate;

 private:
  static Coroutine Fill(Ref<UICastlePropertyView> view, float value, float end, float speed,
                        std::function<void()> on_end);

  std::weak_ptr<UICastlePropertyCtrl> ctrl_;
  Shared<UICastlePropertyDisplayer> displayer_;
  bool is_stop_ = false;
  Vec2 default_screen_point_{0};
  Vec2 screen_point_offset_{0};
};

// A view whose slider is set by its displayer alone.
class UICastleSliderView : public UICastlePropertyView {
 public:
  void FillSlider(float, float, float, std::function<void()>) override {}
};

}  // namespace game
