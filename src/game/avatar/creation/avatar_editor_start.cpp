/*
 * Draws the controls of the look editor and passes each choice to the `AvatarGate`. `OnStart`
 * connects `Draw` to the panel and asks the application for the avatar gate; `Draw` waits until
 * that gate has a camera and a figure. The lists are rebuilt from the gate and the config tables
 * at every draw, so only scroll positions, the turn, the head focus and the chosen sex are kept
 * here between draws.
 */
#include "game/avatar/creation/avatar_editor_start.h"

#include "engine/panels/panel.h"
#include "engine/platform/screen.h"
#include "engine/render/camera/screen_effect.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/avatar/creation/avatar_gate.h"
#include "game/avatar/figure/avatar_scene.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/avatar_rows.h"
#include "game/config/tables/rows/item_rows.h"
#include "game/core/app/u_appliaction.h"

namespace game {
namespace {

constexpr PanelRect kFocusToggle{50, 50, 120, 40};
constexpr PanelRect kTurnBar{250, 50, 400, 50};
constexpr float kThumb = 5, kLeftmost = -180, kRightmost = 180;
constexpr Vec2 kRowButton{150, 40};
// The 40 is the height of `kRowButton`; change both together, or the rows lose their pitch.
constexpr float kRowGap = AvatarEditorStart::kRowPitch - 40;
// The margin is the top plus 20 pixels left free below: on a screen 1080 high a list is 910 high
// and ends at 1060.
constexpr float kListWidth = 180, kListTop = 150, kListMargin = 170;
constexpr int kGridColumns = 4;

// A list of buttons 50 pixels apart, in a view that scrolls.
template <class Each>
void List(Panel& panel, PanelRect place, Vec2& scroll, int count, Each&& each) {
  panel.Area(place, [&] {
    panel.ScrollView(scroll, [&] {
      for (int i = 0; i < count; ++i) {
        each(i);
        panel.Space(kRowGap);
      }
    });
  });
}

}  // namespace

REGISTER_COMPONENT(AvatarEditorStart);

void AvatarEditorStart::OnStart() {
  // Comes before the switch to the avatar gate, so that this node outlasts a change of scene.
  GetNode().KeepAcrossScenes();
  Panel::Showing().Connect(*this, [this](Panel& panel) { Draw(panel); });
  UAppliaction::S().GoToAvatar();
}

void AvatarEditorStart::Draw(Panel& panel) {
  if (!gate_) {
    gate_ = UAppliaction::Get<AvatarGate>();
    // Forgets a gate that has no camera yet, so that the next draw runs this whole set-up again.
    if (!gate_ || !gate_->CameraTran()) return (void)(gate_ = nullptr);
    if (const Ref<PostProcessing> effects = gate_->CameraTran()->GetInTree<PostProcessing>()) {
      effects->SetEnabled(false);
    }
    // Taken before the head focus first moves the camera, as this is the place to which switching
    // the focus off returns.
    CharacterCameraInitPos = gate_->CameraTran()->Position();
  }
  AvatarGate& gate = *gate_;
  if (!gate.Figure()) return;

  panel.Toggle(kFocusToggle, "FocusOnHead", focusOnHead);
  gate.CameraTran()->SetPosition(focusOnHead ? CharacterCameraHeadPos : CharacterCameraInitPos);

  rotation = panel.HorizontalScrollbar(kTurnBar, rotation, kThumb, kLeftmost, kRightmost);
  // The bar's -180 to 180 becomes -360 to 0, so its middle turns the figure by -180.
  gate.RotationAvatar(rotation - 180);

  DrawHair(panel, gate);
  const float width = static_cast<float>(Screen::Size().x);
  const int chosen = panel.SelectionGrid({width - 400, 50, 200, 66}, selGridInt, selStrings, kGridColumns);
  // The gate hears of the sex only when it changes. The hair list above was already drawn with the
  // old one and follows at the next draw.
  if (chosen != selGridInt) {
    selGridInt = chosen;
    // The index is used as the enum value, so `selStrings` must keep the order of `SexType`.
    gate.SetCurSexType(static_cast<proto::SexType>(chosen));
  }
  DrawTriggers(panel, gate);
  DrawEquipment(panel, gate);
}

void AvatarEditorStart::DrawHair(Panel& panel, AvatarGate& gate) {
  const auto hairs = FindRows<row::Avatar>([&](const row::Avatar& look) {
    return look.Type == proto::A_HAIR && look.Race == gate.CurRaceType() && look.Sex == gate.CurSexType();
  });
  const float height = static_cast<float>(Screen::Size().y) - kListMargin;
  List(panel, {20, kListTop, kListWidth, height}, hairScroll_, static_cast<int>(hairs.size()), [&](int i) {
    const Ptr<const row::Avatar>& hair = hairs[static_cast<size_t>(i)];
    // Not every hair has a name of its own.
    const std::string label = hair->Name != 0 ? UAppliaction::S().Item(hair->Name) : fmt::format("Hair {}", hair->ID);
    if (panel.RepeatButton(label, kRowButton)) gate.SetAvatar(hair);
  });
}

void AvatarEditorStart::DrawTriggers(Panel& panel, AvatarGate& gate) {
  const auto parameters = gate.GetAniTransition();
  const Int2 screen = Screen::Size();
  // On a screen 1280 wide this list spans 880 to 1060 and the equipment list 1080 to 1260, which
  // leaves 20 pixels between them.
  const PanelRect place{static_cast<float>(screen.x) - 400, kListTop, kListWidth,
                        static_cast<float>(screen.y) - kListMargin};
  List(panel, place, aniScroll_, static_cast<int>(parameters.size()), [&](int i) {
    const std::string& name = parameters[static_cast<size_t>(i)].name;
    if (panel.RepeatButton(name, kRowButton)) gate.SetAvatarTrigger(name);
  });
}

void AvatarEditorStart::DrawEquipment(Panel& panel, AvatarGate& gate) {
  const auto equipment = AllRows<row::Equip>();
  const Int2 screen = Screen::Size();
  const PanelRect place{static_cast<float>(screen.x) - 200, kListTop, kListWidth,
                        static_cast<float>(screen.y) - kListMargin};
  List(panel, place, equipScroll_, static_cast<int>(equipment.size()), [&](int i) {
    const Ptr<const row::Equip>& equip = equipment[static_cast<size_t>(i)];
    // The ID stands directly before the name, so rows that share a name can still be told apart.
    if (panel.RepeatButton(fmt::format("{}{}", equip->ID, UAppliaction::S().Item(equip->Name)), kRowButton)) {
      gate.SetEquip(equip);
    }
  });
}

}  // namespace game
