// A tapped townsperson, in the castle or on a map: the camera frames it, it faces the camera, and it speaks its one
// dialog or shows the panel of all it offers. Letting go turns both back.
#include "game/castle/camera/camera_facing.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/gates/scene_gate.h"
#include "game/castle/views/characters/npc_tracer.h"
#include "game/castle/views/characters/npc_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/config/tables/rows/system_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/audio/sound_id.h"
#include "game/story/story_manager.h"
#include "game/story/windows/dialog/uui_dailog.h"
#include "game/story/windows/dialog/uui_npc_icon.h"
#include "game/ui/uui_manager.h"

namespace game {
namespace {

// A DefaultTalk with this value counts as no line at all, just like an empty one.
constexpr std::string_view kNoDefaultTalk = "-1";
constexpr float kDefaultTalkSeconds = 2;

}  // namespace

// Checked before SayWords, so that neither an empty text nor the marker itself ever appears as
// speech.
bool SpeaksDefaultTalk(std::string_view talk) { return !talk.empty() && talk != kNoDefaultTalk; }

// With nothing but one dialog the townsperson speaks it at once; otherwise the panel over it lists all it offers.
void SceneGate::OnTapNpc(NPCView& npc, std::function<void(int32_t)> on_quest_icon_click) {
  // A pet leaves here before the sound and the camera move, so tapping one has no effect at all.
  if (npc.isPet) return;
  AudioMgr::S().PlaySound(SoundID::EClick);
  MoveCameraToCharacterView(npc);
  // A missing list becomes an empty one, so the choice below needs to test only for emptiness.
  const std::vector<int32_t> quests = npc.OnWatchNoSuccessQuests().value_or(std::vector<int32_t>{});
  const std::vector<int32_t> events = npc.OnWatchEvents().value_or(std::vector<int32_t>{});
  std::vector<int32_t> dialogs = npc.OnWatchDialogs().value_or(std::vector<int32_t>{});
  // A dialog that this build has no window for is not offered.
  if (!dialogs.empty() && !UUIManager::S().IsWindowClass<UUIDailog>()) dialogs.clear();
  // One dialog and nothing else is spoken directly; one dialog plus one quest already gives the
  // panel. A townsperson with nothing to offer also gets the panel, with three empty lists.
  if (events.empty() && quests.empty() && dialogs.size() == 1) {
    PlayOnlyDialog(npc, dialogs.front());
  } else if (const Ref<UUINPCIcon> panel = UUIManager::S().TryToCreateWindow<UUINPCIcon>()) {
    panel->SetNpcView(npc);
    panel->SetOnWatchData(ENpcFunc::Quest, quests);
    panel->SetOnWatchData(ENpcFunc::Event, events);
    panel->SetOnWatchData(ENpcFunc::Dialog, dialogs);
    panel->SetLayout();
    panel->ShowAsConfirm(/*auto_close=*/false);
    // The callback is handed over only here. When the single dialog plays, or no panel can be
    // created, it is dropped unused.
    panel->onQuestIconClick = std::move(on_quest_icon_click);
    // Events take the place of the default line: the mark goes and nothing is said. UnRotateNPC
    // brings the mark back.
    if (npc.HasEvents()) {
      npc.HideMark();
    } else if (npc.npcBase && SpeaksDefaultTalk(npc.npcBase->DefaultTalk)) {
      npc.SayWords(npc.npcBase->DefaultTalk, kDefaultTalkSeconds);
    }
  }
  // The animation, OnTap and the turn follow in every case, even if no window came up.
  if (npc.npcBase) npc.PlayTrigger(npc.npcBase->Animation, sim::LayerType::Body);
  npc.OnTap();
  TurnTowardCamera(npc);
}

// In a build without the dialog window the townsperson says nothing.
void SceneGate::PlayOnlyDialog(NPCView& npc, int32_t dialog_id) {
  const Ref<UUIDailog> dialog = UUIManager::S().TryToCreateWindowByName("UUIDailog").As<UUIDailog>();
  if (!dialog) return;
  // Without a config row the request at the end of the dialog carries 0 as the townsperson.
  const int32_t npc_id = npc.npcBase ? npc.npcBase->ID : 0;
  // This runs when the dialog ends, long after the tap, so it holds a Ref and tests it instead of
  // keeping the plain reference.
  const auto on_end = [npc = Ref(npc), npc_id](Ptr<const row::DialogSequence> sequence, int32_t, const std::any&) {
    if (!sequence) return;
    // UnTraceNpc calls OnUnTap only on the character that the tracer follows. This direct call
    // also reaches a townsperson whose row names no camera view, since no trace was started for
    // that one.
    if (npc) npc->OnUnTap();
    if (const auto gate = UAppliaction::Get<SceneGate>()) {
      gate->UnTraceNpc();
      gate->UnRotateNPC(npc);
    }
    StoryManager::RequestNpcDialog(sequence->ID, npc_id);
  };
  dialog->ShowDailogById(dialog_id, on_end, {}, -1);
  dialog->ShowAsConfirm(/*auto_close=*/false);
}

// The yaw of the townsperson's own camera row comes first, as it is the one the camera was sent
// to; without a row the camera's target yaw serves. Adding 180 makes the two look at each other: a
// camera yaw of 30 gives 210. With neither a row nor a camera nothing turns.
void SceneGate::TurnTowardCamera(NPCView& npc) {
  const Ptr<const row::CameraConfig> view =
      npc.npcBase ? FindRow<row::CameraConfig>(npc.npcBase->CameraConfig) : nullptr;
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  if (!view && !camera) return;
  const float yaw = view ? view->RotationY : camera->TargetRotaionY;
  npc.GetNode().GetOrAdd<RotateTowardCamera>()->SetTargetRotation(yaw + 180);
}

// Does nothing without a camera, a config row or a camera row. The tracer sits on the camera's
// node and is reused, so a second tap gives the same tracer a new character instead of adding
// another one.
void SceneGate::MoveCameraToCharacterView(NPCView& npc) {
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  if (!camera || !npc.npcBase) return;
  const Ptr<const row::CameraConfig> view = FindRow<row::CameraConfig>(npc.npcBase->CameraConfig);
  if (!view) return;
  camera->GetNode().GetOrAdd<NPCTracer>()->SetCharacter(Ref(npc), view->Distance, view->RotationX, view->RotationY,
                                                        view->Damping, view->DampDelay, ToVector3(view->Offset, " "));
}

void SceneGate::UnTraceNpc() {
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  if (!camera) return;
  const Ref<NPCTracer> tracer = camera->GetNode().Get<NPCTracer>();
  if (!tracer) return;
  // The tracer can follow any CharacterView, but only an NPCView is told that it was let go.
  if (const Ref<CharacterView> npc = tracer->character) {
    if (const auto townsperson = npc.As<NPCView>()) townsperson->OnUnTap();
  }
  tracer->UnTrace();
  camera->SetTarget(nullptr);
}

// The mark returns even if the townsperson was never turned and has no turning component.
void SceneGate::UnRotateNPC(Ref<NPCView> npc) {
  if (!npc) return;
  npc->ShowMark();
  const Ref<RotateTowardCamera> turn = npc->GetNode().Get<RotateTowardCamera>();
  if (!turn) return;
  // The component goes only in the callback, since it is needed until the turn back is over. It is
  // tested there because it may be gone by then.
  turn->UnRotate([turn] {
    if (turn) turn->Destroy();
  });
}

}  // namespace game
