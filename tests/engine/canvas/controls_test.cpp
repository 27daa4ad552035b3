/*
 * Plays the user on small pages built from templates: posts taps, drags, keys and finger events,
 * lets frames pass, and checks what the controls report and where they stand on the screen. The ui
 * driver refuses to tap a control that something covers, while the plain pointer calls press
 * whatever is there. Many results are gathered as one text or list, so that a single comparison
 * checks order and number together. Input takes effect as frames run, so a test that posts raw
 * events has to step before it looks.
 */
#include "canvas_fixture.h"
#include "engine/canvas/focus_frame.h"
#include "engine/canvas/keyboard_navigation.h"
#include "engine/scene/component_type.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

using Controls = CanvasTest;

// Writes down the events that reach its node.
struct EventDiary : Component,
                    PointerEnterHandler,
                    PointerExitHandler,
                    PointerClickHandler,
                    DragHandler,
                    CancelHandler {
  void OnCancel() override { Note("cancel"); }
  void OnPointerEnter(PointerEvent&) override { Note("enter"); }
  void OnPointerExit(PointerEvent&) override { Note("exit"); }
  void OnPointerClick(PointerEvent& event) override { Note(fmt::format("click{}", event.click_count)); }
  void OnBeginDrag(PointerEvent&) override { Note("begin"); }
  void OnDrag(PointerEvent&) override { Note("drag"); }
  void OnEndDrag(PointerEvent&) override { Note("end"); }

  void Note(const std::string& what) {
    // Leaves out a note that repeats the last one, since the number of drag events depends on how
    // many frames a movement takes.
    if (notes.empty() || notes.back() != what) notes.push_back(what);
  }
  std::vector<std::string> notes;
};

std::string Rows(int count) {
  std::string rows;
  for (int i = 0; i < count; ++i) rows += fmt::format("<ListRow name='Row{}'><Button name='Go'/></ListRow>", i);
  return rows;
}

TEST_F(Controls, AButtonClicksUnlessItIsCoveredGreyedOrLeft) {
  Node& page = Show("<Button name='Go'/><Image name='Cover' size='300' active='false'/>");
  std::string heard;
  ui.Get<Button>("Go").clicked.Connect(owner, [&] { heard += "button "; });
  // The global signal comes after the button's own and names the button, although the tap lands on
  // the text inside it.
  Global<UiEvents>().clicked.Connect(owner, [&](const PointerEvent& event) { heard += event.pressed->Name(); });
  ui.Tap("Go/Text");
  EXPECT_EQ(std::exchange(heard, ""), "button Go");

  Drag(ui.CenterOf("Go"), {10, 10});
  page.Find("Cover")->SetActive(true);
  // The driver's error names what is in the way; the plain tap after it lands on the cover and
  // must click nothing.
  EXPECT_THAT([&] { ui.Tap("Go"); }, ThrowsMessage<std::runtime_error>(HasSubstr("Page/Cover")));
  TapAt(ui.CenterOf("Go"));
  EXPECT_EQ(heard, "");

  page.Find("Cover")->DestroyNow();
  ui.Get<Button>("Go").SetInteractable(false);
  ui.Tap("Go");
  ui.Get<Button>("Go").SetInteractable(true);
  page.Add<CanvasGroup>()->SetInteractable(false);
  ui.Tap("Go");
  EXPECT_THAT(heard, testing::Not(HasSubstr("button")));
}

TEST_F(Controls, KeysGoToTheNextControlThatAPointerCouldReachAndClickIt) {
  Node& page = Show(R"(<Button name='A' at='-400 0'/><Button name='Covered' at='-200 0'/><Image at='-200 0' size='180'/>
      <Button name='Grey' interactable='false'/><Button name='B' at='200 0'/><Image name='Mask' anchor='fill' active='false'/>)");
  std::string heard;
  for (const char* name : {"A", "Covered", "Grey", "B"}) {
    ui.Get<Button>(name).clicked.Connect(owner, [&, name] { heard += name; });
  }
  ui.Tap("A");
  // Right from A passes over the button under the image and the greyed one in the middle, so Enter
  // clicks B; Left passes both again, and Space clicks A.
  for (const Key key : {Key::kRight, Key::kEnter, Key::kLeft, Key::kSpace}) PressKey(key);
  EXPECT_EQ(heard, "ABA");
  for (const Key key : {Key::kRight, Key::kEnter}) {
    // Press and release both arrive before one frame, so looking at which keys are down in that
    // frame would miss them.
    for (const bool down : {true, false}) Input::Post(KeyEvent{key, down});
    Step();
    Step();
  }
  EXPECT_EQ(heard, "ABAB") << "keys tapped quicker than a frame";

  page.Find("Mask")->SetActive(true);
  PressKey(Key::kEnter);
  EXPECT_EQ(heard, "ABAB");
}

// Each key pressed counts, in order, however many come in before the frame: also one key twice, and a key that goes
// down before the frame has seen the one before it let go.
TEST_F(Controls, KeysQuickerThanAFrameAreAllHandledInOrder) {
  Show("<Button name='A' at='-300 0'/><Button name='B' at='0 0'/><Button name='C' at='300 0'/>");
  std::string heard;
  for (const char* name : {"A", "B", "C"}) ui.Get<Button>(name).clicked.Connect(owner, [&, name] { heard += name; });
  ui.Tap("A");
  // Ten events wait before the first frame: twice right to C, click, left to B, click.
  for (const Key key : {Key::kRight, Key::kRight, Key::kEnter, Key::kLeft, Key::kSpace}) {
    for (const bool down : {true, false}) Input::Post(KeyEvent{key, down});
  }
  Step(8);
  EXPECT_EQ(heard, "ACB");
  // Enter goes down while Left is still held, so the move from B to A must be done before the
  // click.
  for (const auto& [key, down] :
       {std::pair(Key::kLeft, true), {Key::kEnter, true}, {Key::kLeft, false}, {Key::kEnter, false}}) {
    Input::Post(KeyEvent{key, down});
  }
  Step(4);
  EXPECT_EQ(heard, "ACBA") << "pressed together";
}

// Keys that come while a mask that draws nothing keeps taps away wait for it to go, as while a window opens; a
// picture behind the screen is no mask.
TEST_F(Controls, KeysWaitForAMaskToGo) {
  Node& page = Show(R"(<Image name='Picture' anchor='fill' takesHits='true'/><Button name='A' at='-200 0'/>
      <Button name='B' at='200 0'/><HitArea name='Mask' anchor='fill' active='false'/>)");
  std::string heard;
  for (const char* name : {"A", "B"}) ui.Get<Button>(name).clicked.Connect(owner, [&, name] { heard += name; });
  ui.Tap("A");
  page.Find("Mask")->SetActive(true);
  for (const Key key : {Key::kRight, Key::kEnter}) PressKey(key);
  // Four frames under the mask change nothing, yet the two keys are kept: once it is gone they
  // move to B and click it.
  Step(4);
  EXPECT_EQ(heard, "A") << "masked";
  page.Find("Mask")->SetActive(false);
  Step(4);
  EXPECT_EQ(heard, "AB");
}

// The frame stands round the control that the keys reached, and only while they are the way in use.
TEST_F(Controls, KeysStartAtTheMiddleAndAFrameMarksWhatTheyReachedUntilThePointerTakesOver) {
  Node& page = Show(R"(<Button name='A' at='-300 0'/><Button name='B' at='40 0'/><Button name='C' at='300 0'/>
      <Image name='Mask' anchor='fill' active='false'/>
      <Box name='Marks' anchor='fill'>
        <With.FocusFrame frame='Frame' margin='6'/><Image name='Frame' takesHits='false'/>
      </Box>)");
  const auto frame_box = [&] { return ui.FocusFrame(); };
  Step();
  EXPECT_FALSE(frame_box()) << "before any key";

  // With nothing selected yet, the first arrow key chooses a start instead of moving on: B, 40
  // from the middle, where the others are 300 away.
  PressKey(Key::kDown);
  EXPECT_EQ(Global<UiEvents>().Selected(), Ref(ui.Find("B"))) << "the one nearest the middle";
  PressKey(Key::kRight);
  Step();
  const Box2 c = ui.Get<UiRect>("C").ScreenBox();
  ASSERT_TRUE(frame_box());
  EXPECT_NEAR(frame_box()->min.x, c.min.x - 6, 0.5f);
  EXPECT_NEAR(frame_box()->max.y, c.max.y + 6, 0.5f);

  page.Find("Mask")->SetActive(true);
  Step();
  EXPECT_FALSE(frame_box()) << "covered";
  page.Find("Mask")->SetActive(false);
  Step();
  EXPECT_TRUE(frame_box());
  ui.Tap("A");
  Step();
  EXPECT_FALSE(frame_box()) << "tapped elsewhere";
  // The tap chose A but hid the frame; Enter acts on that same choice and makes the keys the way
  // in use again.
  PressKey(Key::kEnter);
  Step();
  ASSERT_TRUE(frame_box()) << "pressed from the keyboard";
  EXPECT_NEAR(frame_box()->Center().x, ui.Get<UiRect>("A").ScreenBox().Center().x, 0.5f);
}

TEST_F(Controls, TheKeysOfTheNavigationAreSettingsAndCancelReachesTheSelectedControl) {
  Show("<Button name='A' at='-200 0'/><Button name='B' at='200 0'/>");
  const Ref<EventDiary> diary = ui.Find("A").Add<EventDiary>();
  ui.Tap("A");
  diary->notes.clear();
  PressKey(Key::kEscape);
  EXPECT_THAT(diary->notes, ElementsAre("cancel"));

  KeyboardNavigation& keys = Global<KeyboardNavigation>();
  // Escape now submits, Enter has no task, and the right key no longer moves sideways, so the
  // three keys below leave a single click and A still selected.
  keys.submit_button = "Cancel";
  keys.cancel_button = "None";
  keys.horizontal_axis = "Vertical";
  diary->notes.clear();
  PressKey(Key::kEnter);
  PressKey(Key::kRight);
  PressKey(Key::kEscape);
  EXPECT_THAT(diary->notes, ElementsAre("click1"));
  EXPECT_EQ(Global<UiEvents>().Selected(), Ref(ui.Find("A")));
}

TEST_F(Controls, TwoFingersClickTwoButtonsAndAButtonMayDestroyItsWindow) {
  Node& page = Show("<Button name='A' at='-200 0'/><Button name='B' at='200 0'/>");
  int clicks = 0;
  ui.Get<Button>("A").clicked.Connect(owner, [&] { ++clicks; });
  ui.Get<Button>("B").clicked.Connect(owner, [&] { ++clicks, page.DestroyNow(); });
  // Both places are taken beforehand, since B's click destroys the page on which they are
  // measured.
  const Vec2 a = ui.Reach("A"), b = ui.Reach("B");
  for (bool down : {true, false}) {
    Input::Post(FingerEvent{1, a, down});
    Input::Post(FingerEvent{2, b, down});
    Step();
  }
  Step(2);
  EXPECT_EQ(clicks, 2);
}

TEST_F(Controls, EventsBubbleAndADragOutlivesItsWindow) {
  Node& page = Show("<Box name='Holder'><Image name='Inner' size='100'/></Box>");
  const Ref<EventDiary> diary = ui.Find("Holder").Add<EventDiary>();
  ui.Tap("Inner");
  ui.Tap("Inner");
  EXPECT_TRUE(Global<UiEvents>().IsPointerOverUi());
  PressAt(ui.Reach("Inner"));
  GlideTo(ui.CenterOf("Inner") + Vec2(30, 0));
  // Hiding the page under a running drag brings the exit, but the later drag events and the end
  // still reach the node where it began.
  page.SetActive(false);
  GlideTo({10, 10});
  Release();
  EXPECT_THAT(diary->notes, ElementsAre("enter", "click1", "click2", "begin", "drag", "exit", "drag", "end"));
  EXPECT_FALSE(Global<UiEvents>().IsPointerOverUi());
}

TEST_F(Controls, ADragIsDroppedOnWhatIsUnderThePointerBeforeItEnds) {
  struct Bin : Component, DropHandler {
    void OnDrop(PointerEvent& event) override { notes->push_back("drop from " + event.dragged->Name()); }
    std::vector<std::string>* notes = nullptr;
  };
  Show("<Image name='Card' at='-200 0' size='100'/><Box name='Bin' at='200 0'><Image name='Lid' size='100'/></Box>");
  const Ref<EventDiary> card = ui.Find("Card").Add<EventDiary>();
  ui.Find("Bin").Add<Bin>()->notes = &card->notes;

  // Neither a click on the lid nor a drag that ends away from the bin counts as a drop, hence the
  // count of 1 below.
  ui.Tap("Lid");
  Drag(ui.CenterOf("Card"), {0, 150});
  PressAt(ui.Reach("Card"));
  GlideTo(ui.CenterOf("Lid"));
  Release();
  const std::vector<std::string>& notes = card->notes;
  EXPECT_EQ(std::ranges::count(notes, "drop from Card"), 1);
  EXPECT_THAT(std::vector(notes.end() - 2, notes.end()), ElementsAre("drop from Card", "end"));
}

TEST_F(Controls, HitsFollowSortingOrderSwitchesAndFilters) {
  struct Sieve : HitArea {
    // 568 is the middle of the screen, so the sieve takes the hit at 560 and lets the one at 580
    // through.
    bool AcceptsHit(Vec2 screen) override { return screen.x < 568; }
  };
  Show(R"(<Image name="Raised" size="200"><With.Canvas overrideSorting="true" sortingOrder="5"/></Image>
          <Image name="Plain" size="200"/> <Image name="Flat" size="200" scale="0"/> <Box name="Sieve" size="200"/>)");
  ui.Find("Sieve").Add<Sieve>();
  const Ref<Canvas> other = Open("<Screen sortingOrder='2'><Image name='Other' anchor='fill'/></Screen>").Get<Canvas>();
  const auto names_at = [](float x) {
    std::vector<std::string> names;
    for (const Ref<Graphic>& hit : Global<UiEvents>().Raycast({x, 320})) names.push_back(hit->GetNode().Name());
    return names;
  };
  // Front to back: the raised layer with order 5, the other screen with 2, then the page, where
  // later siblings lie in front. The image with a scale of 0 has no area to hit.
  EXPECT_THAT(names_at(560), ElementsAre("Raised", "Other", "Sieve", "Plain"));
  other->SetTakesHits(false);
  // With its canvas disabled the raised image is not hit at all, instead of falling back into the
  // page's layer.
  ui.Get<Canvas>("Raised").SetEnabled(false);
  EXPECT_THAT(names_at(580), ElementsAre("Plain"));
}

TEST_F(Controls, ALayerInsideALayerIsHitFirstAndWhatFollowsItInItsOwnLayerNext) {
  Show(R"(<Image name="Outer" size="200"><With.Canvas overrideSorting="true" sortingOrder="5"/>
            <Image name="Inner" size="100"><With.Canvas overrideSorting="true" sortingOrder="7"/></Image>
            <Image name="AfterInner" size="100"/>
          </Image>
          <Image name="Plain" size="200"/>)");
  std::vector<std::string> names;
  for (const Ref<Graphic>& hit : Global<UiEvents>().Raycast({568, 320})) names.push_back(hit->GetNode().Name());
  // Inner's order of 7 beats Outer's 5. AfterInner has no layer of its own, so it is hit within
  // Outer's, in front of Outer itself because it is its child.
  EXPECT_THAT(names, ElementsAre("Inner", "AfterInner", "Outer", "Plain"));
}

TEST_F(Controls, AToggleGroupKeepsOneOn) {
  Show("<Tabs><Tab name='A' on='true'/><Tab name='B'/></Tabs><CheckBox name='C' at='0 100'/>");
  std::vector<std::string> heard;
  for (const char* name : {"A", "B", "C"}) {
    ui.Get<Toggle>(name).changed.Connect(owner,
                                         [&, name](bool on) { heard.push_back(fmt::format("{}{:d}", name, on)); });
  }
  // A second tap on B reports nothing, as the chosen tab of a group stays on; the check box
  // outside the group goes on and off. When the choice changes, the old tab reports off before the
  // new one reports on.
  for (const char* name : {"B", "B", "C", "C"}) ui.Tap(name);
  EXPECT_TRUE(ui.IsShown("B/_on") && !ui.IsShown("A/_on"));
  ui.Get<Toggle>("A").SetOn(true);
  ui.Get<Toggle>("A").SetOn(true);
  EXPECT_THAT(heard, ElementsAre("A0", "B1", "C1", "C0", "B0", "A1"));
}

TEST_F(Controls, ASliderFollowsItsKnobWithinItsRange) {
  Show("<Slider name='Volume' width='232' max='10' wholeNumbers='true' value='2'/>");
  Slider& slider = ui.Get<Slider>("Volume");
  std::vector<float> heard;
  slider.changed.Connect(owner, [&](float value) { heard.push_back(value); });
  // 60 pixels make 3 steps, so one unit takes 20 pixels, and each whole value on the way is
  // reported once. At 5 of 10 the knob stands in the middle of the slider.
  ui.DragBy("_knob", {60, 0});
  EXPECT_THAT(heard, ElementsAre(3, 4, 5));
  EXPECT_THAT(ui.CenterOf("_knob"), IsWithin(0.01f, Vec2(568, 320)));
  ui.DragBy("_knob", {400, 90});
  EXPECT_EQ(slider.Value(), 10);
  // NaN fails every ordered comparison and would slip through a plain clamp; here it must end as
  // 0.
  slider.SetValue(NAN);
  EXPECT_EQ(slider.Value(), 0);
}

// A bar that has stood empty, where its fill has no width for a layout to keep, still fills from its left end.
TEST_F(Controls, ABarFilledAfterStandingEmptyFillsFromItsLeftEnd) {
  Show("<Bar name='Timer' width='206' value='0'/>");
  Slider& bar = ui.Get<Slider>("Timer");
  const Vec4 span = Edges("_span");
  for (const float fraction : {0.5f, 0.25f, 1.f}) {
    SCOPED_TRACE(fraction);
    // Empties the bar and lets a frame lay it out before each fill, as this is the state that
    // loses the fill's width. A full fill is 200 wide, so 0.25 must reach 50 from the span's left
    // edge.
    bar.SetValue(0);
    Step();
    bar.SetValue(fraction);
    Step();
    EXPECT_EQ(Edges("_fill"), Vec4(span.x, span.y, span.x + 200 * fraction, span.w));
  }
}

TEST_F(Controls, AListScrollsFromARowsButtonFlicksBouncesAndClips) {
  Show("<List name='List' size='300 300'>" + Rows(20) + "</List>");
  ScrollView& list = ui.Get<ScrollView>("List");
  const auto offset = [&] { return list.Content()->AnchoredPosition().y; };
  int clicks = 0;
  ui.Get<Button>("Row2/Go").clicked.Connect(owner, [&] { ++clicks; });
  EXPECT_THROW(ui.Reach("Row4/Go"), std::runtime_error);

  ui.DragBy("Row2/Go", {0, 120}, 4);
  const float at_release = offset();
  // A drag that starts on a button scrolls the list and must not click. The speed at release
  // carries the list more than 100 further, and after that the velocity must be exactly zero, not
  // merely small.
  EXPECT_GE(at_release, 120);
  EXPECT_EQ(clicks, 0);
  StepSeconds(4);
  EXPECT_GT(offset(), at_release + 100);
  EXPECT_EQ(list.velocity, Vec2(0));

  list.ScrollToTop();
  PressAt(ui.Reach("Row0/Go"));
  GlideTo(ui.CenterOf("Row0/Go") - Vec2(0, 200));
  // Pulled 200 past its top, the list gives way by less than the pointer moves, and on release it
  // springs back to exactly 0.
  EXPECT_THAT(offset(), testing::AllOf(testing::Lt(-40), testing::Gt(-120)));
  Release();
  StepSeconds(1);
  EXPECT_EQ(offset(), 0);

  MoveMouse(ui.CenterOf("List"));
  TurnWheel(-100);
  EXPECT_NEAR(list.NormalizedPosition().y, 0, 1e-4);
  ui.ScrollTo("Row2");
  ui.Tap("Row2/Go");
  EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, ADragAcrossAStripScrollsTheListAroundIt) {
  Show("<List name='List' size='300 300'><Strip name='Strip' height='90'><Box width='900'/></Strip>" + Rows(9) +
       "</List>");
  const Ref<UiRect> outer = ui.Get<ScrollView>("List").Content(), inner = ui.Get<ScrollView>("Strip").Content();
  ui.DragBy("Strip", {-80, 0});
  EXPECT_LT(inner->AnchoredPosition().x, -50);
  EXPECT_EQ(outer->AnchoredPosition().y, 0);
  ui.DragBy("Strip", {0, 80});
  EXPECT_GT(outer->AnchoredPosition().y, 50);
}

TEST_F(Controls, AnInputFieldTakesEditsAndPastesEnglishAndChinese) {
  Show("<Input name='Name' width='300' limit='12' hint='Name'/>");
  InputField& field = ui.Get<InputField>("Name");
  std::string submitted;
  field.submitted.Connect(owner, [&](const std::string& text) { submitted = text; });
  Type("unheard");
  ui.TypeInto("Name", "Ada的城堡");
  EXPECT_FALSE(ui.IsShown("Placeholder"));
  // With the caret before the last letter, Backspace takes 城; Home and Delete then take the A.
  PressKey(Key::kLeft);
  PressKey(Key::kBackspace);
  PressKey(Key::kHome);
  PressKey(Key::kDelete);
  EXPECT_EQ(field.GetText(), "da的堡");

  PressKey(Key::kEnd, Key::kShift);
  PressKey(Key::kX, Key::kControl);
  EXPECT_EQ(Input::Clipboard(), "da的堡");
  Input::SetClipboard("<b>勇者\n之家 and more");
  PressKey(Key::kV, Key::kControl);
  // The paste loses its line break and ends at the limit of 12, counted in letters and not in
  // bytes; the tag stays as plain text.
  EXPECT_EQ(field.GetText(), "<b>勇者之家 and ");

  Text& label = *field.Label();
  const auto before = [&](size_t index) { return label.Rect().LocalToScreen({label.LetterBox(index).min.x, 0}); };
  StepSeconds(1);
  Drag(before(3), before(7));
  EXPECT_EQ(field.SelectedText(), "勇者之家");
  Type("X");
  PressKey(Key::kEnter);
  EXPECT_EQ(submitted, "<b>X and ");
  EXPECT_FALSE(field.IsFocused());
}

// As a kept name in a form: what was there goes at the first key, also after a first press into the field, which
// selects it all; a further press puts the caret where it lands, and a drag selects from where it began.
TEST_F(Controls, AnInputFieldHoldsItsTextSelectedUntilASecondPressPlacesTheCaret) {
  Show("<Input name='Name' width='300'/>");
  InputField& field = ui.Get<InputField>("Name");
  field.SetText("Ada");
  field.Select();
  EXPECT_EQ(field.SelectedText(), "Ada");
  ui.Tap("Name");
  EXPECT_EQ(field.SelectedText(), "Ada") << "a first press after the code chose it";
  Type("Bo");
  EXPECT_EQ(field.GetText(), "Bo");

  PressKey(Key::kEscape);
  EXPECT_FALSE(field.IsFocused());
  ui.Tap("Name");
  EXPECT_EQ(field.SelectedText(), "Bo") << "the press that chose it";
  StepSeconds(1);
  ui.Tap("Name");
  EXPECT_EQ(field.SelectedText(), "");
  Type("b");
  EXPECT_EQ(field.GetText(), "Bob") << "the second tap, right of the text, put the caret at its end";

  PressKey(Key::kEscape);
  Text& label = *field.Label();
  const auto before = [&](size_t index) { return label.Rect().LocalToScreen({label.LetterBox(index).min.x, 0}); };
  StepSeconds(1);
  Drag(before(1), before(3));
  EXPECT_EQ(field.SelectedText(), "ob");
}

TEST_F(Controls, AnInputFieldKeepsToItsKindAndShowsItsCaret) {
  Show("<Input name='Count' kind='integer' width='120'/><Input name='Secret' kind='password' width='200' at='0 99'/>");
  ui.TypeInto("Secret", "sesame");
  EXPECT_EQ(ui.TextOf("Secret/Text"), "••••••");
  ui.TypeInto("Count", "-1x2-345678901234567890");
  // The x and the second minus are dropped. The digits that stay make a number too large for a
  // signed 64-bit integer, and the field still keeps them all as text.
  EXPECT_EQ(ui.TextOf("Count"), "-12345678901234567890");
  Text& label = ui.Get<Text>("Count/Text");
  // Index 99 is past the last of the 21 letters and stands for the end of the text, which the
  // narrow field has to keep within its box.
  EXPECT_TRUE(ui.Get<UiRect>("Count").ContainsScreenPoint(label.Rect().LocalToScreen(label.LetterBox(99).Center())));
  EXPECT_FALSE(ui.Get<InputField>("Secret").IsFocused());
}

}  // namespace
}  // namespace test
