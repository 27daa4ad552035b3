/*
 * Puts up to five buttons round a townsperson and turns a tap on a quest or dialog button into a
 * conversation, an accept request or the quest window. A caller uses SetNpcView, then
 * SetOnWatchData, then SetLayout, since the first clears the list that the second fills and the
 * third reads. While the window shows, each frame projects two bones to the screen and moves the
 * name and the icons there. Release ends the scene gate's hold on the townsperson, so the ways out
 * either call it or leave that to the dialog's end.
 */
#include "game/story/windows/dialog/uui_npc_icon.h"

#include "engine/render/camera/camera.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/scene_gate.h"
#include "game/config/rows.h"
#include "game/config/rules/system_open_manager.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/recruit_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/core/text/text_utility.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/net/call.h"
#include "game/story/story_manager.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/story/windows/ui_story.h"
#include "game/ui/uui_tip_drawer.h"

namespace game {
namespace {

constexpr int32_t kQuestFunction = 1;
constexpr std::string_view kNoButtonText = "-1";
constexpr std::string_view kIconFolder = "NpcIcon";
constexpr std::string_view kTalkTarget = "NpcDialog";
// The server's words for a quest that is not open yet.
constexpr std::string_view kQuestNotOpenText = "EC_EC44";
// The icons stand on an arc over the townsperson's head, from its left to its right.
constexpr float kArcRadius = 190;
// Degrees run anticlockwise from the right, so the larger angle comes first to fill the arc from
// the left: three icons stand at 165, 90 and 15.
constexpr float kArcFirstDegrees = 165, kArcLastDegrees = 15;
// FollowHead keeps icons this far inside the screen; with the top bar added, the gap above is 64 +
// 64 = 128.
constexpr Vec2 kIconMargin{56, 64};
constexpr float kTopBarHeight = 64;

// A kind that is not listed falls back to the plain quest icon, so a new finish type still shows
// something.
std::string_view IconOfQuest(const row::QuestBase& quest) {
  const std::string_view kind = quest.TypeFinish;
  if (kind == "QuestType_NpcDialog") return "talkinfoicon";
  if (kind == "QuestType_ItemHave" || kind == "QuestType_ItemGive") return "iteminfoicon";
  if (kind == "QuestType_BeginEquip") return "beginequipinfoicon";
  if (kind == "QuestType_MoveBuilding") return "movebuildinginfoicon";
  return "questinfoicon";
}

// Where the k-th of n icons stands in a layout that the template leaves out.
Vec2 ArcPosition(int k, int n) {
  // A single icon goes straight overhead, which also keeps n - 1 from being a zero divisor.
  const float degrees =
      n == 1 ? 90 : kArcFirstDegrees + (kArcLastDegrees - kArcFirstDegrees) * static_cast<float>(k) / (n - 1);
  const float radians = glm::radians(degrees);
  return Vec2(std::cos(radians), std::sin(radians)) * kArcRadius;
}

}  // namespace

REGISTER_WINDOW(UUINPCIcon);

// Finds Icon0 to Icon4 in the template. A slot whose node is absent keeps a null root, which
// SetLayout and FollowHead skip. Slots start hidden until SetLayout fills them.
void UUINPCIcon::InitModel() {
  ReadLayouts();
  for (int i = 0; i < kMaxIcons; ++i) {
    NpcIcon& slot = _icons.icons[i];
    const Ref<Node> node = icon_list_->GetNode().Find(fmt::format("Icon{}", i));
    if (!node) continue;
    slot.root = node->Get<UiRect>();
    slot.button = node->Get<Button>();
    const Ref<Node> icon = node->FindBelow("Image"), desc = node->FindBelow("Desc");
    slot.icon = icon ? icon->Get<Image>() : nullptr;
    slot.desc = desc ? desc->Get<Text>() : nullptr;
    if (slot.button) {
      // The handler looks its slot up by index at the tap, so it acts on whatever SetWatchData
      // stored last and needs no new connection for another townsperson.
      slot.button->clicked.Connect(*this, [this, i] { OnWatchIconClick(_icons.icons[i].data); });
    }
    node->SetActive(false);
  }
  OnClick(close_, [this] { Close(); });
}

// The layouts of the template's "Layouts", in order; one that it leaves out sets its icons on an arc.
void UUINPCIcon::ReadLayouts() {
  const Ref<Node> authored = Root()->FindBelow("Layouts");
  const std::vector<Ref<Node>> nodes = authored ? authored->Children() : std::vector<Ref<Node>>{};
  for (int k = 0; k < kMaxIcons; ++k) {
    const Ref<NpcIconLayout> layout = k < std::ssize(nodes) && nodes[k] ? nodes[k]->Get<NpcIconLayout>() : nullptr;
    if (layout) {
      _layouts[k].CopyFrom(*layout);
      continue;
    }
    // Layout k serves k + 1 icons, so it turns on slots 0 to k: for k = 2, three slots are active.
    // The inactive ones also get a position, but SetLayout never reads it.
    for (int i = 0; i < kMaxIcons; ++i) _layouts[k].Set(i, i <= k, ArcPosition(i, k + 1));
  }
}

void UUINPCIcon::SetNpcView(NPCView& npc) {
  npc_view_ = Ref(npc);
  // Offers from the previous townsperson go first, and the offset is reset before the row check,
  // so one without a row does not inherit the last one's height.
  _icons.watchDatas.clear();
  icon_offset_ = Vec2(0);
  if (!npc.npcBase) return;
  SetWord(level_, "UI_NameBar_Level", npc.npcBase->Level);
  SetWord(name_, npc.npcBase->Name);
  icon_offset_ = Vec2(0, npc.npcBase->UIoffset);
}

// Appends, so calls for several functions add up, and their order decides which offer takes which
// place.
void UUINPCIcon::SetOnWatchData(ENpcFunc function, const std::vector<int32_t>& ids) {
  for (const int32_t id : ids) _icons.watchDatas.push_back({function, id});
}

// With n things on offer, the n-th layout places them: the icons take its shown slots in turn.
void UUINPCIcon::SetLayout() {
  const int offered = static_cast<int>(_icons.watchDatas.size());
  std::vector<Vec2> places;
  // Guards the index offered - 1. With no offers, or more than five, places stays empty and the
  // loop below hides the slots.
  if (offered >= 1 && offered <= kMaxIcons) {
    const ManualIconLayout& layout = _layouts[offered - 1];
    for (int i = 0; i < kMaxIcons; ++i) {
      if (layout.Active(i)) places.push_back(layout.GetPosition(i));
    }
  }
  for (int i = 0; i < kMaxIcons; ++i) {
    NpcIcon& slot = _icons.icons[i];
    if (!slot.root) continue;
    // An authored layout may have fewer active slots than its number suggests; an offer without a
    // place is not shown.
    const bool is_used = i < offered && i < std::ssize(places);
    slot.root->GetNode().SetActive(is_used);
    if (!is_used) continue;
    // Kept without any edge correction, because FollowHead starts from it again each frame;
    // storing a corrected value would let the shifts pile up.
    slot.place = places[i] + icon_offset_;
    slot.root->SetAnchoredPosition(slot.place);
    SetWatchData(slot, _icons.watchDatas[i]);
  }
}

void UUINPCIcon::SetWatchData(NpcIcon& slot, const WatchData& data) {
  slot.data = data;
  std::string text;
  std::string_view icon;
  switch (data.eNpcFunc) {
    case ENpcFunc::Event:
      if (const auto event = FindRow<row::RiskerEvent>(data.id)) text = UAppliaction::S().Item(event->Name);
      icon = "eventinfoicon";
      break;
    case ENpcFunc::Dialog:
      if (const auto dialog = FindRow<row::DialogSequence>(data.id)) text = UAppliaction::S().Item(dialog->DialogName);
      icon = "dialoginfoicon";
      break;
    case ENpcFunc::Quest:
    // Shop ids are looked up in the quest table too, so both kinds share the label and icon rules.
    case ENpcFunc::Shop:
      if (const auto quest = FindRow<row::QuestBase>(data.id)) {
        // An empty label or "-1" means the button shows the quest's name instead.
        const bool has_label = !quest->BtnText.empty() && quest->BtnText != kNoButtonText;
        text = UAppliaction::S().Item(has_label ? quest->BtnText : quest->Name);
        icon = IconOfQuest(*quest);
      } else {
        Debuger::LogErrorFormat("Quest :{0} No found!!", data.id);
        icon = "questinfoicon";
      }
      break;
  }
  if (slot.desc) SetText(slot.desc, text);
  if (slot.icon) slot.icon->SetSprite(ResourcesManager::S().LoadIconWithFolder(icon, kIconFolder));
}

// Switches only the two texts. Their bar is switched by FollowHead each frame, which would
// override a change made there.
void UUINPCIcon::ShowNameBoard(bool show) {
  name_->GetNode().SetActive(show);
  level_->GetNode().SetActive(show);
}

void UUINPCIcon::OnShow() {
  UUIAutoGenWindow::OnShow();
  // Places everything at once, without waiting for the first update.
  FollowHead();
}

// The name over the head and the buttons round the body, as the camera comes round to the townsperson and while the
// player turns it; the buttons stay clear of the edges and of the bar at the top.
void UUINPCIcon::FollowHead() {
  const Ref<Camera> camera = CastleCameraControllor::MainCamera();
  if (!npc_view_ || !camera) return;
  const auto seen = [&](BoneType bone) {
    const Ref<Node> node = npc_view_->GetBone(bone);
    // A model without the bone uses its node's position, so the panel still has a point to follow.
    return camera->WorldToViewport(node ? node->Position() : npc_view_->GetNode().Position());
  };
  const Vec3 head = seen(BoneType::TOP), body = seen(BoneType::BODY);
  // A z of zero or less lies behind the camera, where the projected point would put the panel in a
  // false place.
  const bool is_seen = head.z > 0 && body.z > 0;
  name_bar_->GetNode().SetActive(is_seen);
  icon_list_->GetNode().SetActive(is_seen);
  if (!is_seen) return;
  const Vec2 screen = UUIManager::S().Size();
  name_bar_->SetAnchoredPosition(Vec2(head) * screen);
  icon_list_->SetAnchoredPosition(Vec2(body) * screen);
  for (const NpcIcon& slot : _icons.icons) {
    if (!slot.root || !slot.root->GetNode().IsActive()) continue;
    const Vec2 at = Vec2(body) * screen + slot.place;
    const Vec2 kept = glm::clamp(at, kIconMargin, screen - kIconMargin - Vec2(0, kTopBarHeight));
    // The clamp works in screen units while the icon is placed relative to the list, so only the
    // shift is added. With the body at x = 100 and a place of -183, the icon would be at -83; it
    // is kept at 56, so its place becomes -183 + 56 + 83 = -44.
    slot.root->SetAnchoredPosition(slot.place + kept - at);
  }
}

void UUINPCIcon::OnUpdate() {
  UUIAutoGenWindow::OnUpdate();
  // The panel closes itself once its townsperson is gone or switched off.
  if (!npc_view_ || !npc_view_->GetNode().IsActive()) return Close();
  FollowHead();
}

bool UUINPCIcon::CloseOpenTip() {
  if (IsVisable()) Close();
  return true;
}

void UUINPCIcon::OnWatchIconClick(const WatchData& data) {
  AudioMgr::S().PlaySound(SoundID::ENPCIcon_Click);
  switch (data.eNpcFunc) {
    case ENpcFunc::Quest:
      // Hides without Release, unlike Close: what follows decides when the camera and the
      // townsperson are let go.
      HideWindow();
      OnQuestIconClick(data.id);
      break;
    case ENpcFunc::Dialog:
      HideWindow();
      PlayDialog(data.id, {});
      break;
    case ENpcFunc::Event:
    case ENpcFunc::Shop:
      break;
  }
}

// Sorts the quest by its state: one that can be accepted leads to a dialog or straight to the
// request, and one under way whose target is not a talk opens the quest window on its entry.
void UUINPCIcon::OnQuestIconClick(int32_t quest_id) {
  StoryManager& story = StoryManager::S();
  if (story.IsQuestCanAccept(quest_id)) {
    // Letting go before the checks covers the refusal and the direct accept, which have no dialog
    // end to do it.
    Release();
    // The server would refuse it: the player is told so in its words, and nothing is asked.
    if (!IsOpenToTake(quest_id)) return UUITipDrawer::S().ShowNotifyWord(kQuestNotOpenText);
    const int32_t dialog_id = GetQuestDialogId(quest_id);
    // Without an opening dialog there is nothing to wait for; otherwise the request is sent only
    // when the dialog reports its end.
    if (dialog_id == -1) return AcceptQuest(quest_id);
    return PlayDialog(dialog_id, [quest_id] { AcceptQuest(quest_id); });
  }
  const auto quest = FindRow<row::QuestBase>(quest_id);
  if (story.IsAcceptQuestNoFinish(quest_id) && quest && quest->Target != kTalkTarget) {
    Release();
    // The quest book opens only with the quests' own feature, as it does from the main screen's story rows.
    if (!SystemOpenManager::S().IsSystemOpenByName("Quest", /*show_tips=*/true)) return;
    if (!UUIManager::S().IsWindowClass<UIStory>()) return;
    if (const Ref<UIStory> window = UUIManager::S().TryToCreateWindow<UIStory>()) {
      window->RefreshView(story.GetStoryDataByConfigId(quest_id));
      window->ShowAsNavigationWindow();
    }
    return;
  }
  if (!story.IsAcceptQuestNoFinish(quest_id)) Release();
}

// Reads the townsperson's current list at the tap rather than the offers stored for the icons. No
// townsperson or no list counts as not open.
bool UUINPCIcon::IsOpenToTake(int32_t quest_id) const {
  const std::optional<std::vector<int32_t>> open = npc_view_ ? npc_view_->OnWatchQuests() : std::nullopt;
  return open && std::ranges::find(*open, quest_id) != open->end();
}

// The dialog reports its sequence when it ends, and lets the camera and the townsperson go. In a build without the
// dialog window nothing is said, so nothing is agreed, and the townsperson is let go at once.
void UUINPCIcon::PlayDialog(int32_t dialog_id, std::function<void()> after) {
  const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindowByName("UUIDailog").As<UUIDailog>();
  if (!dialog) return Release();
  // Copied now, so the report at the end names the townsperson of this dialog even if the panel
  // has been given another.
  const int32_t npc_id = npc_view_ && npc_view_->npcBase ? npc_view_->npcBase->ID : 0;
  const auto on_end = [panel = Ref(this), npc_id, after = std::move(after)](Ptr<const row::DialogSequence> sequence,
                                                                            int32_t, const std::any&) {
    // The order is release, then the follow-up such as the accept request, then the report of the
    // sequence.
    if (panel) panel->Release();
    if (after) after();
    if (sequence) C2SDialogSeq(npc_id, sequence->ID);
  };
  dialog->ShowDailogById(dialog_id, on_end, {}, -1);
  dialog->ShowAsConfirm(/*auto_close=*/false);
}

// Param holds pairs of dialog id and quest id. With {501, 7, 502, 9}, quest 9 matches at i = 3 and
// gives 502. A last value without a partner is never read, and -1 means no dialog.
int32_t UUINPCIcon::GetQuestDialogId(int32_t quest_id) const {
  if (!npc_view_ || !npc_view_->npcBase) return -1;
  for (const int32_t function_id : npc_view_->npcBase->Function) {
    const auto function = FindRow<row::NPCFunction>(function_id);
    if (!function || function->FunctionType != kQuestFunction) continue;
    const auto& params = function->Param;
    for (size_t i = 1; i < params.size(); i += 2) {
      if (params[i] == quest_id) return params[i - 1];
    }
  }
  return -1;
}

void UUINPCIcon::C2SDialogSeq(int32_t npc_id, int32_t seq_id) { StoryManager::RequestNpcDialog(seq_id, npc_id); }

// Static, with the id captured by value, so the reply needs nothing from the panel, which is
// hidden by then. The notice appears only when the server agrees.
void UUINPCIcon::AcceptQuest(int32_t quest_id) {
  proto::C2S_AcceptQuest request;
  request.set_config_id(quest_id);
  Call(request, [quest_id](const proto::S2C_AcceptQuest& reply) {
    if (!IsOk(reply.code())) return;
    const auto quest = FindRow<row::QuestBase>(quest_id);
    const std::string name = quest ? UAppliaction::S().Item(quest->Name) : "";
    UUITipDrawer::S().ShowNotify(TextUtility::Format(UAppliaction::S().Item("UI_Quest_Take"), name));
  });
}

// May run twice for one quest, before its dialog and again at the end. Without a scene gate it
// does nothing.
void UUINPCIcon::Release() {
  const auto gate = UAppliaction::Get<SceneGate>();
  if (!gate) return;
  gate->UnTraceNpc();
  gate->UnRotateNPC(npc_view_);
}

void UUINPCIcon::Close() {
  Release();
  HideWindow();
}

}  // namespace game
