/*
 * Plays a conversation in bubbles that float over the scene, each sized to its words and paired
 * with a portrait painted by a camera of its own. ShowDailogById stores the sequence, OnShow
 * starts it, and a tap on the bubble or the line's show time calls ShowNextDialog until the lines
 * run out and Completed reports to the opener. Each line passes through ShowLine, which first
 * clears the one before, then fits and places the bubble, starts the typing and draws the speaker.
 * index_ stands one past the shown line, and drawn_side_ and m_Crt belong to the portrait now
 * drawn.
 */
#include "game/story/windows/dialog/uui_floatdialog.h"

#include "engine/canvas/graphics/image.h"
#include "engine/scene/time.h"
#include "game/avatar/figure/avatar_manager.h"
#include "game/avatar/figure/avatar_ui.h"
#include "game/avatar/figure/character_render_texture.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/story/windows/dialog/dialog_place.h"
#include "game/story/windows/dialog/float_dialog_com.h"
#include "game/ui/text/text_mesh_effects.h"
#include "game/ui/text/text_utils.h"

namespace game {

REGISTER_WINDOW(UUIFloatdialog);

namespace {

constexpr std::string_view kTemplatePlace = "-1";
constexpr int32_t kSkippable = 1;
// The margins of the words inside their bubble.
constexpr float kWordsMargin = 48;
constexpr Vec3 kPortraitScale{180};
// The portrait's picture: the camera stands this far in front of the speaker, and draws this many pixels.
constexpr Vec3 kPortraitForward{0, 0, 1};
constexpr float kPortraitDistance = 6;
constexpr int kPortraitWidth = 320, kPortraitHeight = 400;
// The whole figure fits the picture, standing on its lower edge.
constexpr float kPortraitModelScale = 0.55f;
constexpr Vec3 kPortraitStand{0, 0.08f, 0};
// The bubble kind whose least width is the standard one.
constexpr int32_t kStandardBubble = 1;

// A line's row as "name=value" pairs, for the debug log.
std::string RowText(const row::DialogContent& line) {
  std::string text;
  ForEachField(line, [&text]<class Field>(std::string_view name, const Field& value) {
    // Only numbers and text are written; fields of other types, such as lists, are left out. Two
    // fields may read "ID=5 Site=1".
    if constexpr (std::is_arithmetic_v<Field> || std::is_convertible_v<Field, std::string_view>)
      text += fmt::format("{}{}={}", text.empty() ? "" : " ", name, value);
  });
  return text;
}

}  // namespace

void UUIFloatdialog::InitModel() {
  IgnoreLayer = true;
  for (Side* side : {&left_, &right_}) {
    OnClick(side->bubble, [this] {
      AudioMgr::S().PlaySound(SoundID::EClick);
      ShowNextDialog();
    });
  }
  OnClick(auto_complete_, [this] { OnAutoComplete(); });
  // Must run before the first FitBubble, which resizes the very bubble that is measured here.
  MeasureTemplate();
  Root()->GetOrAdd<FloatDialogCom>();
}

// The standard bubble's least width is the room of the template's words; the other kind's is the measuring text's.
void UUIFloatdialog::MeasureTemplate() {
  template_size_ = left_.bubble->GetNode().Get<UiRect>()->SizeDelta();
  const UiRect& words = *left_.words->GetNode().Get<UiRect>();
  // A width of 0 falls back on the bubble less its margin: a bubble 400 wide gives 400 - 48 = 352.
  // The height works the same way.
  m_DefWidthS = words.Width() > 0 ? words.Width() : template_size_.x - kWordsMargin;
  m_DefHeightS = words.Height() > 0 ? words.Height() : template_size_.y - kWordsMargin;
  m_MinDefWidthS = m_DefWidthS;
  const float measuring = hide_text_->GetNode().Get<UiRect>()->Width();
  // Capped at the standard width, so a line wider than m_DefWidthS also exceeds this least width,
  // and FitBubble never shrinks the bubble.
  m_MinDefWidthH = measuring > 0 ? std::min(measuring, m_DefWidthS) : m_DefWidthS;
}

void UUIFloatdialog::ShowDailogById(int32_t dlgID, Ref<Node> objTran, CompleteCallBack completeCallBack) {
  m_ObjTran = objTran;
  // Kept apart from the reference, because a node that has since been destroyed would otherwise
  // look the same as none given.
  has_obj_tran_ = bool(objTran);
  const Ptr<const row::DialogSequence> sequence = FindRow<row::DialogSequence>(dlgID);
  if (!sequence) {
    Debuger::LogErrorFormat("No found id {0} in DialogSequence", dlgID);
    return;
  }
  group_ = sequence;
  index_ = 0;
  CanBeSkiped = sequence->Showtype == kSkippable;
  Dialogs.clear();
  for (const int32_t id : sequence->Dialog) {
    if (id > 0) Dialogs.push_back(id);
  }
  OnCompleted = std::move(completeCallBack);
  curContent_ = nullptr;
}

void UUIFloatdialog::OnShow() {
  UUIAutoGenWindow::OnShow();
  GetRootCanvas()->SetSortingOrder(kSortingOrder);
  ClearLine();
  if (group_) {
    ShowNextDialog();
  } else {
    HideWindow();
  }
}

void UUIFloatdialog::OnHide() {
  UUIAutoGenWindow::OnHide();
  ClearLine();
}

void UUIFloatdialog::OnUpdate() {
  if (has_obj_tran_ && (!m_ObjTran || !m_ObjTran->IsActive())) {
    // Cleared first, so the loss of the node is acted on once.
    has_obj_tran_ = false;
    HideWindow();
    return;
  }
  // The time runs from the start of the line, not from the end of its typing: with a ShowTime of
  // 3, a line shown at 10 gives way at 13. A ShowTime below 1 leaves the line waiting for a tap.
  if (curContent_ && curContent_->ShowTime >= 1 &&
      engine::Time::Real() - m_OldShowTime >= static_cast<double>(curContent_->ShowTime)) {
    ShowNextDialog();
  }
}

// Moves on even while the words are still typing; showing them whole is left to OnAutoComplete.
void UUIFloatdialog::ShowNextDialog() {
  if (!group_) return;
  if (index_ >= std::ssize(Dialogs)) return Completed(-1);
  const int32_t id = Dialogs[index_];
  curContent_ = FindRow<row::DialogContent>(id);
  if (!curContent_) {
    Debuger::LogErrorFormat("dialog id {0} no found", id);
    return Completed(-1);
  }
  if (UAppliaction::IsDebug()) Debuger::LogFormat("Dialog:{0}", RowText(*curContent_));
  if (const Ref<FloatDialogCom> layout = Root()->Get<FloatDialogCom>()) {
    // A Site other than Left counts as Right, and a SiteType other than Top as Bottom, so the
    // layout gets a valid pair for any row.
    const auto site = curContent_->Site == static_cast<int32_t>(FDSite::Left) ? FDSite::Left : FDSite::Right;
    const auto kind =
        curContent_->SiteType == static_cast<int32_t>(FDSiteType::Top) ? FDSiteType::Top : FDSiteType::Bottom;
    layout->SetSiteAndType(site, kind);
  }
  ShowLine(*curContent_, curContent_->Site, UAppliaction::S().Item(curContent_->Dialog));
  ++index_;
}

void UUIFloatdialog::ShowCurDialog(FDSite site, FDSiteType type, std::string_view word) {
  if (!group_ || Dialogs.empty()) return;
  index_ = std::max(index_ - 1, 0);
  curContent_ = FindRow<row::DialogContent>(Dialogs[index_]);
  if (!curContent_) return;
  const std::string words = word.empty() ? UAppliaction::S().Item(curContent_->Dialog) : std::string(word);
  ShowLine(*curContent_, static_cast<int32_t>(site), words);
  (void)type;  // one kind of bubble serves both
  ++index_;
}

void UUIFloatdialog::Completed(int32_t index) {
  const Ptr<const row::DialogSequence> sequence = group_;
  // The callback is taken out and the state cleared before it runs, so it may open another dialog
  // in this window. Clearing curContent_ also stops the timer in OnUpdate.
  CompleteCallBack callback = std::exchange(OnCompleted, nullptr);
  group_ = nullptr;
  curContent_ = nullptr;
  HideWindow();
  if (callback) callback(sequence, index);
}

void UUIFloatdialog::ShowLine(const row::DialogContent& line, int32_t site, std::string_view words) {
  // Comes first because it switches off both sides and the auto-complete button, which the steps
  // below turn on again for this line.
  ClearLine();
  line.IsModal != 0 ? SetModal() : CancelModal();
  if (line.ShowTime >= 1) m_OldShowTime = engine::Time::Real();
  Side& side = SideOf(site);
  side.root->GetNode().SetActive(true);
  FitBubble(side, words, line.SiteType);
  // With the marker or an empty text, neither bubble nor portrait is moved. DialogBoxPos below is
  // read on its own and moves the whole dialog.
  if (line.ContextPos != kTemplatePlace && !line.ContextPos.empty()) {
    if (const auto bubble = ParseDialogPlace(line.ContextPos))
      side.bubble->GetNode().Get<UiRect>()->SetAnchoredPosition(*bubble);
    if (const auto portrait = ParseDialogPlace(line.NpcPos))
      side.portrait->SetLocalPosition({portrait->x, portrait->y, 0});
  }
  if (const auto place = ParseDialogPlace(line.DialogBoxPos)) dialog_root_->SetAnchoredPosition(*place);
  side.arrow->GetNode().SetActive(line.Arrow != 0);
  auto_complete_->GetNode().SetActive(true);
  typing_ = TextTypeWriterPro::TryShowTypeWriterPro(side.words->GetNode(), words, kSecondsPerLetter);
  StartCoroutine(*this, HideAutoCompleteWhenTyped(Ref(this), typing_));
  try {
    ShowSpeaker(side, line);
  } catch (const std::exception& fault) {
    Debuger::LogWaringFormat("The speaker of line {0} has no portrait: {1}", line.ID, fault.what());
  }
}

void UUIFloatdialog::ClearLine() {
  auto_complete_->GetNode().SetActive(false);
  ReleasePortrait();
  for (Side* side : {&left_, &right_}) {
    side->root->GetNode().SetActive(false);
    side->words->SetText("");
  }
}

// A short line keeps the template's bubble; a longer one widens it by its excess over its kind's least width, as far
// as the widest bubble, where its words wrap and the bubble grows down as far as they need.
void UUIFloatdialog::FitBubble(Side& side, std::string_view words, int32_t site_type) {
  std::string plain;
  // Colour marks are taken out first, since they would be measured as if they were visible
  // letters.
  TextUtils::FilterColorInfo(words, plain);
  hide_text_->SetText(plain);
  const float preferred = hide_text_->PreferredWidth();
  // Starts from the template rather than the bubble's present size, so one long line does not
  // widen those after it.
  Vec2 size = template_size_;
  if (preferred > m_DefWidthS) {
    const float least = site_type == kStandardBubble ? m_MinDefWidthS : m_MinDefWidthH;
    // With a template 400 wide, a least width of 352 and words of 452, the bubble becomes 400 +
    // 100 = 500, unless kWidestBubble is less.
    size.x = std::min(template_size_.x + (preferred - least), kWidestBubble);
  }
  // The template's margins are kept: a bubble of 500 leaves 500 - (400 - 352) = 452 for the words.
  // Their wrapped height at that width decides how far the bubble grows.
  const float room = size.x - (template_size_.x - m_DefWidthS);
  const float height = hide_text_->Measure(plain, room).y;
  if (height > m_DefHeightS) size.y += height - m_DefHeightS;
  side.bubble->GetNode().Get<UiRect>()->SetSizeDelta(size);
}

// A townsperson's portrait is kept for the next line and goes back below its side; an adventurer's goes with its
// picture.
void UUIFloatdialog::ReleasePortrait() {
  if (curAvatar_) {
    curAvatar_->SetActive(false);
    const bool kept = std::ranges::any_of(avatars_, [&](const auto& entry) { return entry.second == curAvatar_; });
    // Only models in avatars_ go back to their side, for reuse by a later line; this needs
    // drawn_side_, which is cleared further down.
    if (kept && drawn_side_) curAvatar_->SetParent(drawn_side_->portrait, Keep::kLocal);
    if (!kept) curAvatar_->Destroy();
  }
  curAvatar_ = nullptr;
  curAnimator_ = nullptr;
  if (drawn_side_) {
    // The picture lets go of its texture before m_Crt is released, so it does not draw one that is
    // gone.
    drawn_side_->picture->SetTexture(nullptr);
    drawn_side_->picture->GetNode().SetActive(false);
  }
  drawn_side_ = nullptr;
  if (m_Crt) m_Crt->Release();
  m_Crt = nullptr;
}

// The speaker stands on a stage of its own, whose camera paints the side's picture.
void UUIFloatdialog::DrawPortrait(Side& side, Node& model) {
  m_Crt = CharacterRenderTexture::Create(model, kPortraitForward, kPortraitDistance, kPortraitWidth, kPortraitHeight);
  // Replaces the position, rotation and scale the model was built with, kPortraitScale included.
  model.SetLocalTransform(kPortraitStand, Quat(), Vec3(kPortraitModelScale));
  drawn_side_ = &side;
  side.picture->SetTexture(m_Crt ? m_Crt->texture : nullptr);
  // Without a render texture the picture stays hidden and the words stand alone.
  side.picture->GetNode().SetActive(bool(m_Crt));
}

void UUIFloatdialog::ShowSpeaker(Side& side, const row::DialogContent& line) {
  if (line.Speaker > 0) {
    const Ptr<const row::NpcBase> npc = FindRow<row::NpcBase>(line.Speaker);
    if (!npc) return;
    // Models are kept by looks group, so speakers who share one share the model. A failed build
    // leaves null here and is tried again next time.
    Ref<Node>& model = avatars_[npc->LooksGroupID];
    if (!model) model = AvatarManager::S().GUIModelByLooksGroup(npc->LooksGroupID, side.portrait, "UI");
    if (!model) return;
    model->SetActive(true);
    // Recorded before the drawing, so ReleasePortrait can still put the model away if a later step
    // throws.
    curAvatar_ = model;
    curAnimator_ = model->Get<AvatarCharacter>();
    DrawPortrait(side, *model);
    if (curAnimator_) curAnimator_->SetTrigger(line.Animation);
    return;
  }
  // Zero or a negative Speaker names an adventurer. If none is found, the line keeps its words and
  // shows no portrait.
  const Shared<RiskerInfoData> risker = PlayerDataManager::S().GetRiskerInfoByDialogSpeaker(line.Speaker);
  if (!risker) return;
  const Ref<AvatarUI> avatar =
      AvatarManager::S().GAvatarUI(risker, side.portrait, Vec3(0), FromEuler({0, 180, 0}), kPortraitScale, "UI");
  if (!avatar) return;
  curAvatar_ = &avatar->GetNode();
  curAnimator_ = avatar;
  DrawPortrait(side, *curAvatar_);
  curAnimator_->SetTrigger(line.Animation);
}

// A tap while the words type shows them whole.
void UUIFloatdialog::OnAutoComplete() {
  if (typing_ && typing_->EffectStatus()) typing_->StopWord();
  auto_complete_->GetNode().SetActive(false);
}

Coroutine UUIFloatdialog::HideAutoCompleteWhenTyped(Ref<UUIFloatdialog> window, Ref<TextTypeWriterPro> typing) {
  while (typing && typing->EffectStatus()) co_await NextFrame();
  // The button is shared by all lines, so a wait that outlasts its line must not hide it while a
  // newer effect is typing.
  if (window && window->typing_ == typing) window->auto_complete_->GetNode().SetActive(false);
}

}  // namespace game
