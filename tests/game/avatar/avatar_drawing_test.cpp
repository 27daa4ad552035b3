#include "avatar_fixture.h"
#include "engine/render/graphics.h"
#include "engine/render/renderers/picture_renderer.h"
#include "engine/render/renderers/renderer.h"
#include "game/avatar/figure/character_render_texture.h"
#include "game/config/tables/rows/risker_rows.h"
#include "support/server/test_client.h"
#include "support/server/test_server.h"

namespace test {
namespace {

using namespace game;

class AvatarDrawingTest : public AvatarTest {
 protected:
  // The camera looks at the figures' fronts, from that far away.
  void BuildLawn(float distance) {
    Screen::SetSize({1500, 420});
    Build(fmt::format(R"(<Camera position="0 {} {}" rotation="20 180 0" fieldOfView="18"/>
        <Light rotation="50 150 0"/> <Environment/>
        <MeshRenderer mesh="Plane" scale="200" tint="#8CC265" castShadows="false"/>)",
                      0.9f + distance * 0.364f, distance));
  }

  // A new player's adventurers, as the server sends them, in what they wear, in a row.
  std::vector<Ref<AvatarScene>> LineUpAdventurers() {
    std::vector<Ref<AvatarScene>> row;
    city = TestServer().LogIn("ada").Ask(proto::C2S_QueryCityInfo());
    for (const proto::RiskerInfo& info : city.risker_info()) {
      const auto risker = MakeShared<RiskerInfoData>(info);
      for (const proto::PeopleEquipmentBody& body : city.people_equipment_body()) {
        if (body.risker_id() == info.risker_id()) risker->AddEquipList(body.equipment_infos());
      }
      const Vec3 place(5.25f - 1.5f * row.size(), 0, 0);
      row.push_back(Avatars().GAvatarScene(risker, {}, place, FromEuler({0, -18, 0}), Vec3(1), "Avatar"));
    }
    return row;
  }

  // Leaves the pictures of far figures out, so that their least models are drawn in their place, or brings them
  // back: a group whose picture height is below nought draws no picture.
  static void ShowPictures(bool shown) {
    Global<Roster<DetailGroup>>().ForEachRunning([&](DetailGroup& group) {
      if ((group.picture_height > 0) != shown) group.picture_height = -group.picture_height;
    });
  }

  proto::S2C_QueryCityInfo city;
};

TEST_F(AvatarDrawingTest, TheFirstAdventurersDifferAndGoThroughTheirMotions) {
  BuildLawn(10.5f);
  const auto adventurers = LineUpAdventurers();
  std::set<int> coats, hair_colors;
  for (const auto& each : adventurers) {
    coats.insert(each->AvatarIds.at(proto::A_CLOTHES));
    hair_colors.insert(each->AvatarIds.at(proto::A_HAIR_COLOR));
  }
  EXPECT_EQ(coats.size(), 8);
  EXPECT_GE(hair_colors.size(), 6);
  // Each wears the coat, hat and tool of the profession, over a look of their own.
  ASSERT_EQ(adventurers.size(), city.risker_info().size());
  std::set<int> professions;
  for (size_t i = 0; i < adventurers.size(); ++i) {
    const int32_t career = city.risker_info(static_cast<int>(i)).career();
    professions.insert(career);
    const auto node =
        FindRow<row::PeopleTransition>([&](const row::PeopleTransition& each) { return each.ProfessionID == career; });
    ASSERT_TRUE(node) << career;
    const auto outfit = FindRow<row::EquipGroup>(node->EquipGroupID);
    ASSERT_TRUE(outfit) << career;
    for (const int32_t id : outfit->Equip) {
      const auto piece = FindRow<row::Equip>(id);
      const auto part = proto::AvatarParts(piece->Type);
      EXPECT_EQ(adventurers[i]->EquipIds.at(part), id) << career;
      EXPECT_EQ(adventurers[i]->GetPart(part).at(0).ID, piece->MaleAvatar.at(0)) << career;
    }
  }
  EXPECT_GE(professions.size(), 5);

  struct Motion {
    std::string trigger;
    float speed, seconds;
    std::string state;
  };
  Picture before;
  for (const Motion& motion : {Motion{"", 0, 0.2f, "Idle"},
                               {"Ani_Move", 2, 0.6f, "Walk"},
                               {"", 0, 0.3f, "Idle"},
                               {"Ani_Working", 0, 0.2f, "Work"},
                               {"Ani_Attack", 0, 0.33f, "Attack"},
                               {"Ani_Cheers", 0, 0.4f, "Cheer"},
                               {"Ani_SitDown", 0, 1, "Sit"},
                               {"Ani_Dead", 0, 3, "Dead"}}) {
    for (const auto& each : adventurers) {
      each->SetFloat("Speed", motion.speed);
      each->SetTrigger(motion.trigger);
    }
    StepSeconds(motion.seconds);
    for (const auto& each : adventurers) EXPECT_EQ(each->BodyAnimator()->CurrentState(), "Base Layer." + motion.state);
    const Picture now = Screenshot("adventurers_" + motion.state);
    if (!before.bytes.empty()) EXPECT_GT(DifferingPixels(before, now), 5000) << motion.state;
    before = now;
  }
  EXPECT_LT(adventurers[0]->GetBoneByName("Head")->Position().y, 0.4f);
}

TEST_F(AvatarDrawingTest, AFarAdventurerIsStillThereAndCostsFewDrawCalls) {
  BuildLawn(110);
  const Picture empty = Capture();
  const int calls_without = Global<Graphics>().stats.draw_calls;
  const int count = LineUpAdventurers().size();
  CaptureWhenPicturesAreTaken();  // in which they put on their clothes, and their pictures are taken
  EXPECT_GT(DifferingPixels(empty, Screenshot("adventurers_far")), 50 * count);
  EXPECT_LE(Global<Graphics>().stats.draw_calls - calls_without, 6 * count)
      << "body, hair, face, weapon, and two shadows";
}

TEST_F(AvatarDrawingTest, TheFarLevelOfAFigureHasAThirdFewerTriangles) {
  BuildLawn(10.5f);
  LineUpAdventurers();
  GraphicsQuality& quality = Global<Graphics>().quality;
  const auto triangles_with_bias = [&](float bias) {
    quality.detail_bias = bias;
    Capture();
    return Global<Graphics>().stats.triangles;
  };
  // The figures' bounds are some two thirds of the screen high: at this bias, a twelfth, below the near level and
  // above the least one; the pictures, which would be drawn there, are left out.
  constexpr float kFar = 0.12f;
  ShowPictures(false);
  const int near = triangles_with_bias(1000), far = triangles_with_bias(kFar);
  ShowPictures(true);
  quality.detail_bias = 1;
  EXPECT_LT(far, near * 2 / 3) << "the same figures, with their shadows, from the same place";
}

// Seen from afar, as in a crowd over the whole town, a figure is drawn from its least models, and casts their shadow
// already at the far level.
TEST_F(AvatarDrawingTest, TheLeastLevelOfAFigureHasAQuarterFewerTrianglesAndCastsTheFarOnesShadow) {
  BuildLawn(10.5f);
  LineUpAdventurers();
  Capture();  // in which they put on their clothes
  GraphicsQuality& quality = Global<Graphics>().quality;
  const auto drawn_with_bias = [&](float bias, std::string_view shot) {
    quality.detail_bias = bias;
    Screenshot(std::string(shot));
    const DrawStats& stats = Global<Graphics>().stats;
    return std::pair(stats.triangles - stats.shadow_triangles, stats.shadow_triangles);
  };
  // The figures' bounds are some two thirds of the screen high; the pictures, which would be drawn below the least
  // level, are left out.
  constexpr float kFar = 0.12f, kLeast = 0.05f;
  ShowPictures(false);
  const auto [far, far_shadows] = drawn_with_bias(kFar, "adventurers_far_level_close_up");
  const auto [least, least_shadows] = drawn_with_bias(kLeast, "adventurers_least_level_close_up");
  quality.detail_bias = 1;
  ShowPictures(true);
  EXPECT_LT(least, far * 3 / 4) << "the same figures from the same place";
  EXPECT_EQ(far_shadows, least_shadows) << "the far figures cast the shadows of the least ones";
}

// Farther still, a figure is one picture of its least models, taken once for each look and clip and lit as they are:
// a crowd of pictures reads as the same people, in two triangles each, one call for each look, and no shadow map.
TEST_F(AvatarDrawingTest, APicturedFigureLooksLikeItsLeastModelsInTwoTriangles) {
  BuildLawn(10.5f);
  const Picture ground = Capture();
  const int count = LineUpAdventurers().size();
  Capture();  // in which they put on their clothes
  GraphicsQuality& quality = Global<Graphics>().quality;
  const auto drawn_with_bias = [&](float bias, std::string_view shot) {
    quality.detail_bias = bias;
    const Picture picture = Screenshot(std::string(shot));
    return std::pair(picture, Global<Graphics>().stats);
  };
  // From as far as in the test above, with the pictures and without them.
  constexpr float kFar = 0.05f;
  ShowPictures(false);
  const auto [least, least_stats] = drawn_with_bias(kFar, "adventurers_least_level_close_up");
  ShowPictures(true);
  EXPECT_EQ(FigurePictures::Count(), 0);
  quality.detail_bias = kFar;
  CaptureWhenPicturesAreTaken();
  EXPECT_EQ(FigurePictures::Count(), count) << "each of the eight looks its own, idle";
  const auto [pictured, pictured_stats] = drawn_with_bias(kFar, "adventurers_pictured_close_up");
  quality.detail_bias = 1;
  EXPECT_EQ(FigurePictures::Count(), count) << "taken once";
  EXPECT_EQ(pictured_stats.shadow_triangles, 0);
  EXPECT_LT(pictured_stats.triangles - pictured_stats.shadow_triangles, least_stats.triangles / 20);
  EXPECT_LE(pictured_stats.draw_calls, least_stats.draw_calls);
  // Where the figures stand, the pictures cover about what the models covered, as the models' own colours.
  int covered_by_models = 0, covered_by_pictures = 0, covered_by_both = 0;
  for (int y = 0; y < ground.size.y; y += 2) {
    for (int x = 0; x < ground.size.x; x += 2) {
      const auto differs = [&](const Picture& picture) {
        const Color a = picture.At(Int2(x, y)), b = ground.At(Int2(x, y));
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) > 0.25f;
      };
      const bool model = differs(least), picture = differs(pictured);
      covered_by_models += model;
      covered_by_pictures += picture;
      covered_by_both += model && picture;
    }
  }
  EXPECT_GT(covered_by_pictures, covered_by_models * 2 / 3);
  EXPECT_LT(covered_by_pictures, covered_by_models * 3 / 2);
  EXPECT_GT(covered_by_both, covered_by_models / 2);
}

// A picture is of the far models, and so keeps the small faces that the least ones leave out, as a boot's gold cuff
// and a belt's buckle.
TEST_F(AvatarDrawingTest, APictureKeepsTheCuffOfABoot) {
  constexpr int kGoldCuffedBoots = 362;
  BuildLawn(10.5f);
  const auto avatar = Person();
  Wear(*avatar, {kCroppedHair, kGoldCuffedBoots});
  avatar->BodyAnimator()->speed = 0;
  Capture();
  // Of the cuff and the belt's buckle, which alone are gold.
  const auto gold = [](const Picture& picture) {
    int count = 0;
    for (int y = 0; y < picture.size.y; ++y) {
      for (int x = 0; x < picture.size.x; ++x) {
        const Color seen = picture.At(Int2(x, y));
        count += seen.r > 0.5f && seen.g > 0.6f * seen.r && seen.g < 0.95f * seen.r && seen.b < 0.5f * seen.g;
      }
    }
    return count;
  };
  // The figure is some two fifths of the screen high: at these biases, at the far level, and below the pictures'.
  GraphicsQuality& quality = Global<Graphics>().quality;
  quality.detail_bias = 0.2f;
  const int far = gold(Screenshot("boots_far_level"));
  quality.detail_bias = 0.05f;
  ShowPictures(false);
  const int least = gold(Screenshot("boots_least_level"));
  ShowPictures(true);
  CaptureWhenPicturesAreTaken();
  const int pictured = gold(Screenshot("boots_pictured"));
  quality.detail_bias = 1;
  EXPECT_GT(far, 100);
  EXPECT_LT(least, far / 5);
  EXPECT_GT(pictured, far / 3);
}

// A new look's pictures are taken over some frames, in which the figure is drawn as its model: each frame of them
// leaves the figure in its own pose, not in that of the last picture taken.
TEST_F(AvatarDrawingTest, AFigureWhosePicturesAreBeingTakenKeepsItsOwnPose) {
  BuildLawn(10.5f);
  const auto adventurers = LineUpAdventurers();
  for (const auto& each : adventurers) {
    each->SetFloat("Speed", 2);
    each->SetTrigger("Ani_Move");
  }
  StepSeconds(0.6);
  for (const auto& each : adventurers) each->BodyAnimator()->speed = 0;
  Capture();  // in which they put on their clothes
  const auto hands = [&] {
    std::vector<Vec3> places;
    for (const auto& each : adventurers) places.push_back(each->GetBoneByName("Hand_R")->Position());
    return places;
  };
  const std::vector<Vec3> before = hands();
  Global<Graphics>().quality.detail_bias = 0.05f;
  for (int frame = 0; frame < 3; ++frame) {
    Capture();
    const std::vector<Vec3> now = hands();
    for (size_t i = 0; i < now.size(); ++i) EXPECT_LT(glm::distance(now[i], before[i]), 1e-4f) << frame << " " << i;
  }
  Global<Graphics>().quality.detail_bias = 1;
  EXPECT_GT(FigurePictures::Count(), 0);
}

TEST_F(AvatarDrawingTest, MonstersAndTownspeopleWalkAndFall) {
  BuildLawn(10.5f);
  std::vector<Ref<AvatarScene>> cast;
  for (const int looks : {111, 112, 113, 201, 202, 203, 3}) {
    float height = 0;
    const Ref<Node> model = Avatars().GModelByLooksGroup(looks, {}, height, "Avatar");
    model->SetPosition({5.1f - 1.7f * cast.size(), 0, 0});
    cast.push_back(model->Get<AvatarScene>());
    cast.back()->SetFloat("Speed", 1);
  }
  StepSeconds(0.5);
  Screenshot("cast_walking");
  for (const auto& each : cast) EXPECT_TRUE(each->BodyAnimator()->IsInState("Walk"));
  for (const auto& each : cast) each->SetTrigger("Ani_Dead");
  StepSeconds(3);
  Screenshot("cast_fallen");
  for (const auto& each : cast) EXPECT_TRUE(each->BodyAnimator()->IsInState("Dead"));
}

TEST_F(AvatarDrawingTest, ACoatComesOnAndOffAndAnAttackDrawsTheWeapon) {
  tables.Set<row::Equip>(R"([{"ID": 1, "Type": 3, "MaleAvatar": [303], "FemaleAvatar": [301]},
                             {"ID": 2, "Type": 2, "MaleAvatar": [341]}])");
  BuildLawn(6);
  const auto avatar = Person();
  Wear(*avatar, {kCroppedHair, kDarkSkin});
  avatar->BodyAnimator()->speed = 0;
  const Picture plain = Screenshot("coat_off");
  EquipData coat;
  coat.Config = FindRow<row::Equip>(1);
  avatar->SetEquip(true, coat, false);
  EXPECT_GT(DifferingPixels(plain, Screenshot("coat_on")), 2000);
  EXPECT_EQ(avatar->GetPart(proto::A_CLOTHES).at(0).ID, kMageCoat);
  avatar->SetEquip(false, coat, true);
  EXPECT_LT(DifferingPixels(plain, Capture()), 20);
  EXPECT_TRUE(avatar->EquipIds.empty());

  avatar->SetEquip(FindRow<row::Equip>(2));
  for (const auto [trigger, bone] :
       {std::pair{"Ani_Idle", "Weapon_Back"}, {"Ani_Attack", "Weapon_R"}, {"Hurt", "Weapon_Back"}}) {
    avatar->SetTrigger(trigger);
    for (const int level : {0, 1}) EXPECT_EQ(ModelOf(*avatar, proto::A_ARM, level)->Parent()->Name(), bone);
  }
}

TEST_F(AvatarDrawingTest, APortraitIsClippedUnarmedAndGreysOut) {
  constexpr int kListBottom = 60;
  const Ref<Node> list = Build(R"(<Camera name="Eye" position="0 0 -20" orthographic="true" background="#000000"/>
      <Canvas name="List" layer="UI" mode="camera" camera="Eye"/>)")
                             ->Find("List");
  proto::RiskerInfo info;
  for (const int id : FindRow<row::AvatarGroup>(kKnightLooks)->Avatar) info.add_risker_res(id);
  const auto portrait = Avatars().GAvatarUI(MakeShared<RiskerInfoData>(info), list, {0, -95, 0}, FromEuler({0, 180, 0}),
                                            Vec3(125), {0, kListBottom, kSide, kSide}, "UI");
  const auto count_pixels = [](const Picture& picture, int below, auto matches) {
    int count = 0;
    for (int at = 0; at < below * kSide; ++at) count += matches(picture.At({at % kSide, at / kSide}));
    return count;
  };
  const auto is_drawn = [](Color color) { return color.r + color.g + color.b > 0.1f; };
  const auto is_colored = [](Color color) { return std::abs(color.r - color.b) > 0.05f; };

  const Picture colored = Screenshot("portrait");
  EXPECT_GT(count_pixels(colored, kSide, is_colored), 2000);
  EXPECT_EQ(count_pixels(colored, kListBottom - 1, is_drawn), 0);
  EXPECT_FALSE(ModelOf(*portrait, proto::A_ARM)->IsActive());
  portrait->GrayAvatar(true);
  const Picture gray = Screenshot("portrait_gray");
  EXPECT_EQ(count_pixels(gray, kSide, is_colored), 0);
  EXPECT_GT(count_pixels(gray, kSide, is_drawn), 2000);
}

TEST_F(AvatarDrawingTest, EachRenderTextureShowsItsModelOnAStageOfItsOwn) {
  for (const float height : {0, 100}) {
    const Ref<Node> model = Avatars().GUIModelByLooksGroup(kKnightLooks, {}, "UI");
    const auto portrait = CharacterRenderTexture::Create(*model, kForward, 2, 64, 64);
    portrait->rtCamera->Render();
    EXPECT_EQ(model->Position(), Vec3(0, height, -3000));
    EXPECT_EQ(portrait->texture->Pixels().At({32, 32}).a, 1);
    EXPECT_EQ(portrait->texture->Pixels().At({1, 1}).a, 0);
    portrait->Release();
    Step();
    EXPECT_FALSE(model);
  }
}

}  // namespace
}  // namespace test
