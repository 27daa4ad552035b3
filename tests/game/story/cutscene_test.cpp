/*
 * Plays small cutscene templates through CutsceneMgr on stepped game time and checks what they
 * fire, in what order, and when the manager lets go of them. The timeline items defined here are
 * used in the templates and write short lines to one shared journal, which the tests read back
 * after a step, a jump or a skip. The fixture counts end callbacks in `ends`, so a test can tell a
 * cutscene that has ended from one that has merely stopped firing. Expectations follow from the
 * fire times in the templates and the seconds stepped, so changing one means changing the other.
 */
#include "game/story/cutscene/cutscene.h"

#include <gmock/gmock.h>

#include "engine/render/camera/camera.h"
#include "engine/render/camera/standard_effects.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/env/render/image_effect/image_effect_control.h"
#include "game/story/cutscene/cutscene_items.h"
#include "game/story/cutscene/dynamic_data.h"
#include "game/story/cutscene_mgr.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace game;
using testing::ElementsAre;
using testing::IsEmpty;

struct Journal {
  std::vector<std::string> lines;
};
// The items come out of templates and hold no link to the test, so both sides meet in this global
// journal. The first check in a test counts on it starting empty; later ones clear it by hand to
// see new lines alone.
std::vector<std::string>& Lines() { return engine::Global<Journal>().lines; }

// Notes its passing as "+label", and the play head going back over it as "-label".
class Mark : public TimelineGlobalEvent {
 public:
  void Trigger() override { Lines().push_back("+" + Label); }
  void Reverse() override { Lines().push_back("-" + Label); }
  std::string Label;
  FIELDS_AFTER(TimelineItem, Label)
};

// Notes its start "<label", its updates as a count, and its end ">label".
class Span : public TimelineGlobalAction {
 public:
  void Trigger() override { Lines().push_back("<" + Label); }
  void UpdateTime(float time, float) override { last_time = time; }
  // The time is that of the last UpdateTime before the end, counted from the span's own start, so
  // it tells how far the span got. A span that ended without an update would read @-1.0.
  void End() override { Lines().push_back(">" + Label + fmt::format("@{:.1f}", last_time)); }
  std::string Label;
  float last_time = -1;
  FIELDS_AFTER(TimelineItem, Label)
};

// Notes the name of the actor that it fires for.
class ActorMark : public TimelineActorEvent {
 public:
  void Trigger(Node& actor) override { Lines().push_back("actor " + actor.Name()); }
};

// The templates name these classes as tags, so they have to be registered before one is loaded.
REGISTER_COMPONENT(Mark);
REGISTER_COMPONENT(Span);
REGISTER_COMPONENT(ActorMark);

// Three seconds: a mark at 0.5 s, a span from 1 s to 2 s, a mark at 2.5 s.
constexpr std::string_view kSample = R"(<Node name="Sample">
  <Cutscene name="Timeline" duration="3">
    <With.DynamicData/>
    <Mark label="a" firetime="0.5"/>
    <Span label="s" firetime="1" duration="1"/>
    <Mark label="b" firetime="2.5"/>
  </Cutscene>
</Node>)";

class Cutscenes : public EngineTest {
 protected:
  Cutscenes() {
    // PlayCutscene takes the bare name, so "Sample" is found as Cutscene/Sample.xml.
    WriteAsset("Cutscene/Sample.xml", kSample);
    WriteAsset("Cutscene/Other.xml", R"(<Node><Cutscene duration="1"><With.DynamicData/>
        <Mark label="other" firetime="0.2"/></Cutscene></Node>)");
  }

  static CutsceneMgr& Manager() { return CutsceneMgr::S(); }

  // Plays it, counting the callbacks in `ends`.
  Ref<Cutscene> Play(std::string_view name) {
    // The callback can run before PlayCutscene returns, as it does for a name that cannot be
    // loaded; `ends` has then grown already.
    Manager().PlayCutscene(name, [this] { ++ends; });
    return Manager().CurCutscene();
  }

  int ends = 0;
};

TEST_F(Cutscenes, PlaysOutOnGameTimeAndClearsUpBeforeItSaysSo) {
  const Ref<Cutscene> cutscene = Play("Sample");
  ASSERT_TRUE(cutscene);
  // The Cutscene sits below the template's root node, so its parent is the whole copy. The Ref
  // held here turns false once that node is destroyed.
  const Ref<Node> instance = cutscene->GetNode().Parent();
  EXPECT_TRUE(Manager().InCutscene());
  EXPECT_EQ(cutscene->State(), CutsceneState::Playing);

  // The stops fall at about 0.6, 1.2, 2.2 and 3.2 s, each a little past a time that matters: 0.5,
  // 1, 2 and 3.
  StepSeconds(0.6);
  EXPECT_THAT(Lines(), ElementsAre("+a"));
  StepSeconds(0.6);
  EXPECT_THAT(Lines(), ElementsAre("+a", "<s"));
  StepSeconds(1);
  EXPECT_THAT(Lines(), ElementsAre("+a", "<s", ">s@1.0")) << "the span ends at its whole length";
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(Manager().InCutscene());

  StepSeconds(1);
  EXPECT_THAT(Lines(), ElementsAre("+a", "<s", ">s@1.0", "+b"));
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Manager().InCutscene());
  EXPECT_FALSE(Manager().CurCutscene());
  // The manager is already free here; the copy's destruction is looked for after one further step.
  Step();
  EXPECT_FALSE(instance) << "the template's copy is destroyed";
}

TEST_F(Cutscenes, PausesJumpsBackAndForthAndSkipsToItsEnd) {
  const Ref<Cutscene> cutscene = Play("Sample");
  // A jump forwards fires what it crosses within the call, with no step needed: a at 0.5 s and the
  // start of s at 1 s, which is then half a second in.
  Manager().SetRunningTime(1.5f);
  EXPECT_THAT(Lines(), ElementsAre("+a", "<s"));
  // Going back gives the span no new update, so it reports 1.5 - 1 = 0.5 s as its last time. It
  // closes before a, which lies earlier on the timeline, is reversed.
  Manager().SetRunningTime(0.2f);
  EXPECT_THAT(Lines(), ElementsAre("+a", "<s", ">s@0.5", "-a")) << "a span left backwards ends, an event reverses";

  Manager().PauseCutscene();
  StepSeconds(2);
  EXPECT_EQ(cutscene->State(), CutsceneState::Paused);
  EXPECT_FLOAT_EQ(cutscene->RunningTime(), 0.2f);
  EXPECT_TRUE(Manager().InCutscene());
  // Without a name, PlayCutscene resumes the paused one: 0.2 + 0.4 = 0.6 s, which crosses a again.
  Manager().PlayCutscene();
  StepSeconds(0.4);
  EXPECT_EQ(cutscene->State(), CutsceneState::Playing);
  EXPECT_THAT(Lines().back(), "+a");

  Lines().clear();
  // The skip runs from about 0.6 s to the end within the call, and the callback runs there too,
  // without a step.
  Manager().SkipCutscene();
  EXPECT_THAT(Lines(), ElementsAre("<s", ">s@1.0", "+b")) << "a skip runs all that is left";
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Manager().InCutscene());

  Lines().clear();
  Play("Sample");
  // Unlike SetRunningTime, this drops a and s, which lie before 2.2 s, without firing them. It
  // then runs the rest at once: b at 2.5 s and the end callback.
  Manager().SetRunningTimeEnd(2.2f);
  EXPECT_THAT(Lines(), ElementsAre("+b")) << "what lies before the jump is passed over";
  EXPECT_EQ(ends, 2);

  Manager().PauseCutscene();
  Manager().PlayCutscene();
  Manager().SkipCutscene();
  Manager().StopCutscene();
  EXPECT_EQ(ends, 2) << "with none playing, nothing happens";
}

TEST_F(Cutscenes, ACallbackThatStartsTheNextCutsceneKeepsIt) {
  // This is the one cutscene here that counts into `ends`; the callbacks passed later leave it
  // alone.
  const Ref<Cutscene> first = Play("Sample");
  const Ref<Node> first_instance = first->GetNode().Parent();
  // Starting a cutscene while another runs ends the running one first, and its callback may call
  // PlayCutscene again from inside that ending.
  Manager().PlayCutscene("Sample", [] {
    EXPECT_TRUE(CutsceneMgr::S().InCutscene()) << "the callback runs inside the cutscene";
    CutsceneMgr::S().PlayCutscene("Other", [] { Lines().push_back("other ended"); });
  });
  Manager().PlayCutscene("Other", {});  // ends the second Sample, whose callback starts another Other
  EXPECT_EQ(ends, 1) << "the first one's callback ran when the second started";
  const Ref<Cutscene> other = Manager().CurCutscene();
  ASSERT_TRUE(other);
  EXPECT_TRUE(Manager().InCutscene());
  EXPECT_EQ(other->State(), CutsceneState::Playing);
  Step();
  EXPECT_FALSE(first_instance);

  // Other lasts 1 s, so 1.2 s takes it past its end.
  StepSeconds(1.2);
  EXPECT_THAT(Lines(), testing::Contains("other ended"));
  EXPECT_FALSE(Manager().InCutscene());
}

TEST_F(Cutscenes, OneThatCannotBeLoadedOrPreparedCallsBackAtOnce) {
  // Bare lacks the With.DynamicData that the other templates carry, so it cannot be prepared. Its
  // mark stands at 0 s and would fire at once if the cutscene ran.
  WriteAsset("Cutscene/Bare.xml",
             R"(<Node><Cutscene duration="2"><Mark label="never" firetime="0"/></Cutscene></Node>)");
  Play("Missing");
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(Manager().InCutscene());

  Play("Bare");
  EXPECT_EQ(ends, 2);
  EXPECT_FALSE(Manager().InCutscene());
  // The two failures together leave one error in the log.
  EXPECT_THAT(log.TakeErrors(), testing::SizeIs(1));
  StepSeconds(1);
  EXPECT_THAT(Lines(), IsEmpty()) << "a cutscene that failed plays nothing";
}

TEST_F(Cutscenes, ADynamicActorTakesItsStandInsPlaceAndGoesAtTheEnd) {
  WriteAsset("Cutscene/Meeting.xml", R"(<Node><Cutscene duration="1"><With.DynamicData dynamicKeys="Group; Nobody"/>
      <ActorTrackGroup actor="StandIn" actorTag="Guest"><ActorMark firetime="0.1"/></ActorTrackGroup>
      <Node name="StandIn" position="1 2 3"/>
    </Cutscene></Node>)");
  const Ref<Node> guest = Node::Create("Guest");
  // The actorTag in the template names this key. The actor is registered before Play so that the
  // cutscene finds it.
  DynamicData::AddDynamicTran("Guest", guest);
  const Ref<Cutscene> cutscene = Play("Meeting");
  StepSeconds(0.2);
  EXPECT_THAT(Lines(), ElementsAre("actor Guest"));
  EXPECT_EQ(guest->Position(), Vec3(1, 2, 3));
  EXPECT_FALSE(cutscene->GetNode().Find("StandIn")->IsSelfActive());

  StepSeconds(1);
  EXPECT_EQ(ends, 1);
  Step();
  EXPECT_FALSE(guest) << "every actor built for it is destroyed";
  EXPECT_EQ(DynamicData::Count(), 0);
}

TEST_F(Cutscenes, ScreenEffectItemsLastTheirSpanWhereLateEffectsShow) {
  WriteAsset("Cutscene/Glow.xml", R"(<Node><Cutscene duration="2"><With.DynamicData/>
      <ActorTrackGroup actor="Eye"><BloomEvent firetime="0.5" duration="1"/>
        <MotionBlurEvent firetime="0.5" duration="1"/></ActorTrackGroup>
      <Camera name="Eye"/>
    </Cutscene></Node>)");
  for (const bool late : {true, false}) {
    SCOPED_TRACE(late);
    // Set before the items fire at 0.5 s, as it decides whether their effects appear on the camera
    // at all.
    image_effect::ImageEffectControl::SetShowLateEffects(late);
    const Ref<Cutscene> cutscene = Play("Glow");
    const Ref<Node> eye = cutscene->GetNode().Find("Eye");
    // 1 s lies within the items' span from 0.5 to 1.5 s; the 0.6 s stepped below leads past it to
    // 1.6 s.
    StepSeconds(1);
    const Ref<engine::BloomEffect> bloom = eye->Get<engine::BloomEffect>();
    const Ref<image_effect::MotionBlurCommon> blur = eye->Get<image_effect::MotionBlurCommon>();
    EXPECT_EQ(bool(bloom), late);
    EXPECT_EQ(bool(blur), late);
    if (late) {
      EXPECT_TRUE(bloom->IsEnabled());
      EXPECT_TRUE(blur->setting) << "a default setting where the template has none";
    }
    StepSeconds(0.6);
    EXPECT_FALSE(eye->Get<engine::BloomEffect>());
    EXPECT_FALSE(eye->Get<image_effect::MotionBlurCommon>());
    // At 1.6 of 2 s the cutscene is still running, so it is stopped before the next round plays it
    // anew.
    Manager().StopCutscene();
  }
}

}  // namespace
}  // namespace test
