/*
 * Dresses avatars through the shared fixture and checks what ends up on them: part models, merged
 * meshes, materials and the blend shape weights of the face. A look goes on by table id or by an
 * altered copy of its row, ApplyChange rebuilds the merged mesh, and the tests then read both
 * levels, 0 and 1. Models come from PoolManager and go back to it, so several tests compare node
 * identity to prove reuse. Expected errors are taken out of the log by the test that causes them.
 */
#include "avatar_fixture.h"
#include "game/avatar/face/avatar_data.h"
#include "game/avatar/face/avatar_face_morpher.h"
#include "game/avatar/face/tattoo_manager.h"
#include "game/avatar/utils.h"
#include "game/core/pool/pool_manager.h"

namespace test {
namespace {

using namespace game;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Reads the weight from the first skinned renderer under the face. The index is used as found, so
// the shape must exist on that mesh.
float ShapeWeightOf(Node& face, std::string_view shape) {
  const auto renderer = face.GetInTree<SkinnedMeshRenderer>();
  return renderer->BlendShapeWeight(renderer->mesh->BlendShapeIndex(shape));
}

// Returns a copy, so a test can change ModelRes or RenderWeight without touching the table. The id
// must have a row, because the result of FindRow is dereferenced.
row::AvatarModel ModelRow(int id) { return *FindRow<row::AvatarModel>(id); }

TEST_F(AvatarTest, EveryLookFitsEveryBodyAndEverySavedShapeExists) {
  for (const auto race : {proto::RT_Human, proto::RT_Sprite}) {
    for (const auto sex : {proto::ST_Male, proto::ST_Female}) {
      const auto avatar = Avatars().GAvatarScene(race, sex, {}, {}, {}, Vec3(1), "Avatar");
      for (const auto& look : AllRows<row::Avatar>()) {
        // The same avatar is kept for the whole table, so each look after the first is put on over
        // what earlier rows left on it, not on a fresh body.
        Wear(*avatar, {look->ID});
        avatar->SetTrigger("Ani_Attack");
        for (const auto& part : avatar->GetPart(AvatarParts(look->Type))) {
          // Both levels had a model, though a merged part's went back to the pool once merged.
          EXPECT_FALSE(part.worn_materials.at(0).empty() || part.worn_materials.at(1).empty()) << look->ID;
          EXPECT_TRUE(part.NeedCombine || (part.GOs[0] && part.GOs[1])) << look->ID;
        }
      }
      for (const auto& keys : AllRows<row::MorpherKey>()) {
        // GetFaceMorpher answers -1 for a shape that the face lacks, so 0 or more proves that the
        // saved key still names a real shape.
        for (const std::string& key : keys->Param) EXPECT_GE(avatar->GetFaceMorpher(key), 0) << key;
      }
    }
  }
}

// The keys of the face are sliders: the face as made holds each at 50, and each moves it visibly.
TEST_F(AvatarTest, EveryKeyOfTheFaceReshapesItFromTheMiddle) {
  constexpr float kVisible = 0.004f;
  for (const auto race : {proto::RT_Human, proto::RT_Sprite}) {
    for (const auto sex : {proto::ST_Male, proto::ST_Female}) {
      const auto avatar = Avatars().GAvatarScene(race, sex, {}, {}, {}, Vec3(1), "Avatar");
      const auto face = ModelOf(*avatar, proto::A_FACEBASE)->GetInTree<SkinnedMeshRenderer>();
      const std::vector<BlendShape>& shapes = face->mesh->Data().blend_shapes;
      int keys = 0;
      for (const auto& row : AllRows<row::MorpherKey>()) {
        for (const std::string& key : row->Param) {
          ++keys;
          const int index = face->mesh->BlendShapeIndex(key);
          // Has to stop the test, because the index goes on to subscript the shapes, and -1 would
          // read outside the vector.
          ASSERT_GE(index, 0) << key;
          EXPECT_EQ(face->BlendShapeWeight(index), 50) << key;
          float most = 0;
          // Takes the longest move of any vertex. Moves of 0.001 and 0.006 give 0.006, which
          // passes 0.004; a shape without moves stays at 0 and fails.
          for (const BlendShape::Move& move : shapes[index].moves) most = std::max(most, glm::length(move.position));
          EXPECT_GT(most, kVisible) << key;
        }
      }
      // Counted afresh for each body. Without the exact number, an empty key table would let the
      // loops above pass without checking anything.
      EXPECT_EQ(keys, 48);
      EXPECT_EQ(face->BlendShapeWeight(face->mesh->BlendShapeIndex("Blink")), 0) << "expressions start from none";
    }
  }
}

TEST_F(AvatarTest, APooledFaceKeepsNothingOfItsLastWearer) {
  const auto first = Person();
  Wear(*first, {kCroppedHair, kBlondHair, kBlueEyes, kFreckles, kJollyFace});
  const Ref<Node> face = ModelOf(*first, proto::A_FACEBASE);
  // Makes sure the first wearer really left marks on the face. If the textures or the 80 were
  // missing here, the checks on the second wearer would pass without proving a reset.
  ASSERT_TRUE(first->FaceMat()->GetTexture("_EyeTex") && first->FaceMat()->GetTexture("_TattooTex"));
  ASSERT_EQ(ShapeWeightOf(*face, "lian_lianjia_aotu"), 80);
  // The animation writes expression shapes as well, so the face goes back with more than its
  // sliders changed.
  first->SetTrigger("Ani_Dead");
  StepSeconds(1);
  first->DestroyAvatar();
  Step();

  const auto second = Person();
  Step(2);
  // The rest of the test only means something if the second person got the very same node out of
  // the pool.
  ASSERT_EQ(ModelOf(*second, proto::A_FACEBASE), face);
  EXPECT_FALSE(second->FaceMat()->GetTexture("_EyeTex") || second->FaceMat()->GetTexture("_TattooTex"));
  EXPECT_EQ(ShapeWeightOf(*face, "lian_lianjia_aotu"), 50) << "the face as made";
  EXPECT_EQ(ShapeWeightOf(*face, "Worry"), 0);
  // Material slot 1 of the face carries the hair colour, so it must follow the new wearer and not
  // keep the blond of the first.
  EXPECT_THAT(face->GetInTree<Renderer>()->MaterialOf(1)->GetColor("_HairColor"), LooksLike(second->HairColor()));
}

TEST_F(AvatarTest, BothFaceLevelsAreShapedAndAnimated) {
  const auto avatar = Person();
  // The list form keeps its values between 50 and 100, so 20 ends as 50 and 130 as 100. The form
  // for a single key below writes its 130 unchanged.
  avatar->SetFaceMorpher(std::vector<MorpherData>{{"lian_lianjia_aotu", 20}, {"lian_xiae_aotu", 130}});
  avatar->SetFaceMorpher("yan_zt_dx", 130);
  avatar->SetTrigger("Ani_Dead");
  StepSeconds(1);
  for (const int level : {0, 1}) {
    Node& face = *ModelOf(*avatar, proto::A_FACEBASE, level);
    EXPECT_EQ(ShapeWeightOf(face, "lian_lianjia_aotu"), 50);
    EXPECT_EQ(ShapeWeightOf(face, "lian_xiae_aotu"), 100);
    EXPECT_EQ(ShapeWeightOf(face, "yan_zt_dx"), 130);
    // This weight comes from the death animation, not from a slider, which shows that the animator
    // drives both levels too.
    EXPECT_EQ(ShapeWeightOf(face, "Blink"), 100);
  }
  EXPECT_EQ(avatar->GetFaceMorpher("tail"), -1);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("failed to get tail, cann't find blendshape: tail")));
}

TEST_F(AvatarTest, ModelsReturnToThePoolWhenAParentIsDestroyed) {
  const Ref<Node> window = Node::Create("Window");
  const auto avatar = Person(window);
  Wear(*avatar, {kSword});
  const Ref<Node> sword = ModelOf(*avatar, proto::A_ARM), face = ModelOf(*avatar, proto::A_FACEBASE);
  // Destroys the parent directly, without DestroyAvatar, so the borrowed models must leave the
  // tree by themselves before it dies with them.
  window->DestroyNow();

  const auto next = Person();
  Wear(*next, {kSword});
  // Two empty references would compare equal below, so the old models must first be shown to be
  // still alive.
  ASSERT_TRUE(sword && face);
  EXPECT_EQ(ModelOf(*next, proto::A_ARM), sword);
  EXPECT_EQ(ModelOf(*next, proto::A_FACEBASE), face);
}

// The models of merged parts are borrowed only while the merged mesh is built: people dressed alike hold no more of
// them than one does, and a rebuild borrows them again, dressed as the avatar dressed them.
TEST_F(AvatarTest, PeopleDressedAlikeShareTheModelsOfTheirMergedParts) {
  // Counts only the direct children of the pool node, that is, the tunic models lying there at the
  // moment of the call.
  const auto tunics = [] {
    return std::ranges::count_if(PoolManager::S().GetNode().ChildList(),
                                 [](const Node* model) { return model->Name().starts_with("Tunic"); });
  };
  const auto first = Person();
  const auto pooled = tunics();
  ASSERT_GE(pooled, 1);
  EXPECT_FALSE(ModelOf(*first, proto::A_CLOTHES)) << "back in the pool";
  std::vector<Ref<AvatarScene>> others;
  for (int i = 0; i < 4; ++i) others.push_back(Person());
  EXPECT_EQ(tunics(), pooled);

  first->SetSkinColor(Color::Hex(0x8D5524));
  // After ApplyChange(true) the merged mesh is examined at once. A test that passes false steps a
  // frame before it looks.
  first->ApplyChange(true);
  const Shared<Material> coat = first->GetMatsByPart(proto::A_CLOTHES).at(0);
  for (const int level : {0, 1}) {
    // The merged renderer of a level must use the material at the same index of the part's list,
    // otherwise recolouring that material would not show on the body.
    EXPECT_THAT(Merged(*first, level)->SharedMaterials(), Contains(first->GetMatsByPart(proto::A_CLOTHES).at(level)));
  }
  EXPECT_THAT(coat->GetColor("_SkinColor"), LooksLike(Color::Hex(0x8D5524)));
  EXPECT_EQ(tunics(), pooled);
}

TEST_F(AvatarTest, ASkippedLevelKeepsItsSlotAndAnEmptyLevelLosesItsMesh) {
  const auto avatar = Person();
  // Leaves the coat as the only one of these clothes, so level 0 has nothing to merge and level 1
  // has exactly one sub-mesh.
  for (const auto part : {proto::A_CLOTHES, proto::A_TROUSERS, proto::A_SHOES}) avatar->RemovePartObj(part);
  WriteAsset("Bare.xml", R"(<Node name="Bare"/>)");
  row::AvatarModel coat = ModelRow(kKnightCoat);
  // The first entry is the model of level 0. The node written above has no renderer, while level 1
  // keeps the real coat.
  coat.ModelRes.front() = "Bare";
  avatar->SetPartObj(coat, proto::A_CLOTHES);
  avatar->ApplyChange(true);

  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Bare not find render!")));
  EXPECT_FALSE(Merged(*avatar, 0)->mesh);
  // The coat's mesh must stay on level 1. If the failed model were simply dropped from the list,
  // the good one would slide into slot 0.
  EXPECT_EQ(Merged(*avatar, 1)->mesh->SubMeshCount(), 1);
  const Ref<Node> bare = PoolManager::S().GetNode().Find("Bare");
  EXPECT_EQ(PoolManager::S().Spawn("Bare"), bare) << "the useless model went back";
}

TEST_F(AvatarTest, AMissingBoneIsBoundToTheRoot) {
  const auto avatar = Person();
  // Renaming the bone makes the lookup by name fail during the rebuild, while the mesh still asks
  // for the old name.
  avatar->GetBoneByName("Shin_L")->SetName("Peg");
  avatar->ApplyChange(true);
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("lacks the bone \"Shin_L\"")));
  const auto merged = Merged(*avatar);
  // Bones and bind poses are matched by index. Leaving the missing bone out would pair each later
  // bone with the wrong pose, so the root takes its place.
  EXPECT_EQ(merged->bones.size(), merged->mesh->Data().bind_poses.size());
  EXPECT_THAT(merged->bones, Contains(Ref(avatar->GetNode())));
}

TEST_F(AvatarTest, APartHidesTheWeakerPartsThatItCovers) {
  struct Case {
    int helmet_weight, coat_weight, hair_weight;
    bool shows_hair, shows_shoes;
  };
  // The helmet covers the hair. So does the coat, and the shoes too, unless the helmet's claim is as strong.
  for (const Case& each : {Case{5, 3, 0, false, true}, Case{5, 3, 5, true, true}, Case{3, 5, 4, false, false}}) {
    const auto avatar = Person();
    // The clothes that the person came with are taken off first, so that the coat is worn with the
    // weight of this case.
    avatar->RemovePartObj(proto::A_CLOTHES);
    const auto put_on = [&](int id, AvatarParts part, int weight, std::vector<int> covered) {
      row::AvatarModel model = ModelRow(id);
      model.RenderWeight = weight;
      model.RenderType.assign(covered.begin(), covered.end());
      avatar->SetPartObj(model, part);
    };
    put_on(kKnightCoat, proto::A_CLOTHES, each.coat_weight, {proto::A_SHOES, proto::A_HAIR});
    put_on(kHelmet, proto::A_HEAD, each.helmet_weight, {0, proto::A_HAIR});
    put_on(kCroppedHair, proto::A_HAIR, each.hair_weight, {});
    avatar->ApplyChange(false);
    Step();
    const auto shows = [&](AvatarParts part) {
      // A hidden part still has its materials in GetMatsByPart, so showing is judged by whether
      // the merged renderer uses the first of them.
      return std::ranges::count(Merged(*avatar)->SharedMaterials(), avatar->GetMatsByPart(part)[0]) > 0;
    };
    EXPECT_EQ(shows(proto::A_HAIR), each.shows_hair);
    EXPECT_EQ(shows(proto::A_SHOES), each.shows_shoes);
  }
}

TEST_F(AvatarTest, ACustomLookColoursSkinHairAndBrowsThroughAChangeOfHair) {
  proto::AvatarMorpher look;
  // Colours arrive in thousandths: 500 becomes 0.5 and 1000 becomes 1. Channels left unset are 0,
  // alpha included.
  look.mutable_skin_color()->set_r(500);
  look.mutable_hair_color()->set_g(1000);
  // The unknown id in the middle is reported and skipped. Both others are hair, so the later one
  // replaces the first.
  for (const int id : {kCroppedHair, 999, kBobbedHair}) look.add_avatar_cfg_ids(id);
  const auto avatar =
      Avatars().GAvatarSceneForCRCode(proto::RT_Sprite, proto::ST_Female, look, {}, {}, {}, Vec3(1), "Avatar");

  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Lose ID:999")));
  EXPECT_EQ(avatar->GetNode().Name(), "SpriteFemale");
  EXPECT_EQ(avatar->AvatarIds.at(proto::A_HAIR), kBobbedHair);
  EXPECT_EQ(avatar->AvatarIds.at(proto::A_SKIN_COLOR), AvatarCharacter::kCustomLookId);
  EXPECT_THAT(avatar->FaceMat()->GetColor("_SkinColor"), LooksLike(Color{0.5f, 0, 0, 0}));
  const auto face = ModelOf(*avatar, proto::A_FACEBASE)->GetInTree<Renderer>();
  // The order matters: the face material is in slot 0 and the brow material in slot 1, and the
  // change of hair must leave both in place.
  EXPECT_THAT(face->SharedMaterials(), ElementsAre(avatar->FaceMat(), avatar->BrownMat()));
  EXPECT_THAT(avatar->BrownMat()->GetColor("_HairColor"), LooksLike(Color{0, 1, 0, 0}));
}

TEST_F(AvatarTest, WhatTheTablesLackGivesNone) {
  EXPECT_FALSE(Avatars().GAvatarScene(proto::RT_Human, proto::ST_Max, {}, {}, {}, Vec3(1), "Avatar"));
  EXPECT_FALSE(Avatars().GAvatarUI(proto::RT_Max, proto::ST_Male, {}, {}, {}, Vec3(1), {}, "UI"));
  EXPECT_FALSE(Avatars().GAvatarUIByPBGID(1, {}, {}, {}, Vec3(1), {}, "UI")) << "not a story person";
  float height = 0;
  EXPECT_FALSE(Avatars().GModelByLooksGroup(999, {}, height, "Avatar"));
  // The height is filled in even when no model is found, so a caller can still place things above
  // the head.
  EXPECT_FLOAT_EQ(height, 1.6f);
  // Emptied last, because from here on no model can be found for anyone.
  tables.Set<row::AvatarModel>("[]");
  EXPECT_FALSE(Person());
  // Five calls fail but only four errors are logged, so at least one of them gives none silently.
  EXPECT_EQ(log.TakeErrors().size(), 4);
}

TEST_F(AvatarTest, AStoryPersonKeepsHerOwnModel) {
  tables.SetFile("PeopleBaseGenerate.json", R"([{"ID": 1, "Exterior": 202, "PeopleWithStories": 1}])");
  proto::RiskerInfo info;
  info.set_config_id(1);
  // The coat is there to be ignored: a story person appears as the model of her Exterior whatever
  // she is said to wear.
  info.add_risker_res(kKnightCoat);
  const auto risker = MakeShared<RiskerInfoData>(info);
  const auto walker = Avatars().GAvatarScene(risker, {}, {}, {}, Vec3(5), "Avatar");
  EXPECT_EQ(walker->GetNode().Name(), "Innkeeper");
  // In the scene the requested scale of 5 gives way to AvatarScale. The portrait below keeps its
  // 5.
  EXPECT_EQ(walker->GetNode().LocalScale(), AvatarManager::AvatarScale);
  EXPECT_FLOAT_EQ(walker->Height, 1.97f);

  const auto portrait = Avatars().GAvatarUI(risker, {}, {}, {}, Vec3(5), "UI");
  portrait->GrayAvatar(true);
  EXPECT_TRUE(portrait->IsOnlyBody());
  EXPECT_EQ(portrait->GetNode().LocalScale(), Vec3(5));
  EXPECT_EQ(portrait->GetNode().GetInTree<Renderer>()->SharedMaterial()->GetFloat("_GrayScale"), 1);
  // Both show the same person, so greying a material shared between them would have turned the
  // walker grey too.
  EXPECT_EQ(walker->GetNode().GetInTree<Renderer>()->SharedMaterial()->GetFloat("_GrayScale"), 0);
}

TEST_F(AvatarTest, ALeadOfThePlayersOwnLookStandsAsTallAsTheLookOfItsRowHelmetAndAll) {
  tables.SetFile("PeopleBaseGenerate.json", fmt::format(R"([{{"ID": 1, "Exterior": {}}}])", kKnightLooks));
  proto::RiskerInfo info;
  info.set_config_id(1);
  info.set_risker_race(proto::RT_Human);
  info.set_risker_sex(proto::ST_Male);
  // Only makes the field present. Its contents stay at their defaults, and its presence alone
  // marks the look as the player's own.
  info.mutable_custom_avatar();
  info.add_risker_res(kHelmet);
  const auto lead = Avatars().GAvatarScene(MakeShared<RiskerInfoData>(info), {}, {}, {}, Vec3(1), "Avatar");
  ASSERT_TRUE(lead);
  float looks_height = 0;
  ASSERT_TRUE(Avatars().GModelByLooksGroup(kKnightLooks, {}, looks_height, "Avatar"));
  EXPECT_FLOAT_EQ(lead->Height, looks_height) << "the tips over the head start inside the helmet";
}

TEST_F(AvatarTest, TheShapeCyclerWrapsRoundInBothDirections) {
  const auto face = Node::Create("Face")->Add<SkinnedMeshRenderer>();
  // The shapes have names but no moves, since only their weights are read.
  face->mesh = MakeShared<Mesh>(MeshData{.blend_shapes = {{"a"}, {"b"}, {"c"}}});
  const auto cycler = face->GetNode().Add<AvatarFaceMorpher>();
  cycler->Init(face);
  cycler->StartChanged();
  const auto weights_after = [&](AvatarFaceMorpher::Action action, float seconds) {
    cycler->Changed(action, seconds);
    return Vec3(face->BlendShapeWeight(0), face->BlendShapeWeight(1), face->BlendShapeWeight(2));
  };
  using enum AvatarFaceMorpher::Action;
  // The weights add up to 100 and a move stops at a full shape, so 1 s back from (90, 10, 0) ends
  // at the first shape. From there back wraps to the third. The half-second moves grow from 10 to
  // 20 to 40, doubling after each shape completed in between.
  EXPECT_EQ(weights_after(Forward, 0.5f), Vec3(90, 10, 0));
  EXPECT_EQ(weights_after(Back, 1), Vec3(100, 0, 0));
  EXPECT_EQ(weights_after(Back, 0.5f), Vec3(80, 0, 20));
  EXPECT_EQ(weights_after(Forward, 2), Vec3(100, 0, 0));
  EXPECT_EQ(weights_after(Forward, 0.5f), Vec3(60, 40, 0));
}

TEST_F(AvatarTest, ATattooIsBakedWhereItIsPlaced) {
  WriteAsset(
      "Red.svg",
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"><rect width="8" height="8" fill="red"/></svg>)");
  TattooManager& baker = TattooManager::Instance();
  // There is no ground texture for the face yet, so nothing can be baked and the error is logged.
  EXPECT_FALSE(baker.GenerateTex(TattooPart::Face, Texture::White(), 0, 0, 1));
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("Texture Error")));
  baker.PushOriginTex(TattooPart::Face, Assets::Load<Texture>("Red"));
  // The pushed red texture is the ground and the white one is laid on it. Shifted 0.25 from the
  // middle at half size, white spans x 4 to 8 of a picture 8 wide, so x = 6 is white and x = 1
  // stays red.
  const Picture baked = baker.GenerateTex(TattooPart::Face, Texture::White(), 0.25f, 0, 0.5f)->Pixels();
  EXPECT_THAT(baked.At({6, 4}), LooksLike(colors::kWhite));
  EXPECT_THAT(baked.At({1, 4}), LooksLike(colors::kRed));
}

TEST(AvatarUtils, WritesAColourWithoutItsAlpha) {
  // The last two digits are the alpha and are dropped; the rest comes back in capitals.
  EXPECT_EQ(Utils::ColorToHex(Utils::HexToColor("ff080011")), "FF0800");
}

}  // namespace
}  // namespace test
