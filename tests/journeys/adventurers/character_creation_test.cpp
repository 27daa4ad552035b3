/*
 * Plays through the making of a new character as a player would, from the race window over looks,
 * fine face and partner to the castle, and checks the screen, the gate's figures and what the
 * server stored. The fixture's helpers form a chain in which each one starts from the window where
 * the one before it stopped. The gate holds the state that the windows share: race, sex, lord and
 * partner. Looks are compared as serialized bytes, so a difference in any stored part of a look
 * fails a test.
 */
#include "engine/animation/animator.h"
#include "engine/platform/screen.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/avatar/figure/chose_race_player_ani.h"
#include "game/avatar/share/qr_code_param.h"
#include "game/avatar/share/web_camera_logic.h"
#include "game/avatar/windows/ui_create_character.h"
#include "game/avatar/windows/ui_create_character_sharephoto.h"
#include "game/castle/gates/castle_gate.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/core/app/framework/app_config.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/ui/ui_utils.h"
#include "game/ui/uui_manager.h"
#include "support/engine/temp_folder.h"
#include "support/game/fake_face_finder.h"
#include "support/game/journey.h"

namespace test {
namespace {

using namespace game;
using testing::IsEmpty;
using testing::Not;

// Call ArriveAsNewPlayer first, then ToCreation, then ToPartner. Each helper ends with a pause
// after its window has come, so that a test does not act on a window that has only just appeared.
class CharacterCreation : public Journey {
 protected:
  // A new account, which the server leaves without a role until the player makes one.
  void ArriveAsNewPlayer(std::string account = "fresh") {
    // Has to be set before the login, whose answer depends on it.
    server.FoundAtLogin(false);
    player.LogIn(std::move(account));
    player.WaitFor("UIChoseRace/BtnHumanChose");
    player.WaitUntilGone("UUILoading");
    StepSeconds(1);
  }
  void ToCreation() {
    player.Tap("UIChoseRace/BtnHumanChose");
    player.WaitFor("UICreateCharacter/Next");
    StepSeconds(1);
  }
  // Past the creation window with a name, to the partner.
  void ToPartner() {
    // The creation window refuses to go on without a name, so a test must type or roll one first;
    // otherwise the partner window never comes and the wait fails.
    player.Tap("UICreateCharacter/Next");
    player.WaitFor("UIChosePartner/StarGame");
    StepSeconds(1);
  }
  static Ref<CharacterGate> Gate() { return UAppliaction::Get<CharacterGate>(); }
  // The adventurer who joined last, after the city's first people.
  static const proto::RiskerInfo& Newest(const server::Player& saved) { return *saved.riskers().rbegin(); }
  static bool IsParked(const Ref<AvatarScene>& figure) {
    // Figures are put aside by moving them, not by destroying them, and x alone tells where they
    // are. A missing figure counts as not parked, so a test that expects false should first make
    // sure that the figure exists.
    return figure && figure->GetNode().Position().x == CharacterGate::AfarCry.x;
  }
  // The player's own character is the first entry of the list; the partner is looked up at the
  // other end by Newest.
  std::string SentLook() { return server.GetPlayer("fresh").riskers(0).custom_avatar().SerializeAsString(); }
};

TEST_F(CharacterCreation, ANewAccountMeetsTheRaceWindowWithItsVillagersAndOnlyTheHumansOpen) {
  ArriveAsNewPlayer();
  EXPECT_FALSE(server.GetPlayer("fresh").has_role());
  EXPECT_THAT(server.Requests<proto::C2S_LoadingOk>(), Not(IsEmpty()));
  // Loading is reported, but no city is asked for, as the account has no role yet.
  EXPECT_THAT(server.Requests<proto::C2S_QueryCityInfo>(), IsEmpty());

  const std::vector<Ref<ChoseRacePlayerAni>> villagers = FindComponents<ChoseRacePlayerAni>();
  ASSERT_EQ(villagers.size(), 5u);
  std::vector<Vec3> before;
  for (const auto& villager : villagers) before.push_back(villager->GetNode().Position());
  StepSeconds(7);  // each has played a motion of its loop by now
  int moving = 0;
  for (const auto& villager : villagers) {
    const Ref<AvatarScene> figure = villager->GetNode().Get<AvatarScene>();
    ASSERT_TRUE(figure);
    // Adds 1 for a villager whose animator is in a state other than idle, and 0 for one without an
    // animator. One such villager is enough, since the others may be idle at the moment of the
    // check.
    moving += figure->BodyAnimator() && figure->BodyAnimator()->CurrentState() != "Base Layer.Idle";
  }
  EXPECT_GT(moving, 0) << "the villagers go about their day";

  player.Tap("UIChoseRace/BtnFairyUnChose");
  player.WaitForText("The sprites are not open yet.");
  // The second tap checks that the refusal leaves everything as it was: still the humans, and no
  // creation window.
  player.Tap("UIChoseRace/BtnFairyUnChose");
  EXPECT_EQ(Gate()->CurRaceType, proto::RT_Human);
  EXPECT_TRUE(player.IsShown("UIChoseRace/BtnHumanChose"));
  EXPECT_FALSE(player.IsShown("UICreateCharacter"));

  // The panel shows the choice as a state of its own: the humans' frame is lit, and comes back when the humans' card
  // is chosen after the other state.
  const Ref<Animator> panel = player.Find("UIChoseRace/Panel").Get<Animator>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsInState("ChoseRaceHuman"));
  EXPECT_TRUE(player.IsShown("UIChoseRace/HumanNameTag"));
  // The sprites' button is refused, so the test puts the panel and the gate into the sprites'
  // state by hand. Both are set, as the tap on the humans' card below must bring back both.
  ASSERT_TRUE(panel->Play("ChoseRaceFairy"));
  Gate()->CurRaceType = proto::RT_Sprite;
  StepSeconds(0.5f);
  EXPECT_FALSE(player.IsShown("UIChoseRace/HumanNameTag"));
  player.Tap("UIChoseRace/BtnHumanUnChose");
  StepSeconds(0.5f);
  EXPECT_TRUE(panel->IsInState("ChoseRaceHuman"));
  EXPECT_TRUE(player.IsShown("UIChoseRace/HumanNameTag"));
  EXPECT_EQ(Gate()->CurRaceType, proto::RT_Human);
  player.Screenshot("creation_race_chosen");
}

TEST_F(CharacterCreation, ANamedLookEntersTheCastleOfItsRaceAndComesBackAfterARestart) {
  ArriveAsNewPlayer();
  ToCreation();
  // No name has been entered yet, so this tap must end in the message and send nothing to the
  // server.
  player.Tap("UICreateCharacter/Next");
  player.WaitForText("Please give your character a name.");
  EXPECT_THAT(server.Requests<proto::C2S_CreateRole>(), IsEmpty());

  player.Tap("UICreateCharacter/Female");
  player.Tap("UICreateCharacter/Waiguan");
  player.Tap("UICreateCharacter/Hair");
  // Tiles are numbered from 0, so 0002 is the third style. The sex is chosen first because the id
  // expected below, 107, belongs to the women's list.
  player.Tap("UICreateCharacter/Style_0002");
  player.Tap("UICreateCharacter/Shaizi");
  // The tap just before has filled the name in; the test reads it back to compare it with what the
  // server stores.
  const std::string name = player.Text("UICreateCharacter/Name");
  ASSERT_FALSE(name.empty());
  const Ref<CharacterGate> gate = Gate();
  // Taken now, while the figure of creation still exists; after the castle has opened, only the
  // saved data can be compared with it.
  const std::string look = gate->WriteCustomData().SerializeAsString();
  const int32_t hair = gate->Player->AvatarIds.at(proto::A_HAIR);
  EXPECT_EQ(hair, 107) << "the third style of a woman's hair";

  ToPartner();
  const std::string partner = player.Text("UIChosePartner/Name");
  player.Tap("UIChosePartner/StarGame");
  player.WaitForCastle();
  const server::Player saved = server.GetPlayer("fresh");
  EXPECT_EQ(saved.role().name(), name);
  EXPECT_EQ(Newest(saved).name(), partner) << "the partner came along";
  EXPECT_EQ(saved.role().race(), proto::RT_Human);
  EXPECT_EQ(saved.riskers(0).risker_sex(), proto::ST_Female);
  EXPECT_EQ(SentLook(), look);
  for (const auto& figure : FindComponents<AvatarScene>(Search::kAll)) {
    EXPECT_NE(figure->GetNode().Position().x, CharacterGate::AfarCry.x) << "the figures of creation went with it";
  }
  EXPECT_FALSE(FindNode("HeadCamera"));
  EXPECT_FALSE(UUIManager::S().GetUIWindowByName("UUISDKLanding")) << "the landing window went with creation";

  player.Restart();
  player.WaitForCastle();
  // After the restart the look can only come from what was saved, so equal bytes here cover the
  // whole way to the server and back.
  const Shared<RiskerInfoData> lead = PlayerDataManager::S().GetLeadInfo();
  ASSERT_TRUE(lead);
  EXPECT_EQ(lead->Info().custom_avatar().SerializeAsString(), look);
  // Builds a figure from the loaded data to check that the saved look can be worn again, not only
  // that its bytes match. The test made this figure itself and so destroys it at the end.
  const Ref<AvatarScene> figure =
      AvatarManager::S().GAvatarScene(lead, {}, Vec3(0), Quat(1, 0, 0, 0), Vec3(1), "Avatar");
  ASSERT_TRUE(figure);
  EXPECT_EQ(figure->AvatarIds.at(proto::A_HAIR), hair);
  EXPECT_EQ(figure->Sex, proto::ST_Female);
  figure->DestroyAvatar();
}

TEST_F(CharacterCreation, ARefusedCreationShowsWhyAndTheCreationWindowAgainWithTheChoices) {
  ArriveAsNewPlayer();
  ToCreation();
  player.Tap("UICreateCharacter/Female");
  player.TypeInto("UICreateCharacter/Name", "Maud");
  ToPartner();
  // Only the next request is refused, so the second attempt below goes through without any further
  // setup.
  server.RefuseNext<proto::C2S_CreateRole>();
  player.Tap("UIChosePartner/StarGame");
  player.WaitFor("UICreateCharacter/Next");
  EXPECT_TRUE(player.ShowsText("That did not work."));
  // Name and sex must survive the refusal, so that the player can try again without choosing
  // everything anew.
  EXPECT_EQ(player.Text("UICreateCharacter/Name"), "Maud");
  EXPECT_EQ(Gate()->PlayerSexType, proto::ST_Female);
  EXPECT_FALSE(IsParked(Gate()->Player)) << "the lord is back on the stand";
  EXPECT_FALSE(server.GetPlayer("fresh").has_role());

  ToPartner();
  player.Tap("UIChosePartner/StarGame");
  player.WaitForCastle();
  EXPECT_EQ(server.GetPlayer("fresh").role().name(), "Maud");
  // Each also holds for an empty list, so this line does not demand an error; it only rules out
  // errors that do not mention S2C_CreateRole.
  EXPECT_THAT(log.TakeErrors(), testing::Each(testing::HasSubstr("S2C_CreateRole"))) << "the refusal, as logged";
}

TEST_F(CharacterCreation, APartnerOfEitherSexComesAlongUnderANameOfItsOwn) {
  ArriveAsNewPlayer();
  ToCreation();
  player.TypeInto("UICreateCharacter/Name", "Maud");
  ToPartner();
  const Ref<CharacterGate> gate = Gate();
  EXPECT_TRUE(IsParked(gate->Player)) << "the lord steps aside for the partner";
  // Checked before IsParked, which would also answer false for a missing partner.
  ASSERT_TRUE(gate->Partner);
  EXPECT_FALSE(IsParked(gate->Partner));
  EXPECT_EQ(gate->PartnerID, 11) << "the first man on offer";
  EXPECT_FALSE(player.Text("UIChosePartner/Name").empty()) << "a name was rolled for him";

  const Quat facing = gate->Partner->GetNode().Rotation();
  // A drag and a tap on the same area do different things: the drag must change the rotation, the
  // tap must start a motion.
  player.DragBy("UIChosePartner/Operate", {160, 0});
  EXPECT_NE(gate->Partner->GetNode().Rotation(), facing) << "a drag turns the partner";
  player.Tap("UIChosePartner/Operate");
  StepSeconds(0.5f);
  EXPECT_TRUE(gate->Partner->BodyAnimator()->IsInState("Base Layer.Happy")) << "a tap cheers the partner";

  player.Tap("UIChosePartner/Female");
  // Changing the sex selects that list's first entry at once. Tile numbers are not ids: the
  // women's tile 0 is partner 12 and tile 1 is partner 14.
  EXPECT_EQ(gate->PartnerID, 12);
  player.Tap("UIChosePartner/ItemBG_0001");
  EXPECT_EQ(gate->PartnerID, 14);
  EXPECT_EQ(gate->Partner->Sex, proto::ST_Female);
  EXPECT_FALSE(player.Get<Toggle>("UIChosePartner/ItemBG_0000").IsOn());

  // Two refusals in a row, first for an empty name and then for the lord's own name. Both happen
  // before anything is sent, which the empty list of requests confirms.
  player.TypeInto("UIChosePartner/Name", "");
  player.Tap("UIChosePartner/StarGame");
  player.WaitForText("Please give your character a name.");
  player.TypeInto("UIChosePartner/Name", "Maud");
  player.Tap("UIChosePartner/StarGame");
  player.WaitForText("Your partner needs a name of its own.");
  EXPECT_TRUE(player.IsShown("UIChosePartner/StarGame"));
  EXPECT_THAT(server.Requests<proto::C2S_CreateRole>(), IsEmpty());

  // Going back swaps the two figures: the lord returns to the stand and the partner is put aside,
  // but the choice is kept for the next visit.
  player.Tap("UIChosePartner/Back");
  player.WaitFor("UICreateCharacter/Next");
  EXPECT_FALSE(IsParked(gate->Player));
  EXPECT_TRUE(IsParked(gate->Partner));
  ToPartner();
  EXPECT_FALSE(IsParked(gate->Partner)) << "the chosen partner stands again";
  // Replaces the refused name, which would otherwise stop the player here again.
  player.Tap("UIChosePartner/Shaizi");
  const std::string name = player.Text("UIChosePartner/Name");
  ASSERT_FALSE(name.empty());
  player.Tap("UIChosePartner/StarGame");
  player.WaitForCastle();
  const server::Player saved = server.GetPlayer("fresh");
  EXPECT_EQ(Newest(saved).name(), name);
  EXPECT_EQ(Newest(saved).risker_sex(), proto::ST_Female);
  // The server stores the PeopleBaseGenerateId of row 14, not the number 14 itself.
  EXPECT_EQ(Newest(saved).config_id(), FindRow<row::DefaultPeople>(14)->PeopleBaseGenerateId);
}

TEST_F(CharacterCreation, TheFineFaceSlidersReshapeTheFaceAndBackAsksBeforeDroppingTheChange) {
  ArriveAsNewPlayer();
  ToCreation();
  const Ref<CharacterGate> gate = Gate();
  // The value before any change, needed twice: to see that the slider moves it and that leaving
  // without saving restores it.
  const float forehead = gate->Player->GetFaceMorpher("lian_et_aotu");
  player.Tap("UICreateCharacter/Adjustment");
  player.WaitFor("UIExquisiteCharacter/Save");
  StepSeconds(1);
  player.Screenshot("creation_fine_face");
  player.WaitForInput();
  player.DragBy("UIExquisiteCharacter/MorpherRow_0000/AvatarSlider", {120, 0});
  // Read before the other groups are opened, so that only the first drag can have changed it.
  const float shaped = gate->Player->GetFaceMorpher("lian_et_aotu");
  // The rows are numbered anew within each group, so MorpherRow_0000 is a different slider after
  // this tap.
  player.Tap("UIExquisiteCharacter/MorpherToggle_0002");
  player.DragBy("UIExquisiteCharacter/MorpherRow_0000/AvatarSlider", {160, 0});
  player.DragBy("UIExquisiteCharacter/MorpherRow_0002/AvatarSlider", {160, 0});
  StepSeconds(0.5f);
  player.Screenshot("creation_fine_face_shaped");
  player.Tap("UIExquisiteCharacter/MorpherToggle_0000");
  EXPECT_GT(shaped, forehead + 5) << "the slider moved the forehead";

  player.Tap("UIExquisiteCharacter/Back");
  player.WaitFor("UUIMessageBox");
  EXPECT_TRUE(player.ShowsText("Leave without keeping the changes to the face?"));
  player.Tap("UUIMessageBox/Bt_OK");
  player.WaitFor("UICreateCharacter/Next");
  // Only the whole parts are compared, so 50.2 and 50.7 count as the same face, while 49.9 and
  // 50.1 do not.
  EXPECT_EQ(std::trunc(gate->Player->GetFaceMorpher("lian_et_aotu")), std::trunc(forehead)) << "OK put the face back";

  player.Tap("UICreateCharacter/Adjustment");
  player.WaitFor("UIExquisiteCharacter/Save");
  player.WaitForInput();
  player.DragBy("UIExquisiteCharacter/MorpherRow_0000/AvatarSlider", {120, 0});
  const float kept = gate->Player->GetFaceMorpher("lian_et_aotu");
  player.Tap("UIExquisiteCharacter/Save");
  player.WaitFor("UICreateCharacter/Next");
  // Compared exactly, unlike the restored value above: saving must not round or change what the
  // slider had set.
  EXPECT_EQ(gate->Player->GetFaceMorpher("lian_et_aotu"), kept);
  player.Tap("UICreateCharacter/Adjustment");
  player.WaitFor("UIExquisiteCharacter/Save");
  StepSeconds(0.5f);
  const float shown = player.Get<Slider>("UIExquisiteCharacter/MorpherRow_0000/AvatarSlider").Fraction();
  // The slider runs from 0 to 1 over values from 0 to 100, so a saved 70 has to show as 0.70, give
  // or take 0.02.
  EXPECT_NEAR(shown, (kept - 50 + 50) / 100, 0.02f) << "the saved forehead shows again on the slider";
  EXPECT_EQ(gate->Player->GetFaceMorpher("lian_et_aotu"), kept) << "reopening applies nothing over the saved face";
}

// A share code taken apart and put together again with one field of its own, for codes that no game would make.
std::string WithField(std::string_view code, size_t index, std::string_view value) {
  // Finds where the packed part starts: in ab#XY it is index 3. Without a '#', find returns npos,
  // and adding 1 wraps to 0, so the whole text is taken as packed and the part in front is empty.
  const size_t body = code.find('#') + 1;
  // The fields below are views into this string, so it has to stay alive until the payload is
  // built.
  const std::string original = UIUtils::DecompressString(code.substr(body));
  const std::vector<std::string_view> fields = Split(original, '|');
  std::string payload;
  // The last piece of the split is left out because each field written brings its own closing '|'.
  // Pieces 0, 1, 7 and an empty one, with index 1 and value 5, become 0|5|7|. An index past the
  // end changes nothing.
  for (size_t i = 0; i + 1 < fields.size(); ++i) payload += fmt::format("{}|", i == index ? value : fields[i]);
  return std::string(code.substr(0, body)) + UIUtils::CompressString(payload);
}

TEST_F(CharacterCreation, AShareCodeBringsBackTheLookAndAStrangeOneChangesNothing) {
  ArriveAsNewPlayer();
  ToCreation();
  player.Tap("UICreateCharacter/Female");
  player.Tap("UICreateCharacter/Random");
  const Ref<CharacterGate> gate = Gate();
  const std::string look = gate->WriteCustomData().SerializeAsString();
  const std::string code = gate->GenerateCRCodeStr();
  EXPECT_TRUE(code.starts_with(CharacterGate::AppWebsite()));

  // Moves away from the look in the code, so that even a partly applied code would show in the sex
  // or in the bytes.
  player.Tap("UICreateCharacter/Male");
  const std::string male = gate->WriteCustomData().SerializeAsString();
  size_t colour = 2;  // after the sex, the race and the keys of the face
  // Each row adds as many fields as it has entries in Param. With two rows of 3 and 4 entries, the
  // colour would be field 2 + 3 + 4 = 9.
  for (const auto& row : AllRows<row::MorpherKey>()) colour += row->Param.size();
  // Covers wrong values in the race, the sex and the colour, then text that is too long, missing,
  // not decodable or has a second '#' in front. The words nan and inf matter because common number
  // parsers accept them, so a check for mere digits or failed parsing is not enough.
  for (const std::string& strange :
       {WithField(code, 1, "1"), WithField(code, 0, "5"), WithField(code, 1, "-7"), WithField(code, colour, "nan"),
        WithField(code, colour, "inf"), CharacterGate::AppWebsite() + std::string(CharacterGate::kLongestCode, 'A'),
        CharacterGate::AppWebsite(), CharacterGate::AppWebsite() + "not*base64", std::string("#") + code}) {
    // A refusal has to be complete: the sex and the whole look are compared after each code, so
    // nothing may be applied before a fault further back is found.
    EXPECT_FALSE(gate->DecodeCRCodeStr(strange)) << strange.substr(0, 80);
    EXPECT_EQ(gate->PlayerSexType, proto::ST_Male);
    EXPECT_EQ(gate->WriteCustomData().SerializeAsString(), male);
  }

  const Shared<Texture> shot = gate->CaptureCharacter(Box2{{0, 0}, {120, 80}}, "", true);
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Size(), Int2(120, 80));
  // The good code comes last, which also shows that the refusals before it left nothing behind
  // that blocks a later import.
  ASSERT_TRUE(gate->DecodeCRCodeStr(code));
  StepSeconds(0.5f);
  EXPECT_EQ(gate->PlayerSexType, proto::ST_Female);
  EXPECT_EQ(gate->WriteCustomData().SerializeAsString(), look);
}

TEST_F(CharacterCreation, ASavedSharePhotoImportsItsLookThroughTheCamera) {
  TempFolder pictures;
  ArriveAsNewPlayer();
  // Set before the share window saves anything, so that the picture lands in the test's own
  // folder.
  Global<AppConfig>().Set("PicturesFolder", pictures.Path().string());
  ToCreation();
  player.Tap("UICreateCharacter/Female");
  player.Tap("UICreateCharacter/Random");
  // The look to be found again at the end, after it has travelled through a picture file.
  const std::string look = Gate()->WriteCustomData().SerializeAsString();

  player.Tap("UICreateCharacter/Share");
  player.WaitFor("UICreateCharacter_Sharephoto/save");
  StepSeconds(1);
  player.Screenshot("creation_share");
  const Ref<UICreateCharacter_Sharephoto> share = UUIManager::S().GetUIWindow<UICreateCharacter_Sharephoto>();
  // Kept to be compared with later results of Photo: the same texture means that nothing was drawn
  // again, another one means a new drawing.
  const Shared<Texture> composed = share->Photo();
  // Adding the component with its initial values must not cause a new drawing; only the changed
  // length below may.
  const Ref<QRCodeParam> tuning = Node::Create("Tuning")->Add<QRCodeParam>();
  StepSeconds(0.2f);
  EXPECT_EQ(share->Photo(), composed) << "nothing to draw again";
  tuning->m_qrcodeLen = 200;
  StepSeconds(0.2f);
  EXPECT_NE(share->Photo(), composed) << "the tuned code is drawn afresh";
  // Removed before saving, so that the tuned length does not stay in force for the rest of the
  // test.
  tuning->GetNode().Destroy();
  player.Tap("UICreateCharacter_Sharephoto/save");
  player.WaitForText("Saved to");
  const std::string saved = UUIManager::S().GetUIWindow<UICreateCharacter_Sharephoto>()->SavePath();
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(std::filesystem::path(saved).parent_path(), pictures.Path());
  player.Tap("UICreateCharacter_Sharephoto/CloseBtn");

  // The import has to bring the woman back, so the figure is first made a man; otherwise a failed
  // import could go unnoticed.
  player.Tap("UICreateCharacter/Male");
  // Makes the saved file the picture that the camera shows, and must be set before the import
  // opens the camera.
  Global<AppConfig>().Set("CameraPicture", saved);
  player.Tap("UICreateCharacter/Import");
  player.Tap("UIPhotochose/BtnCamerachose");
  StepSeconds(1);
  player.Screenshot("creation_import");
  player.WaitForText("The look was imported.", 8);
  EXPECT_EQ(Gate()->PlayerSexType, proto::ST_Female);
  EXPECT_EQ(Gate()->WriteCustomData().SerializeAsString(), look);
  EXPECT_FALSE(player.IsShown("UIPhotochose"));
}

TEST_F(CharacterCreation, WithoutACameraTheImportScansNothingAndClosingStopsIt) {
  ArriveAsNewPlayer();
  ToCreation();
  const std::string look = Gate()->WriteCustomData().SerializeAsString();
  player.Tap("UICreateCharacter/Import");
  player.Tap("UIPhotochose/BtnCamerachose");
  // No picture has been set for the camera in this test, so there is nothing to find, however long
  // the window stays open.
  StepSeconds(7);
  EXPECT_TRUE(player.IsShown("UIPhotochose/QRBG")) << "the window stays until the player closes it";
  player.Tap("UIPhotochose/Button");
  player.WaitUntilGone("UIPhotochose");
  // The camera's component is still there after the window has closed, so the test can ask it
  // whether it still captures.
  const Ref<WebCameraLogic> camera = Gate()->CharCamera()->Get<WebCameraLogic>();
  ASSERT_TRUE(camera);
  EXPECT_FALSE(camera->IsCapturing());
  EXPECT_EQ(Gate()->WriteCustomData().SerializeAsString(), look);
}

TEST_F(CharacterCreation, TheLookListsMarkWhatIsWornAndAPresetOnlyWhileItIsWornWhole) {
  ArriveAsNewPlayer();
  ToCreation();
  const Ref<UICreateCharacter> window = UUIManager::S().GetUIWindow<UICreateCharacter>();
  const Ref<AvatarScene> figure = Gate()->Player;
  const auto is_on = [&](std::string_view tile) {
    return player.Get<Toggle>(fmt::format("UICreateCharacter/{}", tile)).IsOn();
  };
  // The choices of a part's list, in the order of its tiles.
  const auto choices = [&](proto::AvatarParts part) {
    std::vector<int32_t> ids;
    for (const int32_t id : window->GetAvatarDataByAvatarType(part)->Info) {
      // A 0 ends the list, and what stands behind it is not offered: 101, 104, 0, 107 gives only
      // 101 and 104.
      if (id == 0) break;
      ids.push_back(id);
    }
    return ids;
  };
  const auto tile_of = [&](proto::AvatarParts part, int32_t id) {
    const std::vector<int32_t> ids = choices(part);
    // An id that is not among the choices gives the length of the list, for example 3 for three
    // choices, which is one past the last tile.
    return static_cast<int>(std::ranges::find(ids, id) - ids.begin());
  };
  const auto other_than_worn = [&](proto::AvatarParts part) {
    // Gives a tile that is sure to change something: tile 0, or tile 1 if 0 is worn. The list
    // therefore needs at least two choices.
    return tile_of(part, figure->AvatarIds.at(part)) == 0 ? 1 : 0;
  };
  ASSERT_TRUE(is_on("Preset_0000")) << "a new figure wears the first preset";

  // The preset sets the hair: another style unmarks it, and so does nothing else of it.
  player.Tap("UICreateCharacter/Waiguan");
  player.Tap("UICreateCharacter/Hair");
  EXPECT_TRUE(is_on(fmt::format("Style_{:04}", tile_of(proto::A_HAIR, figure->AvatarIds.at(proto::A_HAIR)))));
  EXPECT_TRUE(
      is_on(fmt::format("Colour_{:04}", tile_of(proto::A_HAIR_COLOR, figure->AvatarIds.at(proto::A_HAIR_COLOR)))));
  const int style = other_than_worn(proto::A_HAIR);
  player.Tap(fmt::format("UICreateCharacter/Style_{:04}", style));
  EXPECT_EQ(figure->AvatarIds.at(proto::A_HAIR), choices(proto::A_HAIR)[style]);
  player.Tap("UICreateCharacter/Yushe");
  // One differing part is enough to unmark the preset, and putting the preset on again below
  // restores both the hair and the mark.
  EXPECT_FALSE(is_on("Preset_0000")) << "the hair is no longer the preset's";
  player.Tap("UICreateCharacter/Preset_0000");
  EXPECT_TRUE(is_on("Preset_0000"));

  // The worn coat is marked, and the figure looks down at it.
  player.Tap("UICreateCharacter/Waiguan");
  player.Tap("UICreateCharacter/Coat");
  // Coats are kept in EquipIds, apart from the hair and the eyes in AvatarIds.
  EXPECT_TRUE(is_on(fmt::format("Piece_{:04}", tile_of(proto::A_CLOTHES, figure->EquipIds.at(proto::A_CLOTHES)))));
  StepSeconds(0.3f);
  EXPECT_TRUE(figure->BodyAnimator()->IsInState("Base Layer.chakanzhuangbei_shangshen"));

  // The presets leave the eyes as they are.
  player.Tap("UICreateCharacter/Wuguan");
  player.Tap("UICreateCharacter/Eye");
  player.Tap("UICreateCharacter/Upper_0001");
  EXPECT_EQ(figure->AvatarIds.at(proto::A_EYE), choices(proto::A_EYE)[1]);
  player.Tap("UICreateCharacter/Yushe");
  EXPECT_TRUE(is_on("Preset_0000")) << "the eyes are not the preset's";

  // The dice of a look draw only from the choices before a list's first 0, and mark the eyes and the pupils anew.
  for (int draw = 0; draw < 40; ++draw) {
    // Starts at -1 so that a draw which reports success without writing an id does not pass by
    // chance.
    int32_t id = -1;
    ASSERT_EQ(window->RandomAvatarId(proto::A_EYE, id), UICreateCharacter::tAvatar);
    EXPECT_THAT(choices(proto::A_EYE), testing::Contains(id));
  }
  player.Tap("UICreateCharacter/Wuguan");
  player.Tap("UICreateCharacter/Eye");
  for (int tries = 0; tries < 10 && tile_of(proto::A_EYE, figure->AvatarIds.at(proto::A_EYE)) == 0; ++tries) {
    player.Tap("UICreateCharacter/Random");
  }
  EXPECT_TRUE(is_on(fmt::format("Upper_{:04}", tile_of(proto::A_EYE, figure->AvatarIds.at(proto::A_EYE)))));
  EXPECT_TRUE(is_on(fmt::format("Lower_{:04}", tile_of(proto::A_EyePupil, figure->AvatarIds.at(proto::A_EyePupil)))));
}

TEST_F(CharacterCreation, EachLookListFramesOnlyTheTileLastChosen) {
  ArriveAsNewPlayer();
  ToCreation();
  const auto framed = [&](std::string_view list) {
    std::vector<std::string> on;
    for (const Node* tile : player.WaitFor(fmt::format("UICreateCharacter/{}", list)).ChildList()) {
      const Ref<Toggle> toggle = tile->Get<Toggle>();
      // Inactive children are skipped, so a hidden tile that is still switched on does not count
      // as framed. The result holds every framed tile, which lets the checks catch a second frame
      // and not only a missing one.
      if (tile->IsActive() && toggle && toggle->IsOn()) on.push_back(tile->Name());
    }
    return on;
  };
  EXPECT_THAT(framed("Yushe_Content"), testing::ElementsAre("Preset_0000"));
  player.Tap("UICreateCharacter/Preset_0001");
  EXPECT_THAT(framed("Yushe_Content"), testing::ElementsAre("Preset_0001")) << "the preset worn before keeps its frame";

  struct List {
    std::string_view tab, category, content, tile;
  };
  for (const List& list :
       {List{"Waiguan", "Hair", "HairStyle_Content", "Style"}, List{"Waiguan", "Hair", "HairColour_Content", "Colour"},
        List{"Waiguan", "Skin", "SkinColour_Content", "Skin"}, List{"Waiguan", "Coat", "Equip_Content", "Piece"},
        List{"Wuguan", "Face", "Wuguan_Content", "Part"}, List{"Wuguan", "Eye", "Eye_Content", "Upper"},
        List{"Wuguan", "Eye", "Pupil_Content", "Lower"}}) {
    // All lists share the same check below, so this adds the list's name to a failure.
    SCOPED_TRACE(list.content);
    player.Tap(fmt::format("UICreateCharacter/{}", list.tab));
    player.Tap(fmt::format("UICreateCharacter/{}", list.category));
    const std::string first = fmt::format("{}_0000", list.tile);
    // Picks a tile that is not the framed one. If Style_0000 alone is framed the choice is
    // Style_0001; in any other case it is Style_0000. Tapping the tile already framed would prove
    // nothing about the old frame going out.
    const std::string chosen = framed(list.content) == std::vector{first} ? fmt::format("{}_0001", list.tile) : first;
    player.Tap(fmt::format("UICreateCharacter/{}", chosen));
    EXPECT_THAT(framed(list.content), testing::ElementsAre(chosen));
  }
}

TEST_F(CharacterCreation, AFaceFinderShapesTheLeadFromThePhotoAndWithoutOneThePlayerIsTold) {
  ArriveAsNewPlayer();
  ToCreation();
  const std::string look = Gate()->WriteCustomData().SerializeAsString();
  player.Tap("UICreateCharacter/FaceDetectionBtn");
  player.Tap("UIPhotochose/BtnPhotochose");
  // The expected text is looked up by the same key that the bridge names, so a change of wording
  // does not break the test.
  player.WaitForText(UAppliaction::S().Item(DetectFaceIosCppBridge::kNoFinderWord));
  player.Screenshot("creation_no_face_finder");
  EXPECT_EQ(Gate()->WriteCustomData().SerializeAsString(), look);

  // From here on requests are recorded instead of answered, so the test can look at the request
  // first and then reply itself.
  const auto requests = FakeFinder::Install();
  player.Tap("UICreateCharacter/FaceDetectionBtn");
  player.Tap("UIPhotochose/BtnCamerachose");
  player.WaitUntilGone("UIPhotochose");
  ASSERT_EQ(requests->size(), 1u);
  EXPECT_EQ(requests->front().type, DetectFaceIosCppBridge::FaceDetectionCamera);
  EXPECT_EQ(requests->front().path, CharacterGate::PhotoPath().string());
  // A chin of 0.245 between the last two points of the middle line, 0.005 beyond its offset.
  FakeFinder::Answer(requests->front(), R"({"medianLine":[{"x":0,"y":0},{"x":0,"y":0.245}]})");
  StepSeconds(0.5f);
  // The excess of 0.005 times 3000 is 15, and with 75 added the chin should stand at 90. The
  // answer holds nothing for the forehead, which is therefore expected at the middle value.
  EXPECT_NEAR(Gate()->Player->GetFaceMorpher("lian_xiaba_aotu"), 0.005f * 3000 + 75, 0.1f);
  EXPECT_NEAR(Gate()->Player->GetFaceMorpher("lian_et_aotu"), FaceDectionCfg::MiddleMorpherValue, 0.01f);
  FakeFinder::Uninstall();
}

// Each window of creation, as the player sees it, on a phone-shaped screen and a wide one.
class CreationScreens : public CharacterCreation, public testing::WithParamInterface<Int2> {};

TEST_P(CreationScreens, FitTheScreen) {
  // Set before the login, so that the windows open at this size from the start.
  Screen::SetSize(GetParam());
  ArriveAsNewPlayer();
  StepSeconds(2);
  const std::string size = fmt::format("{}x{}", GetParam().x, GetParam().y);
  player.Screenshot("creation_race_" + size);
  // The only check on the layout itself; the other steps fail when a window or control cannot be
  // reached, and leave pictures to look at.
  EXPECT_FALSE(ShownBox(player.Find("UUISDKLanding/Text1")).Overlaps(ShownBox(player.Find("UUISDKLanding/closelogin"))))
      << "the offer to link an account runs into its close button";
  ToCreation();
  player.Screenshot("creation_presets_" + size);
  player.Tap("UICreateCharacter/Wuguan");
  StepSeconds(1);
  player.Screenshot("creation_face_" + size);
  player.Tap("UICreateCharacter/Waiguan");
  player.Tap("UICreateCharacter/Hair");
  StepSeconds(1);
  player.Screenshot("creation_hair_" + size);
  // Opens a window by its button, and takes its picture once it has come.
  const auto open = [&](std::string_view button, std::string_view shown, std::string_view shot) {
    player.Tap(button);
    player.WaitFor(shown);
    StepSeconds(1);
    player.Screenshot(fmt::format("creation_{}_{}", shot, size));
  };
  open("UICreateCharacter/Share", "UICreateCharacter_Sharephoto/save", "share");
  player.Tap("UICreateCharacter_Sharephoto/CloseBtn");
  open("UICreateCharacter/Import", "UIPhotochose/BtnCamerachose", "import");
  player.Tap("UIPhotochose/Button");
  player.WaitUntilGone("UIPhotochose");
  open("UICreateCharacter/Adjustment", "UIExquisiteCharacter/Save", "fine_face");
  player.Tap("UIExquisiteCharacter/Eye");
  player.Tap("UIExquisiteCharacter/MorpherToggle_0001");
  StepSeconds(1);
  player.Screenshot("creation_fine_eyes_" + size);
  // Saving leads straight back to the creation window, while Back may first ask about a changed
  // face.
  player.Tap("UIExquisiteCharacter/Save");
  player.WaitFor("UICreateCharacter/Next");
  // Needed for the next step, as the window does not let a nameless character through.
  player.TypeInto("UICreateCharacter/Name", "Maud");
  ToPartner();
  player.Tap("UIChosePartner/Female");
  StepSeconds(1);
  player.Screenshot("creation_partner_" + size);
}

INSTANTIATE_TEST_SUITE_P(Sizes, CreationScreens, testing::Values(Int2(1136, 640), Int2(2560, 1080)),
                         [](const testing::TestParamInfo<Int2>& info) {
                           // Names each case by its size, such as 1136x640. GoogleTest allows only
                           // letters, digits and underscores here, so the sizes are joined by a
                           // plain x.
                           return fmt::format("{}x{}", info.param.x, info.param.y);
                         });

}  // namespace
}  // namespace test
