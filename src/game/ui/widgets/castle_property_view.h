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
  void SetPropertyView(Ref<UICastlePropertyView> view) { _view = std::move(view); }
  virtual void Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
                       std::function<void()> on_end) = 0;

 protected:
  Ref<UICastlePropertyView> _view;
};

// Queues the changes and hands them to its view's displayer one at a time. It does not own the view.
class UICastlePropertyCtrl : public std::enable_shared_from_this<UICastlePropertyCtrl> {
 public:
  explicit UICastlePropertyCtrl(Shared<UICastleChangeGenerator> generator) : _generator(std::move(generator)) {}

  void RegisterView(UICastlePropertyView& view);
  void UnRegisterView(UICastlePropertyView& view);
  void Change(UICastlePropertyChange change) { _Q.push_back(std::move(change)); }
  // Idle again, with nothing queued, and the view's running display told to stop.
  void Stop();

  bool IsIncreasing() const { return _isIncreasing; }
  size_t Queued() const { return _Q.size(); }

 private:
  void Step();

  Shared<UICastleChangeGenerator> _generator;
  Ref<UICastlePropertyView> _view;
  std::deque<UICastlePropertyChange> _Q;
  bool _isIncreasing = false;
  std::optional<UICastlePropertyChange> _toEnQueue;
};

// The controls that a displayer animates, and the frames in which the controller steps.
class UICastlePropertyView : public Component {
 public:
  void OnCreated() override { _isStop = false; }
  void OnUpdate() override { onUpdate.Emit(); }
  void OnDestroyed() override;

  void SetCtrl(std::weak_ptr<UICastlePropertyCtrl> ctrl) { _ctrl = std::move(ctrl); }
  void SetDisplayer(Shared<UICastlePropertyDisplayer> displayer);
  void Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
               std::function<void()> on_end);
  void Stop() { _isStop = true; }
  bool IsStopped() const { return _isStop; }

  // From one share of the slider to another at `speed` a second; a stop jumps to the end at the next frame.
  virtual void FillSlider(float startRatio, float endRatio, float speed, std::function<void()> onSliderFillEnd);
  void SetSliderValue(float value);
  void SetLabel(std::string_view text);

  void SetDefaultScreenPoint(Vec2 point) { _defaultScreenPoint = point; }
  void SetScreenPointOffset(Vec2 offset) { _screenPointOffset = offset; }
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

  std::weak_ptr<UICastlePropertyCtrl> _ctrl;
  Shared<UICastlePropertyDisplayer> _displayer;
  bool _isStop = false;
  Vec2 _defaultScreenPoint{0};
  Vec2 _screenPointOffset{0};
};

// A view whose slider is set by its displayer alone.
class UICastleSliderView : public UICastlePropertyView {
 public:
  void FillSlider(float, float, float, std::function<void()>) override {}
};

}  // namespace game
