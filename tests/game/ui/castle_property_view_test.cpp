/*
 * Queues property changes on a UICastlePropertyCtrl and checks when they are shown. A change goes
 * from Queue to the controller, which hands it to the displayer on a step; the displayer fills the
 * view's slider and passes on the end callback that lets the next change begin. The fixture builds
 * the view by hand and registers it with the controller, so most of the work left to a test is to
 * queue and step.
 */
#include "game/ui/widgets/castle_property_view.h"

#include "engine/canvas/ui.h"
#include "ui_fixture.h"

namespace test {
namespace {

struct Amount : UICastleProperty {
  explicit Amount(float share) : share(share) {}
  float share;
};

struct NoGenerator : UICastleChangeGenerator {
  void Generate() override {}
};

// Fills the slider from the last share to the current one, and notes each display.
struct FillDisplayer : UICastlePropertyDisplayer {
  void Display(const Shared<UICastleProperty>& last, const Shared<UICastleProperty>& current,
               std::function<void()> on_end) override {
    // Both ends must be Amounts, which holds because Queue builds nothing else.
    const float from = last.As<Amount>()->share, to = current.As<Amount>()->share;
    shown.push_back(to);
    view_->SetLabel(std::to_string(shown.size()));
    // on_end has to travel with the fill: the controller starts the next change after it has been
    // called.
    view_->FillSlider(from, to, view_->speed, std::move(on_end));
  }
  std::vector<float> shown;
};

class CastleProperty : public UiTest {
 protected:
  CastleProperty() {
    const Ref<UiRect> rect = UiRect::Create("Property", window->Root());
    view = rect->GetNode().Add<UICastlePropertyView>();
    view->slider = UiRect::Create("Slider", &rect->GetNode())->GetNode().Add<Slider>();
    view->lbText = UiRect::Create("Label", &rect->GetNode())->GetNode().Add<Text>();
    view->SetDisplayer(displayer);
    ctrl->RegisterView(*view);
  }

  void Queue(float from, float to) { ctrl->Change({MakeShared<Amount>(from), MakeShared<Amount>(to)}); }
  float Value() const { return view->slider->Value(); }

  Ref<ProbeA> window = Open<ProbeA>();
  Shared<FillDisplayer> displayer = MakeShared<FillDisplayer>();
  Shared<UICastlePropertyCtrl> ctrl = MakeShared<UICastlePropertyCtrl>(MakeShared<NoGenerator>());
  Ref<UICastlePropertyView> view;
};

TEST_F(CastleProperty, ChangesQueuedTogetherAreShownOneAfterAnotherEachOnceTheOneBeforeHasEnded) {
  Queue(0.2f, 0.5f);
  Queue(0.5f, 0.6f);
  Queue(0.6f, 0.4f);
  Step();
  EXPECT_EQ(displayer->shown, std::vector<float>{0.5f});
  EXPECT_EQ(view->lbText->GetText(), "1");
  StepSeconds(0.4);
  EXPECT_EQ(displayer->shown.size(), 1u) << "0.2 to 0.5 at 0.6 a second takes half a second";
  EXPECT_LT(Value(), 0.5f);
  ASSERT_TRUE(StepUntil([&] { return displayer->shown.size() == 2; }, 0.2));
  // A step is 1/30 s, so at 0.6 a second the slider gains 0.02 and stands at 0.52.
  EXPECT_NEAR(Value(), 0.5f + 0.6f / 30, 1e-4) << "the first step of the second, from the end of the first";
  ASSERT_TRUE(StepUntil([&] { return displayer->shown.size() == 3; }, 0.3));
  EXPECT_FLOAT_EQ(Value(), 0.4f) << "a fill that goes down sets its end at once";
  EXPECT_FALSE(ctrl->IsIncreasing()) << "and ends on its first step";
}

TEST_F(CastleProperty, StopEmptiesTheQueueAndTheRunningFillJumpsToItsEnd) {
  Queue(0, 1);
  Queue(0, 0.5f);
  Step(3);
  ctrl->Stop();
  EXPECT_EQ(ctrl->Queued(), 0u);
  // Three steps of 0.02 bring the fill to about 0.06 at most; Stop itself does not move it, the
  // next step does.
  EXPECT_LT(Value(), 0.2f);
  Step();
  EXPECT_FLOAT_EQ(Value(), 1);
  StepSeconds(1);
  EXPECT_EQ(displayer->shown.size(), 1u);
}

TEST_F(CastleProperty, TheScreenPointIsTheImagesWhileItShowsAndTheDefaultOtherwise) {
  view->SetDefaultScreenPoint({30, 40});
  EXPECT_EQ(view->screenPoint(), Vec2(30, 40));
  const Ref<UiRect> image = UiRect::Create("Image", window->Root());
  view->img = image->GetNode().Add<Image>();
  view->SetScreenPointOffset({5, -5});
  EXPECT_EQ(view->screenPoint(), image->LocalToScreen(Vec2(0)) + Vec2(5, -5));
  // With the image hidden the default comes back as it was set, without the offset of (5, -5).
  image->GetNode().SetActive(false);
  EXPECT_EQ(view->screenPoint(), Vec2(30, 40));
}

TEST_F(CastleProperty, AGoneViewIsForgottenAndASliderViewLeavesItsSliderToTheDisplayer) {
  // The view goes before the change is queued, so the change reaches no displayer.
  view->GetNode().DestroyNow();
  Queue(0, 1);
  Step(2);
  EXPECT_TRUE(displayer->shown.empty());
  EXPECT_FALSE(ctrl->IsIncreasing());

  const Ref<UICastleSliderView> slider_view =
      UiRect::Create("SliderView", window->Root())->GetNode().Add<UICastleSliderView>();
  slider_view->slider = UiRect::Create("Slider", &slider_view->GetNode())->GetNode().Add<Slider>();
  bool ended = false;
  // At 0.6 a second, 0 to 1 would take about 1.7 s, so the 2 s stepped below would show any
  // movement. This view neither moves the slider nor calls back; both are left to the displayer.
  slider_view->FillSlider(0, 1, 0.6f, [&] { ended = true; });
  StepSeconds(2);
  EXPECT_FLOAT_EQ(slider_view->slider->Value(), 0);
  EXPECT_FALSE(ended);
}

}  // namespace
}  // namespace test
