/*
 * Drives a townsperson's figure: the signs over its head, the lists of what it offers, and the
 * walk of a pet after its master. Init builds one watcher for each supported function in the NPC's
 * row. OnUpdate ticks the watchers, and a watcher whose mark changes calls back into
 * OnMarkChanged, which picks one mark out of all functions and has ShowMark switch the sign nodes.
 * The lists are worked out from quest rows and records when asked for, while the marks are kept
 * between frames.
 */
#include "game/castle/views/characters/npc_view.h"

#include <algorithm>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/templates/template.h"
#include "game/castle/camera/castle_camera_controllor.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/combat_rows.h"
#include "game/config/tables/rows/story_rows.h"
#include "game/core/log/debuger.h"
#include "game/core/res/resources_manager.h"
#include "game/data/player_data_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/sim/castle_perception.h"
#include "game/story/quest_observers.h"
#include "game/story/story_data.h"
#include "game/story/story_manager.h"

namespace game {
namespace {

// The path handed to ChangeAiTree, together with a null tree, while the player talks to the NPC.
constexpr std::string_view kEmptyTree = "EMPTY";
constexpr std::string_view kMarkLayerName = "NpcMark";
// Above the head, which is the top of the figure.
constexpr float kSignLift = 0.37f;
// Distances at which a pet jumps to its master, walks after it, and stops.
constexpr float kPetJump = 25, kPetFollow = 2.5f, kPetNear = 1;
// Reach of the search for a mesh point round the master; far wider than the other pet distances,
// since a pet off the mesh cannot walk back by itself.
constexpr float kMeshSearch = 1000;

// Takes its list by value, so the parameters in the config row keep their zeros.
std::vector<int32_t> WithoutZeros(std::vector<int32_t> values) {
  std::erase(values, 0);
  return values;
}

// Quest functions list pairs whose second member is the quest.
std::vector<int32_t> QuestIdsOf(const std::vector<int32_t>& param) {
  // Zeros go first, and the pairs are counted in what is left: {1, 101, 2, 102, 0, 0} becomes {1,
  // 101, 2, 102} and yields {101, 102}. A last value without a partner is dropped.
  const std::vector<int32_t> values = WithoutZeros(param);
  std::vector<int32_t> quests;
  for (size_t i = 1; i < values.size(); i += 2) quests.push_back(values[i]);
  return quests;
}

// Null means either an unknown quest or one without a record. Callers that must tell these apart
// check IsQualified first, which rejects an unknown quest.
Shared<StoryData> RecordOf(int32_t quest_id) {
  const auto config = FindRow<row::QuestBase>(quest_id);
  return config ? StoryManager::S().GetStoryData(*config) : nullptr;
}

bool HasSucceeded(int32_t quest_id) {
  const auto record = RecordOf(quest_id);
  return record && record->Info().status() == proto::QST_SUCCESS;
}

struct SignLook {
  std::string_view resource;
  // Empty when the template's own colours are to stay; CreateSign tints only when a value is
  // given.
  std::optional<uint32_t> colour;
};

SignLook LookOf(EMarkState mark) {
  switch (mark) {
    case EMarkState::QuestionSuccess:
      return {"Effects/SceneEffect_npc_complete", std::nullopt};
    case EMarkState::QuestionFail:
      return {"Effects/SceneEffect_npc_complete_gray", std::nullopt};
    case EMarkState::Bang:
      return {"Effects/SceneEffect_npc_enable", 0xF89700};
    default:
      return {"Models/NPCIcon/UI_wenhao", 0x5CC6FC};
  }
}

}  // namespace

// Quests.

NPCQuestWatcher::NPCQuestWatcher(const Object& owner, std::vector<int32_t> quest_ids) : questIds(std::move(quest_ids)) {
  // Capturing this is sound because the watcher owns the observers that hold the callback, so they
  // go when it goes.
  const auto update = [this](int32_t) { UpdateMark(); };
  for (const int32_t id : questIds) {
    const auto config = FindRow<row::QuestBase>(id);
    if (!config) continue;
    std::unique_ptr<QuestCondObserver> condition;
    // Here -1 means no requirement. At most one condition is observed for a quest, and the level
    // only when there is no earlier quest to wait for.
    if (config->PreQuest != -1) {
      condition = std::make_unique<QuestCondObserver>(EQuestCond::PreQuest, id, config->PreQuest);
    } else if (config->LevelRequire != -1) {
      condition = std::make_unique<QuestCondObserver>(EQuestCond::Level, id, config->LevelRequire);
    }
    if (condition) {
      condition->onQuestCndChanged.Connect(owner, update);
      questCondObservers.push_back(std::move(condition));
    }
    // The status is observed for every quest that has a row, with or without a condition, because
    // taking or finishing it changes the mark.
    auto status = std::make_unique<QuestStatusObserver>(id);
    status->onQuestStatusChanged.Connect(owner, update);
    questStatusObservers.push_back(std::move(status));
  }
}

// Defined here because the header only forward-declares the observers, and unique_ptr needs the
// complete types to delete them.
NPCQuestWatcher::~NPCQuestWatcher() = default;

bool NPCQuestWatcher::Tick() {
  bool changed = false;
  // The |= form calls Tick on each observer even after one has reported a change; a
  // short-circuiting || would leave the later ones unticked.
  for (const auto& observer : questCondObservers) changed |= observer->Tick();
  for (const auto& observer : questStatusObservers) changed |= observer->Tick();
  // Quests that nothing waits for are shown from the first frame.
  if (std::exchange(first_tick_, false)) UpdateMark();
  return changed;
}

bool NPCQuestWatcher::IsQualified(int32_t quest_id) const {
  const auto config = FindRow<row::QuestBase>(quest_id);
  if (!config) {
    Debuger::LogErrorFormat("No found Quest:{0}", quest_id);
    return false;
  }
  // An earlier quest without a row counts as done, which covers the -1 of quests that have none. A
  // LevelRequire of -1 likewise passes at any level from 0 up.
  const bool pre_quest_done = !FindRow<row::QuestBase>(config->PreQuest) || HasSucceeded(config->PreQuest);
  return pre_quest_done && PlayerDataManager::S().RoleLevel() >= config->LevelRequire;
}

std::vector<int32_t> NPCQuestWatcher::OnWatchQuests() const {
  std::vector<int32_t> quests;
  for (const int32_t id : questIds) {
    if (IsQualified(id) && !HasSucceeded(id)) quests.push_back(id);
  }
  return quests;
}

std::vector<int32_t> NPCQuestWatcher::OnWatchNotTakeQuests() const {
  std::vector<int32_t> quests;
  for (const int32_t id : questIds) {
    if (!IsQualified(id)) continue;
    const auto record = RecordOf(id);
    // A record may exist before the quest is taken, so the status QST_None counts like no record
    // at all.
    if (!record || record->Info().status() == proto::QST_None) quests.push_back(id);
  }
  return quests;
}

std::vector<int32_t> NPCQuestWatcher::OnWatchNoSuccessQuests() const {
  std::vector<int32_t> quests;
  for (const int32_t id : questIds) {
    if (!HasSucceeded(id)) quests.push_back(id);
  }
  return quests;
}

// Handing in beats taking, which beats waiting.
void NPCQuestWatcher::UpdateMark() {
  // The outcome does not depend on the order of questIds. An unfinished quest, then one without a
  // record, then one ready to hand in step the mark through QuestionFail, Bang and
  // QuestionSuccess; in reverse order the first step already holds to the end.
  EMarkState mark = EMarkState::Null;
  for (const int32_t id : questIds) {
    if (!IsQualified(id)) continue;
    const auto record = RecordOf(id);
    if (!record) {
      if (mark != EMarkState::QuestionSuccess) mark = EMarkState::Bang;
    } else if (record->Info().status() == proto::QST_Doing) {
      if (record->CheckFinishState()) {
        mark = EMarkState::QuestionSuccess;
      } else if (mark != EMarkState::QuestionSuccess && mark != EMarkState::Bang) {
        mark = EMarkState::QuestionFail;
      }
    }
  }
  // Without this test each observer's report would run through OnMarkChanged and ShowMark, even
  // when the sign stays the same.
  if (mark == npcMark.eNpcMark) return;
  npcMark.eNpcMark = mark;
  InvokeNpcMarkChanged();
}

bool NPCListWatcher::Tick() {
  // The flag starts true only for a list that is not empty, and the exchange clears it, so Dots is
  // announced once at most.
  if (!std::exchange(changed_, false)) return false;
  npcMark.eNpcMark = EMarkState::Dots;
  InvokeNpcMarkChanged();
  return true;
}

// The view.

void NPCView::Init(int32_t npc_id) {
  npcBase = FindRow<row::NpcBase>(npc_id);
  if (!npcBase) return;
  for (const int32_t function_id : npcBase->Function) {
    if (const auto function = FindRow<row::NPCFunction>(function_id)) AddWatcher(*function);
  }
}

void NPCView::AddWatcher(const row::NPCFunction& function) {
  const auto type = static_cast<ENpcFunc>(function.FunctionType);
  // One watcher for each function type: the first one stays, and a later row of the same type is
  // logged and skipped.
  if (watchers.contains(type)) return Debuger::LogErrorFormat("duplicated npc func type {0}", function.FunctionType);
  std::unique_ptr<NPCWatcher> watcher;
  switch (type) {
    case ENpcFunc::Quest:
      watcher = std::make_unique<NPCQuestWatcher>(*this, QuestIdsOf(function.Param));
      break;
    case ENpcFunc::Event:
      watcher = std::make_unique<NPCEventWatcher>(WithoutZeros(function.Param));
      break;
    case ENpcFunc::Dialog:
      watcher = std::make_unique<NPCDialogWatcher>(WithoutZeros(function.Param));
      break;
    // Other types, Shop among them, get no watcher and so add neither a mark nor a count.
    default:
      return;
  }
  // Has to be set before the first Tick, since the list watchers report once only and would report
  // to the empty default.
  watcher->OnNpcMarkChanged = [view = Ref(this)](ENpcFunc changed, NpcMark mark) {
    if (view) view->OnMarkChanged(changed, mark);
  };
  watchers.emplace(type, std::move(watcher));
}

template <class Watcher>
const Watcher* NPCView::Find(ENpcFunc function) const {
  const auto found = watchers.find(function);
  // The cast lets Event and Dialog be asked for through their common base NPCListWatcher. Null
  // covers both a missing watcher and one of another class.
  return found == watchers.end() ? nullptr : dynamic_cast<const Watcher*>(found->second.get());
}

int32_t NPCView::EventNum() const {
  int32_t sum = 0;
  // Quests count only while qualified and not succeeded, whereas events and dialogs count in full:
  // two open quests and three dialogs give 5.
  for (const auto& [function, watcher] : watchers) sum += watcher->Num();
  return sum;
}

std::optional<std::vector<int32_t>> NPCView::OnWatchQuests() const {
  if (const auto* quests = Find<NPCQuestWatcher>(ENpcFunc::Quest)) return quests->OnWatchQuests();
  return std::nullopt;
}

std::optional<std::vector<int32_t>> NPCView::OnWatchNotTakeQuests() const {
  if (const auto* quests = Find<NPCQuestWatcher>(ENpcFunc::Quest)) return quests->OnWatchNotTakeQuests();
  return std::nullopt;
}

std::optional<std::vector<int32_t>> NPCView::OnWatchNoSuccessQuests() const {
  if (const auto* quests = Find<NPCQuestWatcher>(ENpcFunc::Quest)) return quests->OnWatchNoSuccessQuests();
  return std::nullopt;
}

std::optional<std::vector<int32_t>> NPCView::OnWatchEvents() const {
  if (const auto* events = Find<NPCListWatcher>(ENpcFunc::Event)) return events->Ids();
  return std::nullopt;
}

std::optional<std::vector<int32_t>> NPCView::OnWatchDialogs() const {
  if (const auto* dialogs = Find<NPCListWatcher>(ENpcFunc::Dialog)) return dialogs->Ids();
  return std::nullopt;
}

void NPCView::OnMarkChanged(ENpcFunc function, NpcMark mark) {
  // The last mark of each function is remembered, because a report tells of one function while the
  // choice below needs them all. When the quest mark falls back to Null, a stored Dots of the
  // events takes its place.
  markStates[function] = mark.eNpcMark;
  eMarkState = EMarkState::Null;
  for (const ENpcFunc first : {ENpcFunc::Quest, ENpcFunc::Event, ENpcFunc::Dialog}) {
    const auto found = markStates.find(first);
    if (found != markStates.end() && found->second != EMarkState::Null) {
      eMarkState = found->second;
      break;
    }
  }
  ShowMark(eMarkState);
}

bool NPCView::IsQuestMark(EMarkState mark) {
  return mark == EMarkState::QuestionSuccess || mark == EMarkState::QuestionFail || mark == EMarkState::Bang;
}

// Returns the slot itself, not a copy, so that ShowMark can store a newly created sign in it.
// Marks outside the three quest ones share goWenHao.
Ref<Node>& NPCView::Sign(EMarkState mark) {
  switch (mark) {
    case EMarkState::QuestionSuccess:
      return goQuestionMarkComplete;
    case EMarkState::QuestionFail:
      return goQuestionMarkGray;
    case EMarkState::Bang:
      return goTanHao;
    default:
      return goWenHao;
  }
}

void NPCView::ShowMark(EMarkState mark) {
  for (const EMarkState each :
       {EMarkState::Dots, EMarkState::QuestionSuccess, EMarkState::QuestionFail, EMarkState::Bang}) {
    Ref<Node>& sign = Sign(each);
    // Signs are created on first use and then only switched on and off. A slot whose template
    // failed to load stays empty and is tried again at the next call.
    if (!sign) sign = CreateSign(each);
    // Dots is no quest mark, so its sign is created but kept hidden, though eMarkState still holds
    // Dots and HasEvents answers true. Null matches none of the four and hides them all.
    if (sign) sign->SetActive(IsQuestMark(each) && each == mark);
  }
}

Ref<Node> NPCView::CreateSign(EMarkState mark) {
  const SignLook look = LookOf(mark);
  const auto source = ResourcesManager::S().Load<Template>(look.resource);
  if (!source) return nullptr;
  const Ref<Node> sign = source->Instantiate(GetBone(BoneType::BODY));
  sign->SetActive(false);
  if (const std::optional<int> layer = LayerNamed(kMarkLayerName)) sign->SetLayerOfTree(*layer);
  sign->SetLocalTransform(Vec3(0), Quat(1, 0, 0, 0), Vec3(1));
  // The sign hangs on the body bone, so half the figure's height brings it to the head: a Height
  // of 1.8 lifts it by 0.9 + 0.37 = 1.27. The lift is made in world space, along kUp, so a tilted
  // bone does not push it sideways.
  sign->SetPosition(sign->Position() + kUp * (Height * 0.5f + kSignLift));
  if (look.colour) {
    for (const Ref<Renderer>& renderer : sign->GetAllInTree<Renderer>()) renderer->tint = Color::Hex(*look.colour);
  }
  const float yaw = ToEuler(TargetLookQuaternion()).y;
  if (yaw != 0) sign->SetRotation(AngleAxis(yaw, kUp));
  return sign;
}

void NPCView::OnTap() {
  AudioMgr::S().PlaySound(SoundID::EClick);
  // The null tree and the forced change stop the NPC's own behaviour at once; OnUnTap hands back
  // DefaultTree in the same forced way.
  if (const auto character = Char()) character->Per()->ChangeAiTree(*character, nullptr, kEmptyTree, /*force=*/true);
}

void NPCView::OnUnTap() {
  // An NPC whose row names no AITree has no tree to return to.
  if (!npcBase || npcBase->AITree.empty()) return;
  if (const auto character = Char())
    character->Per()->ChangeAiTree(*character, character->DefaultTree, character->DefaultTreePath, /*force=*/true);
}

void NPCView::OnUpdate() {
  CharacterView::OnUpdate();
  // Ticked before the signs are turned, so a sign that is switched on in this frame faces the
  // camera at once.
  for (const auto& [function, watcher] : watchers) watcher->Tick();
  FaceSignsToCamera();
  if (isPet) FollowMaster();
}

void NPCView::FaceSignsToCamera() {
  const Ref<CastleCameraControllor> camera = CastleCameraControllor::CurrentControllor();
  for (const Ref<Node>& sign : {goWenHao, goTanHao, goQuestionMarkComplete, goQuestionMarkGray}) {
    // The half turn makes the sign look back at the camera: at a camera yaw of 30 it stands at
    // 210. Only the yaw is used, so signs stay upright.
    if (sign && sign->IsActive() && camera) sign->SetRotation(AngleAxis(camera->TargetRotaionY + 180, kUp));
  }
}

// Off the mesh, the pet is put back on it near its master; a master that is gone is not read.
bool NPCView::StepOntoMesh() {
  const Ref<NavAgent> agent = Agent();
  // False means that the pet can walk, or has no agent to check. True means it was found off the
  // mesh, whether or not a point near the master turned up.
  if (!agent || agent->IsOnMesh()) return false;
  if (!master) return true;
  if (const std::optional<Vec3> point = Navigation::NearestPoint(master->GetPosition(), kMeshSearch)) {
    GetNode().SetPosition(*point);
    GetNode().SetActive(false);
    GetNode().SetActive(true);
  }
  return true;
}

void NPCView::FollowMaster() {
  // After being put back on the mesh the pet waits for the next frame to follow. Without a master
  // it goes on, to reach the exit below.
  if (StepOntoMesh() && master) return;
  const auto master_element = master ? master->Char() : nullptr;
  if (master) {
    const float distance = glm::distance(GetPosition(), master->GetPosition());
    // At 30 the pet is warped, at 10 it walks, and at 0.5 it stops. Between 1 and 2.5 nothing is
    // ordered, so a walk already begun goes on until the pet is near, and it does not start and
    // stop at a single limit.
    if (distance > kPetJump) {
      WarpPos(master->GetPosition(), false);
    } else if (distance > kPetFollow) {
      MoveToTarget(master->GetPosition());
    } else if (distance < kPetNear && Agent() && Agent()->IsOnMesh()) {
      StopMove();
    }
    // Only a master known to be dead ends the pet; one whose simulation element is missing is
    // taken as still there.
    if (!master_element || !master_element->Dead()) return;
  }
  // Reached when the master is gone or dead.
  OnExitState();
}

}  // namespace game
