// Hugs between walkers: one player asks, the other has ten seconds to agree, and then both screens walk the asker
// over and play the hug. Robots hug each other on their own.
#include "game/castle/gates/castle_gate_simulater.h"
#include "game/castle/views/castle_perception_view.h"
#include "game/castle/views/characters/castle_risker_view.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/conversions.h"
#include "game/core/log/debuger.h"
#include "game/data/models/risker_info_data.h"
#include "game/data/player_data_manager.h"
#include "game/net/call.h"
#include "game/sim/castle_perception.h"
#include "game/sim/elements/character.h"
#include "game/social/roam/cruise_mgr.h"
#include "game/social/roam/joystick.h"
#include "game/ui/uui_tip_drawer.h"
#include "game/ui/windows/uui_message_box.h"

namespace game {
namespace {

constexpr int kAnswerSeconds = 10;
constexpr float kStepSeconds = 0.05f, kSettleSeconds = 1, kHugSeconds = 3;
// How near the asker walks to the one it hugs, how near counts as there on the asker's screen and on the other's.
constexpr float kHugRing = 0.5f, kAskerThere = 0.6f, kAskerSeenThere = 1;
constexpr float kRobotHugDistance = 0.45f, kRobotSettleSeconds = 0.5f;
constexpr std::string_view kNoTree = "null";

bool Alive(const Ref<CastleRiskerView>& view) { return bool(view); }

float Apart(const CastleRiskerView& a, const CastleRiskerView& b) {
  return glm::distance(a.GetPosition(), b.GetPosition());
}

Vec3 Towards(const CastleRiskerView& from, const CastleRiskerView& to) {
  const Vec3 line = to.GetPosition() - from.GetPosition();
  return glm::length(line) > 0 ? glm::normalize(line) : kForward;
}

// Both turn to each other and hug; the stick rests for the length of the hug, and then comes back by itself.
void PlayHug(CastleRiskerView& left, CastleRiskerView& right, Vec3 forward) {
  left.SetLookAt(LookRotation(forward));
  right.SetLookAt(LookRotation(-forward));
  for (CastleRiskerView* one : {&left, &right}) {
    one->PlayTrigger(CruiseMgr::hugTrigger, sim::LayerType::Body);
    one->PlayTrigger(CruiseMgr::hugTrigger, sim::LayerType::Face);
  }
  if (const Ref<Joystick> stick = CruiseMgr::S().CruiseJoystick()) stick->DisableInTime(kHugSeconds);
}

bool HasTarget(const std::vector<int64_t>& targets, int64_t id) { return std::ranges::count(targets, id) > 0; }

}  // namespace

void CruiseMgr::RequestVisitorAction(int64_t playeId, int64_t ationId, proto::ActionType actionType,
                                     proto::ActionCommandType actionCommandType, std::function<void()> successBack) {
  hug_targets_.push_back(ationId);
  proto::C2S_ClientAction request;
  request.set_from_player_id(playeId);
  request.set_action_player_id(ationId);
  request.set_action_type(actionType);
  request.set_action_command_type(actionCommandType);
  Call(request, [successBack = std::move(successBack)](const proto::S2C_ClientAction& reply) {
    if (IsOk(reply.code()) && successBack) successBack();
  });
}

void CruiseMgr::SynicVisitorAction(const proto::Notify_Action& action) {
  const int64_t me = PlayerDataManager::S().PlayerID();
  const int64_t asker = action.player_id(), asked = action.action_player_id();
  switch (action.action_command_type()) {
    case proto::ACT_REQUEST:
      if (asked == me && visitors_.contains(asker) && GetCruiseByID(asker)) AskToHug(asker, asked);
      return;
    case proto::ACT_AGREE: {
      Debuger::Log(fmt::format("<color=#ff0000ff> {} {} {}</color>", proto::ActionCommandType_Name(proto::ACT_AGREE),
                               asker, asked));
      const bool is_party = asker == me || asked == me;
      // An agreement that this client never asked for, nor gave, would walk the player about.
      if (is_party && !HasTarget(hug_targets_, asked)) return;
      RemoveHugTarget(asked);
      const Ref<CastleRiskerView> left = GetCruiseByID(asker), right = GetCruiseByID(asked);
      if (!left || !right) return;
      if (is_party && cruise_joystick_) cruise_joystick_->SetEnabled(false);
      StartCoroutine(*this, MoveAndHug(left, right, asker == me));
      return;
    }
    case proto::ACT_REJECT:
      if (const Ref<CastleRiskerView> view = GetCruiseByID(asked); asker == me && view) {
        UUITipDrawer::S().ShowNotify(UAppliaction::S().FormatWord("visit_hug_self_reject", view->Name));
      }
      RemoveHugTarget(asked);
      return;
    default:
      return;
  }
}

void CruiseMgr::AskToHug(int64_t asker_id, int64_t asked_id) {
  hug_targets_.push_back(asker_id);
  UAppliaction& app = UAppliaction::S();
  UUIMessageBox::ShowDownTimeBox(
      app.FormatWord("visit_hug_infoui_desc", GetCruiseByID(asker_id)->Name), app.Item("visit_action_AGREE"),
      kAnswerSeconds, [asker_id, asked_id] { CruiseMgr::S().AnswerHug(asker_id, asked_id, /*agree=*/true); },
      "visit_action_REJECT", [asker_id, asked_id] { CruiseMgr::S().AnswerHug(asker_id, asked_id, /*agree=*/false); });
}

// An answer to an asker who has meanwhile gone is not sent.
void CruiseMgr::AnswerHug(int64_t asker_id, int64_t asked_id, bool agree) {
  const bool was_asked = HasTarget(hug_targets_, asker_id);
  RemoveHugTarget(asker_id);
  const Ref<CastleRiskerView> asker = GetCruiseByID(asker_id);
  if (!was_asked || !asker) return;
  if (!agree) return RequestVisitorAction(asker_id, asked_id, proto::AT_HUG, proto::ACT_REJECT, nullptr);
  if (!character_ || Apart(*asker, *character_) >= HugDistance) {
    return UUITipDrawer::S().ShowNotifyWord("visit_hug_self_outrange");
  }
  RequestVisitorAction(asker_id, asked_id, proto::AT_HUG, proto::ACT_AGREE, [] {});
}

// `move_left` on the asker's screen: it walks its own walker over. The other screen sees it come through its moves.
// Every way out that does not end in the hug gives the stick back.
Coroutine CruiseMgr::MoveAndHug(Ref<CastleRiskerView> left, Ref<CastleRiskerView> right, bool move_left) {
  if (!left || !right) co_return EnableJoystick();
  if (move_left) {
    const Vec3 line = Towards(*left, *right);
    const Vec3 beside = CharacterView::RandomInCircle(right->GetPosition(), kHugRing, -line);
    left->MoveToTarget(beside == Vec3(0) ? right->GetPosition() : beside);
    left->ChangeCruiseState(CruiseViewState::eInputMove);
    while (Alive(left) && Alive(right) && Apart(*left, *right) > kAskerThere) co_await Seconds(kStepSeconds);
    if (!left || !right) co_return EnableJoystick();
    left->ChangeCruiseState(CruiseViewState::eNone);
    left->StopMove();
  } else {
    while (Alive(left) && Alive(right) && Apart(*left, *right) > kAskerSeenThere) co_await Seconds(kStepSeconds);
  }
  co_await Seconds(kSettleSeconds);
  if (!left || !right) co_return EnableJoystick();
  PlayHug(*left, *right, Towards(*left, *right));
}

Coroutine CruiseMgr::WaitMoveEnd(Ref<CastleRiskerView> left, Ref<CastleRiskerView> right, Vec3 forward, float time,
                                 std::function<void()> on_hug_end) {
  co_await Seconds(time + kRobotSettleSeconds);
  if (left && right) {
    left->StopMove();
    right->StopMove();
    PlayHug(*left, *right, forward);
    co_await Seconds(kHugSeconds);
  }
  if (on_hug_end) on_hug_end();  // also when one has gone, so that the other gets its tree back
}

void CruiseMgr::HugRorot() { StartCoroutine(*this, HugToRobot()); }

// The first robot and the first later one of the other sex meet halfway and hug; then both stroll on.
Coroutine CruiseMgr::HugToRobot() {
  co_await Seconds(1);
  if (is_hugging_) co_return;
  Ref<CastleRiskerView> left, right;
  for (const auto& [id, view] : visitors_) {
    if (!view || !view->isRobot || !view->Info) continue;
    if (!left) {
      left = view;
    } else if (view->Info->Info().risker_sex() != left->Info->Info().risker_sex()) {
      right = view;
      break;
    }
  }
  const Ref<CastleGateSimulater> simulation = CastleGateSimulater::Current();
  if (!left || !right || !simulation) co_return;
  is_hugging_ = true;
  const Shared<ai::TreeNode> tree = CastlePerceptionView::S().LoadTreeByName("ROBOT_AI.xml");
  const auto give_trees = [tree](const std::vector<Ref<CastleRiskerView>>& robots, bool back) {
    const Ref<CastleGateSimulater> now = CastleGateSimulater::Current();
    for (const Ref<CastleRiskerView>& robot : robots) {
      const Shared<sim::Character> element = robot ? robot->Char() : nullptr;
      if (element && now) now->Per().ChangeAiTree(*element, back ? tree : nullptr, back ? kRobotTree : kNoTree);
    }
  };
  const std::vector<Ref<CastleRiskerView>> pair{left, right};
  give_trees(pair, /*back=*/false);
  const Vec3 line = right->GetPosition() - left->GetPosition();
  if (glm::length(line) / 2 > kRobotHugDistance) {
    for (;;) {
      const Shared<sim::Character> walker = left ? left->Char() : nullptr;
      if (!walker || !right || !walker->MoveToTarget(ToUVector3(right->GetPosition()), false)) {
        give_trees(pair, /*back=*/true);
        is_hugging_ = false;
        co_return;
      }
      if (Apart(*left, *right) <= kRobotHugDistance) break;
      co_await NextFrame();
    }
    if (const Shared<sim::Character> walker = left->Char()) walker->StopMove();
  }
  const Vec3 forward = glm::length(line) > 0 ? glm::normalize(line) : kForward;
  StartCoroutine(*this, WaitMoveEnd(left, right, forward, 0, [give_trees, pair] {
    give_trees(pair, /*back=*/true);
    CruiseMgr::S().is_hugging_ = false;
  }));
}

}  // namespace game
