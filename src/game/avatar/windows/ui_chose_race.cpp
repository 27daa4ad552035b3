/*
 * Shows the race choice over a living 3D background and passes the result to the creation gate.
 * The race picked is kept in the gate's CurRaceType; the panel animation, the slide of the human
 * picture and the glow are all driven from it or set alongside it. InitModel builds the card
 * figures and, if none stands yet, the background, which is shared by successive windows and goes
 * only through ReleaseBackground. Showing the window makes the background visible and fixes the
 * time of day, and hiding it puts the background away.
 */
#include "game/avatar/windows/ui_chose_race.h"

#include "engine/platform/screen.h"
#include "engine/render/lighting.h"
#include "engine/scene/scenes.h"
#include "engine/scene/templates/template.h"
#include "engine/scene/time.h"
#include "engine/tween/tween.h"
#include "game/avatar/creation/character_gate.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/chose_race_player_ani.h"
#include "game/avatar/windows/ui_create_character.h"
#include "game/config/rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/app/windows/uui_sdk_landing.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/env/time_of_day/tod_manager.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

constexpr float kFigureScale = 1.3f;
constexpr Vec3 kCardFigureAt{0, -84, -60};
constexpr Vec3 kCardFigureTurn{0, 180, 0};
constexpr float kCardFigureScale = 112;
constexpr float kShowRawImageDelay = 0.5f;
constexpr float kDaySubRefreshSeconds = 30;
constexpr std::string_view kHumanMaterialRange = "_B";

// The 3D background and the scene's light, made once for the creation gate and reused by every race window.
struct RaceBackground {
  Ref<Node> bg3D;
  Ref<Light> curLight;
  std::vector<Ref<Node>> playerSceneList;
};
RaceBackground& Background() { return Global<RaceBackground>(); }

// Each loop below gives as many times as triggers, and the two are handed on together; keep them
// the same length when editing.
struct PreviewLoop {
  std::vector<std::string> triggers;
  std::vector<float> times;
};

std::vector<PreviewLoop> PreviewLoops() {
  return {{{"Ani_Working_MakeFire", "Ani_Idle", "Ani_Cahan"}, {4, 3, 3}},
          {{"Ani_HuiShou", "Ani_Idle", "Ani_danshoufeiwen"}, {4, 3, 4}},
          {{"Ani_Working_Seeding", "Ani_Idle", "Ani_Working_Seeding"}, {2, 3, 2}},
          {{"Ani_DongZhangXiWang", "Ani_Idle", "Ani_naotou"}, {6, 3, 5}},
          {{"Ani_SitDown", "Ani_StandUP", "Ani_SitDown"}, {3, 4, 3}}};
}

}  // namespace

REGISTER_WINDOW(UIChoseRace);

void UIChoseRace::InitModel() {
  gate_ = UAppliaction::Get<CharacterGate>();
  const Int2 screen = Screen::Size();
  const float width = static_cast<float>(screen.x), height = static_cast<float>(std::max(1, screen.y));
  const float reference = static_cast<float>(Screen::kDefaultSize.x);
  // Both ranges are scaled in place, so this must run once per window object. At an aspect of
  // 1.775 the second term is zero, and a screen half the reference width gives 180 and -1000. A
  // screen twice as wide in aspect, 3.55, takes a further half of its width off the left range.
  LeftRange_ = (width / reference) * LeftRange_ - 0.5f * width * ((width / height) / 1.775f - 1);
  RightRange_ = (width / reference) * RightRange_;

  humanMat_ = humanRawImage_->GetMaterial();
  choseAnimator_ = panel_->Get<Animator>();
  OnClick(btnHumanUnChose_, [this] {
    // Pressing the race already chosen must not restart the animation. CurRaceType is then written
    // before ChangeRace, which reads it to decide which way to slide.
    if (!gate_ || gate_->CurRaceType == proto::RT_Human) return;
    PlayChoice("ChoseRaceHuman");
    gate_->CurRaceType = proto::RT_Human;
    ChangeRace();
  });
  OnClick(btnFairyUnChose_, [] { UUITipDrawer::S().ShowNotifyWord("UI_BUILDING_RACE_NOT_OPEN"); });
  // The landing window's prompt would stand over the creation window's lists: it goes when creation begins.
  OnClick(btnHumanChose_, [this] {
    ShowCharacterUI();
    if (UUIManager::S().GetUIWindow<UUISDKLanding>()) UUISDKLanding::CloseAllPartPanel();
  });
  OnClick(btnFairyChose_, [this] { ShowCharacterUI(); });

  for (const auto& [looks, holder] :
       {std::pair{HumanManID, humanManTransform_.get()}, {HumanWomanID, humanFemanTransform_.get()}}) {
    const Ref<Node> model = AvatarManager::S().GUIModelByLooksGroup(looks, holder, "UI");
    if (!model) continue;
    // Standing in its box, feet at the bottom, facing the player.
    model->SetLocalPosition(kCardFigureAt);
    model->SetLocalRotation(FromEuler(kCardFigureTurn));
    model->SetLocalScale(Vec3(kCardFigureScale));
    if (const Ref<AvatarUI> figure = model->Get<AvatarUI>()) figure->SetTrigger("Ani_ChoseRace");
    models_.push_back(model);
  }
  // A window rebuilt after another race was chosen slides over to that race. For the humans, or
  // without a gate, the picture and glow are put in place at once with no movement.
  if (gate_ && gate_->CurRaceType != proto::RT_Human) {
    PlayChoice("ChoseRaceFairy");
    ChangeRace();
  } else {
    PlayChoice("ChoseRaceHuman");
    if (humanMat_) humanMat_->SetFloat(kHumanMaterialRange, RightRange_);
    PlaceEffect(true, 0);
  }
  // The picture stays hidden until the delayed call in OnShow turns it on.
  ActiveSelfObject(humanRawImage_, false);
  InitBackground();
  if (!Background().curLight) {
    if (const Ref<Node> light = FindNode("Directional Light")) Background().curLight = light->Get<Light>();
  }
}

// The people of the valley: five figures, each looping its own little scene.
void UIChoseRace::InitBackground() {
  RaceBackground& background = Background();
  // A background left by an earlier race window is kept as it stands, with its figures; building
  // it again would double them.
  if (background.bg3D) return;
  background.bg3D = Instantiate(kBackground);
  if (!background.bg3D) return;
  const std::vector<PreviewLoop> loops = PreviewLoops();
  // Looks, loops and stands are matched by position, and the shorter list sets the limit: index 0
  // puts look 102 on "human1" with the loop that starts with Ani_Working_MakeFire. A missing stand
  // or figure leaves out just that one.
  for (size_t i = 0; i < lookGroupIDList_.size() && i < loops.size(); ++i) {
    const Ref<Node> stand = background.bg3D->Find(fmt::format("human{}", i + 1));
    if (!stand) continue;
    float height = 0;
    const Ref<Node> model = AvatarManager::S().GModelByLooksGroup(lookGroupIDList_[i], stand, height, "Avatar");
    const Ref<AvatarScene> figure = model ? model->Get<AvatarScene>() : nullptr;
    if (!figure) continue;
    model->SetLocalScale(Vec3(kFigureScale));
    background.playerSceneList.push_back(model);
    model->Add<ChoseRacePlayerAni>()->SetData(figure, loops[i].triggers, loops[i].times);
  }
}

void UIChoseRace::ReleaseBackground() {
  RaceBackground& background = Background();
  // The figures stand on nodes of the background, so they are taken down before it is destroyed.
  // Resetting the whole record afterwards lets the next window build a new background and look up
  // the light again.
  for (const Ref<Node>& model : background.playerSceneList) {
    if (const Ref<Avatar> figure = model ? model->Get<Avatar>() : nullptr) figure->DestroyAvatar();
  }
  if (background.bg3D) background.bg3D->Destroy();
  background = {};
}

void UIChoseRace::PlayChoice(std::string_view state) {
  if (!choseAnimator_ || !choseAnimator_->Play(state))
    Debuger::LogWaringFormat("The race window cannot play {0}", state);
}

void UIChoseRace::PlaceEffect(bool at_human, float seconds) {
  if (!effect_) return;
  // The glow stands under the card of the race on show.
  const float panel_width = panel_ ? panel_->Get<UiRect>()->Size().x : Screen::kDefaultSize.x;
  const float card_centre = 228;  // the cards stand 48 from the sides, 360 wide
  // The position counts from the panel's middle: on a panel 1920 wide the human card's centre is
  // 228 - 960 = -732 and the other one's is 732.
  const float x = at_human ? card_centre - panel_width / 2 : panel_width / 2 - card_centre;
  if (seconds <= 0) {
    effect_->Rect().SetAnchoredPosition({x, effect_->Rect().AnchoredPosition().y});
  } else {
    TweenAnchoredPosition(effect_->Rect(), Axis::kX, x, seconds);
  }
}

void UIChoseRace::ChangeRace() {
  // Anything but RT_Sprite counts as human here, and so does having no gate.
  const bool is_human = !gate_ || gate_->CurRaceType != proto::RT_Sprite;
  if (humanMat_) {
    // The tween's callbacks hold their own share of the material, so it stays alive for as long as
    // they do.
    const Shared<Material> material = humanMat_;
    TweenValue(
        *this, [material] { return material->GetFloat(kHumanMaterialRange); },
        [material](float value) { material->SetFloat(kHumanMaterialRange, value); },
        is_human ? RightRange_ : LeftRange_, moveDuration);
  }
  PlaceEffect(is_human, moveDuration);
  ActiveSelfObject(humanNameTag_, is_human);
}

void UIChoseRace::ShowCharacterUI() {
  // The gate handles the change of race before the creation window is shown, because that window
  // fills its lists from the gate's race and figure.
  if (gate_) gate_->ChangeRace();
  HideWindow();
  UUIManager::S().TryToCreateWindow<UICreateCharacter>()->ShowWindow();
}

void UIChoseRace::OnShow() {
  UUIAutoGenWindow::OnShow();
  DelayCall(kShowRawImageDelay, [this] { ActiveSelfObject(humanRawImage_, true); });
  time_ = 0;
  ActiveSelfObject(effect_, false);
  ActiveSelfObject(rightDown_, false);
  Set3DBGVisible(true);
  TODManager::S().InitTOD();
  TODManager::S().SetTODDaySub(proto::DST_DAYTIME);
}

void UIChoseRace::OnUpdate() {
  time_ += Time::Delta();
  // The daytime is set again on the first frame past 30 seconds, so the hour behind the window
  // does not drift while the player lingers.
  if (time_ <= kDaySubRefreshSeconds) return;
  TODManager::S().SetTODDaySub(proto::DST_DAYTIME);
  time_ = 0;
}

void UIChoseRace::OnHide() {
  UUIAutoGenWindow::OnHide();
  Set3DBGVisible(false);
  // The scene light is shared with what comes after this window, so it is left switched on
  // whatever was done to it in the meantime.
  SetLightEnable(true);
}

void UIChoseRace::Set3DBGVisible(bool visible) {
  if (const Ref<Node> background = Background().bg3D) background->SetActive(visible);
}

void UIChoseRace::SetLightEnable(bool enabled) {
  if (const Ref<Light> light = Background().curLight) light->SetEnabled(enabled);
}

void UIChoseRace::OnUpdateLanaguage() {
  SetWord(humanTF_, "UI_Race_Human");
  SetWord(jlTF_, "UI_Race_Sprite");
  SetWord(textHumanChose_, "UI_choserace_str1");
  SetWord(textFairyChose_, "UI_choserace_str1");
}

}  // namespace game
