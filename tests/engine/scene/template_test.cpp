/*
 * Writes small XML assets, instantiates them and compares the resulting node trees, component
 * fields and logged errors with what the markup says. Gadget is the component that the markup
 * fills: its FIELDS list covers an enum, a colour, references, nested structs, vectors and an
 * asset. Later tests reach it through styles, definitions and includes, feed in faulty markup, and
 * follow assets from background loading to release.
 */
#include "engine/scene/templates/template.h"

#include "engine/scene/component_type.h"
#include "engine/scene/scenes.h"
#include "support/engine/engine_harness.h"

namespace test {
namespace {

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

BOOST_DEFINE_ENUM_CLASS(GadgetMood, kCalm, kVeryAngry)

struct GadgetStop {
  float wait = 0;
  Ref<Node> place;
  FIELDS(wait, place)
};

class Gadget : public Component {
 public:
  FIELDS(top_speed, mood, tint, partner, stops, sizes, manual)

  void OnCreated() override { knew_partner = partner && partner->top_speed > 0; }

  float top_speed = 0;
  GadgetMood mood = GadgetMood::kCalm;
  Color tint;
  Ref<Gadget> partner;
  std::vector<GadgetStop> stops;
  std::vector<Vec2> sizes;
  Shared<TextAsset> manual;
  bool knew_partner = false;
};
REGISTER_COMPONENT(Gadget);

using Templates = EngineTest;

TEST_F(Templates, FieldsAreSetAndACopysReferencesPointIntoTheCopy) {
  WriteAsset("Manual.txt", "wind it up");
  WriteAsset("Toys/Train.xml", R"(
    <Gadget name="Train" topSpeed="3" mood="very_angry" tint="#FF000080" partner="Wagon" sizes="1 2; 3" manual="manual">
      <stops wait="1" place="."/>
      <stops wait="2" place="Wagon/Wheel"/>
      <Gadget name="Wagon" topSpeed="1" partner="Train" layer="UI"><Node name="Wheel"/></Gadget>
    </Gadget>)");
  const Ref<Node> first = Instantiate("toys/TRAIN");
  const Ref<Node> outside = Node::Create("outside");
  // A reference inside the tree is led to the copy's own node when cloning, while one that leads
  // out, like this, is kept as it is.
  first->Get<Gadget>()->stops[0].place = outside;
  const Ref<Node> second = first->Clone();

  for (const Ref<Node>& train : {first, second}) {
    const Ref<Gadget> gadget = train->Get<Gadget>();
    // True only if the partner's top speed was set before this gadget's OnCreated, so the fields
    // of both must be filled first.
    EXPECT_TRUE(gadget->knew_partner);
    EXPECT_EQ(gadget->mood, GadgetMood::kVeryAngry);
    // The alpha 80 is 128 of 255, about 0.5.
    EXPECT_NEAR(gadget->tint.a, 0.5f, 0.01f);
    // A single number fills both parts, so "3" reads as 3 3.
    EXPECT_EQ(gadget->sizes, (std::vector<Vec2>{{1, 2}, {3, 3}}));
    EXPECT_EQ(gadget->manual->text, "wind it up");
    EXPECT_EQ(gadget->partner, train->Find("Wagon")->Get<Gadget>());
    EXPECT_EQ(gadget->partner->partner, gadget);
    EXPECT_EQ(gadget->stops[0].place, outside);
    EXPECT_EQ(gadget->stops[1].place, train->Find("Wagon/Wheel"));
    EXPECT_EQ(gadget->stops[1].place->Layer(), kUiLayer);
  }
}

TEST_F(Templates, ShorthandsStylesAndIncludesCompose) {
  WriteAsset("Styles/toys.xml", R"(<Library>
    <Style name="toy-slow" topSpeed="1" lid="Lid"/>
    <Style name="toy-angry" style="toy-slow" mood="VeryAngry"/>
    <Define name="ToyBox" lid="">
      <Gadget><Node name="${lid}" if="${lid}"/><Node name="Inside"><Slot/></Node></Gadget>
    </Define></Library>)");
  WriteAsset("Shelf.xml", R"(<Template speed="0"><Node name="Shelf">
      <ToyBox name="Red" style="toy-angry" topSpeed="${speed}"><Slot/></ToyBox><ToyBox name="Plain"/>
    </Node></Template>)");
  WriteAsset("Room.xml", R"(<Include src="Shelf" speed="7" tag="Wall">
      <Node name="Ball"/><At path="Plain" active="false"><With.Gadget partner="Red" enabled="false"/></At>
    </Include>)");

  // Red takes its mood from toy-angry and its lid from toy-slow beneath it, yet its own topSpeed
  // of ${speed}, here 7, beats the style's 1. Ball passes through the slot in Shelf and on through
  // ToyBox's slot, and so lands in Red/Inside.
  const Ref<Node> shelf = Instantiate("Room");
  EXPECT_EQ(FindNodeWithTag("Wall"), shelf);
  EXPECT_TRUE(shelf->Find("Red/Inside/Ball") && shelf->Find("Red/Lid"));
  EXPECT_EQ(shelf->ChildCount(), 2);
  EXPECT_EQ(shelf->Find("Plain")->ChildCount(), 1);
  const Ref<Gadget> red = shelf->Find("Red")->Get<Gadget>(), plain = shelf->Find("Plain")->Get<Gadget>();
  EXPECT_EQ(red->top_speed, 7);
  EXPECT_EQ(red->mood, GadgetMood::kVeryAngry);
  EXPECT_EQ(plain->partner, red);
  EXPECT_FALSE(plain->IsEnabled() || plain->GetNode().IsActive());
}

TEST_F(Templates, EachFaultGivesOneErrorWithFileAndLine) {
  const std::pair<const char*, const char*> faults[] = {
      {"<Node <", "Error parsing"},
      {"<Gizmo/>", "no component or shorthand \"Gizmo\""},
      {"<Gadget weight='1'/>", "no field \"weight\""},
      {"<Gadget topSpeed='fast'/>", "\"fast\" is not a value"},
      {"<Gadget partner='Nobody'/>", "leads to no node"},
      {"<Gadget partner='Node'/>", "lacks the component"},
      {"<Gadget style='gaudy'/>", "no style"},
      {"<Include src='Bad'/>", "includes itself"},
      {"<Include src='../Secret'/>", "leads out of the content folder"},
      {"<Gadget manual='a/../../Secret'/>", "leads out of the content folder"},
      {"<Include src='Nowhere'/>", "is missing"},
  };
  for (const auto& [markup, problem] : faults) {
    // The fault stands on the second line, which is the line number expected below.
    WriteAsset("Bad.xml", fmt::format("<Node>\n{}\n</Node>", markup));
    // The second attempt runs because the first gives nothing, and must fail without logging its
    // error again.
    EXPECT_FALSE(Instantiate("Bad") || Instantiate("Bad")) << markup;
    EXPECT_THAT(log.TakeErrors(), ElementsAre(AllOf(StartsWith("Bad.xml:2: "), HasSubstr(problem))));
  }
}

TEST_F(Templates, AssetsLoadInALaterFrameAndAreReleasedWhenUnused) {
  WriteAsset("Held.txt", "a");
  WriteAsset("Dropped.txt", "b");
  const auto request = Assets::LoadInBackground<TextAsset>("Held");
  EXPECT_FALSE(request.IsDone());
  Step();
  // The weak pointer does not keep the asset, so after this statement only the asset store holds
  // it, until ReleaseUnused lets go.
  const std::weak_ptr<TextAsset> dropped = Assets::Load<TextAsset>("Dropped");
  EXPECT_FALSE(dropped.expired());
  Assets::ReleaseUnused();
  EXPECT_TRUE(dropped.expired());
  // The request still holds its asset, so the release spares it and the load finds the same
  // object, whatever the case of the name.
  EXPECT_EQ(Assets::Load<TextAsset>("held"), request.Asset());
  EXPECT_FALSE(Assets::TryLoad<TextAsset>("Missing"));
}

}  // namespace
}  // namespace test
