/*
 * Casts magics in the fake castle and checks what they do to views, health, properties and locks.
 * Many tests write their own small XML: layouts form a time line, time lines hang on the events of
 * a magic, and a releaser plays them while the castle steps. Calls to the views end up in the
 * castle's journal, which tests count or compare. Finish steps until what a cast added has left
 * the state, so that a test can look at what remains. The last two tests turn to the game's stored
 * skills and content instead.
 */
#include "engine/assets/assets.h"
#include "engine/scene/templates/template.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/xml/xml_parser.h"
#include "game/sim/skills/effects.h"
#include "sim_fixture.h"

namespace test {
namespace {

using namespace game;
using namespace game::sim;
using testing::ElementsAre;
using testing::HasSubstr;

class Skills : public SimTest {
 protected:
  // A line whose layouts all start at once.
  void WriteLine(std::string_view name, std::initializer_list<std::string_view> layouts, float seconds = 0.2f) {
    std::string points, elements;
    for (const std::string_view layout : layouts) {
      // The length of the text so far serves as GUID for both point and layout. It grows with each
      // layout, so the pair match and no two layouts share one.
      points += fmt::format(R"(<TimePoint GUID="{}"/>)", elements.size());
      elements += fmt::format(R"(<{} GUID="{}"/>)", layout, elements.size());
    }
    WriteAsset(fmt::format("Layouts/{}.xml", name),
               fmt::format(R"(<TimeLine Time="{}"><Points>{}</Points><Layouts>{}</Layouts></TimeLine>)", seconds,
                           points, elements));
  }
  void WriteMagic(std::string_view key, std::string_view containers) {
    WriteAsset(fmt::format("Magics/{}.xml", key),
               fmt::format("<MagicData><Containers>{}</Containers></MagicData>", containers));
  }
  static std::string On(std::string_view event, std::string_view line, std::string_view effects = "") {
    // The group's key is the one that the DamageLayout in Apply asks for.
    return fmt::format(R"(<EventContainer type="EVENT_{}" layoutPath="{}.xml"><effectGroup><EffectGroup key="own">
        <effects>{}</effects></EffectGroup></effectGroup></EventContainer>)",
                       event, line, effects);
  }
  // Answers the event with a motion of its name, for the journal to show.
  std::string Announce(std::string_view event) {
    WriteLine(event, {fmt::format(R"(MotionLayout motionName="{}")", event)});
    return On(event, event);
  }

  Shared<MagicReleaser> CastLayouts(std::initializer_list<std::string_view> layouts, std::string_view effects = "",
                                    float seconds = 0.2f) {
    // A new name for each cast lets one test cast many different lines. other_containers goes
    // along with each of them, so it must be filled before the cast.
    const std::string name = fmt::format("Cast{}", ++casts_);
    WriteLine(name, layouts, seconds);
    WriteMagic(name, On("START", name, effects) + other_containers);
    return per.CreateReleaser(name, *ada, *slime);
  }
  // The effects have been applied to the slime when this returns, and not undone yet.
  void Apply(std::string_view effects) {
    CastLayouts({R"(DamageLayout target="Target" effectType="EffectGroup" effectKey="own")"}, effects);
    castle.Step(3);
  }
  void CastSkill(int32_t id, Character& target) {
    const row::Skill& skill = *FindRow<row::Skill>(id);
    per.CreateReleaser(skill.SkillResources, *ada, target, {ReleaserType::Magic, skill.SkillEffect});
  }
  // Two stands for ada and the slime, so the default waits for whatever else joined to leave. The
  // test fails if that doesn't happen within the limit.
  void Finish(size_t elements_left = 2) {
    EXPECT_TRUE(castle.StepUntil([&] { return castle.state->ElementCount() == elements_left; }, 20));
  }
  // Buff 1 adds 10 to Def with each trigger, a second apart; it can be dispelled, and ends at the third hit.
  void DefineBuff() {
    tables.Set<row::SkillEffectGroup>(R"([{"ID": 1, "EffectTypeID": 101, "EffectNum": [102, 10, 0]}])");
    tables.Set<row::SkillBuff>(R"([{"ID": 1, "BuffResources": "Guard", "BuffType": 1, "BuffDispel": 1,
        "TakeEffectTime": 1000, "EffecfGroupID": [1], "BuffDisappearCondition": [0, 1], "DisappearNum": [0, 3]}])");
    WriteLine("Guard", {R"(DamageLayout target="Target")"});
    // The motion is named END so that Count("END") tells how many buffs have ended. The line lasts
    // a second, which keeps an ended buff around for a while.
    WriteLine("Fade", {R"(MotionLayout motionName="END")"}, 1);
    WriteMagic("Guard", On("TRIGGER", "Guard") + On("END", "Fade"));
  }

  static constexpr std::string_view kAddBuff = R"(<AddBuffEffect BuffID="1" durationTime="3000" pro="100000"/>)";
  static constexpr std::string_view kHurt = R"(<NormalDamageEffect valueOf="EDET_FixedValue" Params="-10"/>)";
  const Shared<CastleRisker> ada =
      castle.AddRisker({}, {{proto::MaxHp, 100}, {proto::Attack, 101}, {proto::MagicAttack, 20}});
  const Shared<sim::Monster> slime = castle.AddMonster({5, 0, 0}, {{proto::MaxHp, 1000}, {proto::MaxMp, 50}});
  std::string other_containers;

 private:
  int casts_ = 0;
};

TEST_F(Skills, LayoutsReachTheViews) {
  // The expected texts are the ends of journal lines. Some attributes are in hundredths or
  // thousandths: radius 450 arrives as 4.5, Time 1500 as 1.5. The dash with FaceTarget covers 4 of
  // the 5 to the slime, and 4 / 2.5 gives the 1.6.
  const std::pair<std::string_view, Journal> kCases[] = {
      {"LookAtTargetLayout", {"1 LookAt 5 0"}},
      {R"(MotionLayout motionName="Duck" targetType="Target")", {"2 PlayMotion Duck"}},
      {R"(DamageLayout damageType="Rangle" fiterType="EmenyTeam" radius="450" angle="90")", {"ShowRange 4.5 90 1"}},
      {R"(ParticleLayout path="A")", {"CreateParticle A", "AutoDestory A 3"}},
      {R"(ParticleLayout path="B" destoryType="Time" destoryTime="7")", {"CreateParticle B", "AutoDestory B 7"}},
      {R"(ParticleLayout path="C" destoryType="LayoutTimeOut")", {"CreateParticle C", "DestoryParticle C"}},
      {R"(ParticleLayout path="D" destoryType="ReleaseDeath")", {"CreateParticle D", "DestoryParticle D"}},
      {R"(PlaySoundLayout sources="Clang" type="Music")", {"PlaySound Clang"}},
      {R"(ShowTipWordLayout KeyOfWord="Ha" Time="1500")", {"1 SayWords Ha 1.5"}},
      {"LayoutHidenHandWeapon", {"1 SetWeaponVisable false", "1 SetWeaponVisable true"}},
      {R"(LayoutADisvisable hiddenTime="2")", {"1 BeginADisvisible 2"}},
      {R"(LayoutHideModel Target="Target")", {"2 SetVisable false"}},
      {"CameraShakeLayout", {"ShakeCamera 1 0.5 15"}},
      {R"(LanuchSelfLayout speed="0")", {"1 LanuchSelf 0 0"}},
      {R"(LanuchSelfLayout speed="250" forward="FaceTarget")", {"1 LanuchSelf 2.5 1.6"}},
  };
  for (const auto& [layout, expected] : kCases) {
    SCOPED_TRACE(layout);
    CastLayouts({layout});
    // The releaser's joining has been written by now and is wiped, which leaves what the layout
    // does and the exit.
    castle.journal.clear();
    Finish();
    ASSERT_EQ(castle.journal.size(), expected.size() + 1) << "the last line is the releaser's exit";
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_THAT(castle.journal[i], testing::EndsWith(expected[i]));
  }
}

TEST_F(Skills, PointsStartOnTimeFromTimeZeroAndAfterHours) {
  // This layout uses the other XML form, LayoutBase with xsi:type and the GUID as a child element.
  // The last point names no layout and plays nothing.
  WriteAsset("Layouts/Beat.xml", R"(<TimeLine>
      <Points><TimePoint GUID="a"/><TimePoint GUID="a" Time="0.5"/><TimePoint GUID="a" Time="1"/><TimePoint/></Points>
      <Layouts><LayoutBase xsi:type="MotionLayout"><GUID>a</GUID></LayoutBase></Layouts></TimeLine>)");
  WriteMagic("Beat", On("START", "Beat"));
  castle.frame_time = 0.25f;
  // A start at time 0 must count as a start like any other. At 40000 a float still tells steps of
  // 1/256 apart, enough for frames of 0.25.
  for (const float line_start : {0.f, 40000.f}) {
    castle.time = line_start - 2 * castle.frame_time;
    castle.journal.clear();
    const auto releaser = per.CreateReleaser("Beat", *ada, *slime);
    std::vector<int> beats;
    for (castle.Step(); !releaser->IsLayoutStartFinish(); beats.push_back(castle.Count("PlayMotion"))) castle.Step();
    // The cast comes two frames ahead of line_start, so the six samples are taken at 0, 0.25, 0.5,
    // 0.75, 1 and 1.25 into the line. The point at 0 shows one frame later; those at 0.5 and 1
    // show in their own frame.
    EXPECT_THAT(beats, ElementsAre(0, 1, 2, 2, 3, 3)) << line_start;
    Finish();
  }
}

TEST_F(Skills, ALineRepeatsSoManyTimes) {
  CastLayouts({"MotionLayout", R"(RepeatTimeLayout repeatTimes="2")"});
  Finish();
  EXPECT_EQ(castle.Count("PlayMotion"), 3);
}

TEST_F(Skills, ADashAtANeighbourTakesNoTimeAndHits) {
  other_containers = Announce("MISSILE_HIT");
  // At 0.5 the slime is nearer than the distance at which a dash stops, so the flight takes 0
  // seconds and must still raise its hit.
  castle.ViewOf(*slime).position = {0.5f, 0, 0};
  CastLayouts({R"(LanuchSelfLayout speed="200")"});
  Finish();
  EXPECT_EQ(castle.Count("LanuchSelf 2 0"), 1);
  EXPECT_EQ(castle.Count("MISSILE_HIT"), 1);
}

TEST_F(Skills, AMissileRaisesEachEventOnceWheneverItArrives) {
  for (const char* event : {"MISSILE_CREATE", "MISSILE_HIT", "MISSILE_DEAD", "UNIT_DEAD", "END"}) {
    other_containers += Announce(event);
  }
  for (int flight_frames = 3; flight_frames < 24; ++flight_frames) {  // the time-out comes after 15
    castle.journal.clear();
    // The speed makes the 5 to the slime last flight_frames frames of 1/30 second: 3 frames need a
    // speed of 50. With 0.5 seconds to live, flights of more than 15 frames time out on the way,
    // and the same five events must come.
    CastLayouts({fmt::format(R"(MissileLayout maxLifeTime="0.5" speed="{}")", 5 * 30.f / flight_frames)});
    Finish();
    std::erase_if(castle.journal, [](const auto& line) { return !line.starts_with("1 "); });
    EXPECT_THAT(castle.journal, ElementsAre("1 PlayMotion MISSILE_CREATE", "1 PlayMotion MISSILE_HIT",
                                            "1 PlayMotion MISSILE_DEAD", "1 PlayMotion UNIT_DEAD", "1 PlayMotion END"))
        << flight_frames;
  }
}

TEST_F(Skills, AUnitGoesWhenItsTimeIsUpOrItIsKilled) {
  other_containers = Announce("UNIT_CREATE") + Announce("UNIT_DEAD");
  const auto summon = [&](std::string_view layout) {
    CastLayouts({layout});
    // 1.9 seconds is just short of the 2000 milliseconds that the first unit has; the 0.3 added
    // later take it past the end.
    castle.StepSeconds(1.9f);
    return per.FindOneTarget(*ada, FilterType::OwerTeamWithOutOwner, FindTargetResultFiterType::Nearest, 9, false);
  };
  const auto timed = summon(R"(UnitLayout unitID="1" lifeTime="2000" targetType="Target" offsetPos="0 0 2")");
  EXPECT_EQ(timed->Position(), UVector3(5, 0, 2));
  castle.StepSeconds(0.3f);
  EXPECT_TRUE(timed->Dead());
  Finish();

  // With no lifeTime given, damage ends this unit, and it has to raise the same UNIT_DEAD.
  summon(R"(UnitLayout unitID="1")")->Damage(*slime, 9999);
  Finish();
  EXPECT_EQ(castle.Count("UNIT_CREATE"), 2);
  EXPECT_EQ(castle.Count("UNIT_DEAD"), 2);
}

TEST_F(Skills, EffectsChangeHealthAndMana) {
  Apply(R"(<NormalDamageEffect valueOf="EDET_AttackPhysicalDamageRate" Params="-150000" DamageType="EDT_Pyhsical"/>
           <EffectBase xsi:type="NormalDamageEffect"><valueOf>EDET_FixedValue</valueOf><Params>50</Params></EffectBase>
           <ModifyMPEffect valueOf="EDET_FixedValue" Params="-30"/>
           <ModifyMPEffect valueOf="EDET_AttackMagicDamageRate" Params="25000"/>
           <PlaySkillEffect effectMagicKey="Disappear_Monster"/>)");
  Finish();
  // A rate of 100000 is the whole value, so 150000 of 101 is 151.5, cut to 151. The fixed 50
  // heals, which leaves 899.
  EXPECT_EQ(slime->HP(), 1000 - 151 + 50);
  // A quarter of the magic attack of 20 gives back 5.
  EXPECT_EQ(slime->MP(), 50 - 30 + 5);
  EXPECT_EQ(castle.Count("2 ShowDamageResult 151"), 1);
  EXPECT_EQ(castle.Count("2 BeginADisvisible"), 1);
}

TEST_F(Skills, PropertiesAndLocksAreUndoneUnlessMeantToLast) {
  const std::string locks_before = slime->Lock.ToString();
  Apply(R"(<AddPropertyEffect property="Def" addAppend="10" addRateValue="50000"/>
           <AddPropertyEffect property="Luck" addAppend="3" revertType="None"/>
           <AddLockTypeEffect lType="ALT_NOMove" IsLock="1"/><AddLockTypeEffect lType="ALT_NOAI"/>
           <DamageImmuneEffect immuneType="4"/>)" +
        std::string(kHurt));
  // The appended 10 is raised by 50 percent: (0 + 10) * 1.5 = 15.
  EXPECT_EQ(slime->FinalValue(proto::Def), 15);
  EXPECT_TRUE(slime->Lock.IsLock(proto::ALT_NOMove) && slime->Lock.IsLock(proto::ALT_MAGIC_IMMUNE));
  // Without IsLock the effect takes a lock away, and the count may go below zero.
  EXPECT_EQ(slime->Lock.Count(proto::ALT_NOAI), -1);
  // The hurt stands last among the effects, so the immunity is already in force when it strikes.
  EXPECT_EQ(castle.Count("ShowDamageResult"), 0);
  Finish();
  EXPECT_EQ((*slime)[proto::Def]->ToString(), "(0+0)*1=0");
  EXPECT_EQ(slime->FinalValue(proto::Luck), 3);
  EXPECT_EQ(slime->Lock.ToString(), locks_before);
}

TEST_F(Skills, ABuffTriggersOnTimeAndIsUndone) {
  DefineBuff();
  // Triggers are due a second apart but can fire on a frame only, so with frames of 0.4 they come
  // every third frame, 1.2 apart. A fourth would come at 3.6, past the buff's 3 seconds, which
  // leaves three and a Def of 30.
  castle.frame_time = 0.4f;
  std::vector<float> times;
  (*slime)[proto::Def]->OnValueChange.Connect(castle, [&] { times.push_back(castle.time); });
  Apply(kAddBuff);
  ASSERT_TRUE(castle.StepUntil([&] { return castle.Count("END") > 0; }));
  EXPECT_EQ(slime->FinalValue(proto::Def), 30);
  ASSERT_EQ(times.size(), 3);
  EXPECT_NEAR(times[1] - times[0], 1.2, 0.01);
  EXPECT_NEAR(times[2] - times[0], 2.4, 0.01);
  Finish();
  EXPECT_EQ(slime->FinalValue(proto::Def), 0);
  EXPECT_THAT(slime->DisposeWatchers(), testing::IsEmpty());
}

TEST_F(Skills, BuffsStackAndEndOnceWhenDispelled) {
  DefineBuff();
  Apply(fmt::format("{0}{0}", kAddBuff));
  // This buff answers to BuffRemove, so DeBuffRemove leaves both copies in place.
  Apply(R"(<RemoveBuffEffect DeBuffRemove="1"/>)");
  castle.Step(5);
  EXPECT_EQ(slime->FinalValue(proto::Def), 20);
  EXPECT_EQ(castle.Count("END"), 0);
  // An ended buff still plays its one-second Fade, so the later dispels meet buffs that are
  // already ending and must not end them twice.
  for (int dispel = 0; dispel < 5; ++dispel) Apply(R"(<RemoveBuffEffect BuffRemove="1"/>)");
  EXPECT_EQ(castle.Count("END"), 2);
  Finish();
  EXPECT_EQ(castle.Count("END"), 2);
  EXPECT_EQ(slime->FinalValue(proto::Def), 0);
}

TEST_F(Skills, ABuffCanEndItselfByItsOwnHits) {
  DefineBuff();
  tables.Set<row::SkillEffectGroup>(R"([{"ID": 1, "EffectTypeID": 1, "EffectNum": [1, -10, 1]}])");
  // Sixty seconds keep time from ending the buff before its third hit of 10 does, which leaves
  // 1000 - 30.
  Apply(R"(<AddBuffEffect BuffID="1" durationTime="60000" pro="100000"/>)");
  Finish();
  EXPECT_EQ(slime->HP(), 970);
  EXPECT_EQ(castle.Count("END"), 1);
}

TEST_F(Skills, ABuffEndsWithItsOwnerAndADeathBuffWithRevival) {
  DefineBuff();
  Apply(kAddBuff);
  slime->SetHP(0);
  slime->AttcheDeathBuff(*per.CreateReleaser("Risker_Death", *slime, *slime, {ReleaserType::Buff, {}, 0, 1e5f, 1e4f}));
  castle.StepSeconds(0.5f);
  GObject::Destory(*ada);
  castle.Step(2);
  EXPECT_EQ(slime->FinalValue(proto::Def), 0);
  // Removing ada takes its buff away without the END line, while the slime's own death buff keeps
  // its particle.
  EXPECT_EQ(castle.Count("END") + castle.Count("DestoryParticle"), 0);
  slime->ResetHpAndMp();
  // ada is gone, so the slime alone is left once revival has ended the death buff.
  Finish(1);
  EXPECT_EQ(castle.Count("DestoryParticle"), 1);
}

TEST_F(Skills, ACasterMayDieOfItsCostAndBeRemoved) {
  tables.Set<row::TriggerCondition>(R"([{"ID": 1, "TriggerConditionType": 1}])");
  tables.Set<row::Skill>(R"([{"ID": 1, "SkillConsumeType": 1, "SkillConsume": 100, "SkillResources": "Slash",
      "SkillEffect": [1], "TriggerConditionId": [1]}])");
  // A Ref doesn't keep the caster alive, so the last check can tell that nothing else does.
  const Ref<Character> caster = *castle.AddRisker();
  caster->AppendSkill(std::array{1});
  // The hit sets off the skill, whose cost of 100 uses up the caster's health; the cast must still
  // show its particle once.
  caster->Damage(*slime, 1);
  EXPECT_TRUE(caster->Dead());
  GObject::Destory(*caster);
  Finish();
  EXPECT_EQ(castle.Count("CreateParticle"), 1);
  EXPECT_FALSE(caster);
}

TEST_F(Skills, ATargetOrAnyViewMayGoAtAnyMomentOfAnySkill) {
  for (const auto& skill : AllRows<row::Skill>()) {
    // The frame is the number of steps a skill runs before its target goes, from 0, ahead of the
    // first tick, to 29. On odd frames views finish first and two more steps pass before the
    // removal.
    for (int frame = 0; frame < 30; ++frame) {
      const Ref<sim::Monster> target = *castle.AddMonster({7, 0, 0});
      // A charge leaves ada standing elsewhere, so it goes back to the origin for each cast.
      castle.ViewOf(*ada).position = {};
      CastSkill(skill->ID, *target);
      castle.Step(frame);
      if (frame % 2 == 1) {
        castle.state->Each<MagicReleaser>(
            [](const auto& releaser) { return FakeCastle::ViewAs<FakeReleaserView>(*releaser).is_done = true; });
        castle.ViewOf(*target).is_done = true;
        castle.Step(2);
      }
      GObject::Destory(*target);
      Finish();
      ASSERT_FALSE(target) << skill->SkillResources << " at " << frame;
    }
  }
}

TEST_F(Skills, TenThousandCastsLeaveNothingBehind) {
  castle.frame_time = 0.5f;
  const auto skills = AllRows<row::Skill>();
  const long holders = ada.use_count() + slime.use_count();
  for (size_t cast = 0; cast < 10'000; ++cast) {
    slime->ResetHpAndMp();
    CastSkill(skills[cast % skills.size()]->ID, *slime);
    // A single step between casts lets releasers overlap, so many run side by side.
    castle.Step();
    castle.journal.clear();
  }
  Finish();
  EXPECT_EQ(ada.use_count() + slime.use_count(), holders) << "a releaser, and so its players, would hold them";
  EXPECT_THAT(slime->DisposeWatchers(), testing::IsEmpty());
  EXPECT_EQ(castle.SceneObjectCount(), 2);
}

TEST_F(Skills, BrokenDataIsLoggedAndTheRestPlays) {
  WriteAsset("Layouts/Torn.xml", "<TimeLine><Layouts><Juggle/></Layouts></TimeLine>");
  other_containers = On("TRIGGER", "Absent") + On("TRIGGER", "Torn") + "<EventContainer/>" + Announce("END");
  CastLayouts({"LayoutBase", R"(DamageLayout target="Target" effectType="EffectGroupAll")", "LookAtTargetLayout"},
              fmt::format(R"({}<AddBuffEffect BuffID="77" pro="100000"/><EffectBase/>)", kHurt));
  per.CreateReleaser("Unwritten", *ada, *slime, {.effect_group = std::array{0, 404}});
  Finish();

  // Errors come in the order they arise: first the missing magic and group 404 when the second
  // cast is created, then the rest while stepping. Group 0 raises none.
  EXPECT_THAT(
      log.TakeErrors(),
      ElementsAre(HasSubstr("Magics/Unwritten.xml"), HasSubstr("Can't found id:404"), HasSubstr("->layoutpath is null"),
                  HasSubstr("No Found handle Type :LayoutBase"), HasSubstr("BuffID:77 No found"),
                  HasSubstr("Effect [EffectBase] no handler!!!"), HasSubstr("Layouts/Absent.xml"),
                  HasSubstr("no time line Absent.xml"), HasSubstr("Juggle"), HasSubstr("no time line Torn.xml")));
  // The one good effect still takes its 10, whatever fails beside it.
  EXPECT_EQ(slime->HP(), 990);
  EXPECT_EQ(castle.Count("LookAt"), 1);
  EXPECT_EQ(castle.Count("END"), 1);
}

TEST_F(Skills, ASecondStartLineFailsOneTickOnly) {
  other_containers = Announce("START");
  CastLayouts({"MotionLayout"});
  // Two containers for START make the first tick throw. The releaser must still come to its end
  // afterwards, with neither motion played.
  EXPECT_THROW(castle.Step(), std::runtime_error);
  Finish();
  EXPECT_EQ(castle.Count("PlayMotion"), 0);
}

TEST_F(Skills, TheStarterSkillsDoWhatTheySay) {
  for (const auto& [id, change] : {std::pair(1, -101), {2, -101}, {3, -30}, {4, 5 * 40}, {5, 0}, {6, -181}}) {
    // Starting from 500 of 1000 leaves room both to heal 200 and to lose 181.
    slime->SetHP(500);
    CastSkill(id, *slime);
    Finish();
    EXPECT_EQ(slime->HP() - 500, change) << id;
  }
  EXPECT_NEAR(ada->Position().x, 4, 0.01) << "the charge stops short of its target";
}

TEST_F(Skills, TheContentIsSound) {
  for (const std::string& path : Assets::List("Magics", ".xml")) {
    // With kRefuse an XML name that the types don't know is an error, so a misspelling can't pass
    // unnoticed.
    const auto magic = XmlParser::DeSerialize<MagicData>(*Assets::Load<XmlFile>(path), UnknownXml::kRefuse);
    for (const EventContainer& container : magic.Containers) EXPECT_TRUE(LoadTimeLine(container.layoutPath));
  }
  for (const std::string& path : Assets::List("Layouts", ".xml")) {
    const auto line = XmlParser::DeSerialize<TimeLine>(*Assets::Load<XmlFile>(path), UnknownXml::kRefuse);
    for (const TimePoint& point : line.Points) {
      EXPECT_TRUE(line.FindLayoutByGuid(point.GUID) && point.Time <= line.Time) << path << " " << point.GUID;
      // The typed lookup gives null for other kinds of layout, so the template check applies to
      // particles alone.
      if (const auto particle = line.FindLayoutByGuid<ParticleLayout>(point.GUID)) {
        EXPECT_TRUE(Assets::Load<Template>(particle->path));
      }
    }
  }
  for (const std::string& path : Assets::List("Effects", ".xml")) EXPECT_TRUE(Assets::Load<Template>(path));
  const row::ConstantValue& constants = *Constants();
  for (const std::string& key :
       {constants.RISKER_DEATH_SKILL, constants.RISKER_CAT_CAR_SKILL_MALE, constants.RISKER_CAT_CAR_SKILL_FEMALE}) {
    EXPECT_TRUE(LoadMagic(key));
  }
}

}  // namespace
}  // namespace test
