/*
 * Runs the fight test scene from the server list to the orders that fighters follow. OnStart loads
 * the tables and starts the list download, which fills the hosts and rows that the player picks
 * from. The connect button then begins a chain of requests, each sent from the callback of the
 * step before: login, a new role if the account has none, then the fight, whose records become
 * cloned fighters. dict_char_ maps adventurer ids to those fighters, and moveto, move_to_target
 * and attack look them up there before handing orders to the shared StateMachine.
 */
#include "game/devtools/pvp_test/test_pvp.h"

#include "engine/assets/assets.h"
#include "engine/canvas/controls/input_field.h"
#include "engine/canvas/controls/selectable.h"
#include "engine/canvas/text/text.h"
#include "engine/platform/app.h"
#include "engine/platform/device.h"
#include "engine/platform/http.h"
#include "engine/scene/component_type.h"
#include "engine/scene/node.h"
#include "game/config/excel_to_json_config_manager.h"
#include "game/config/rows.h"
#include "game/config/rules/formual_manager.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/framework/app_config.h"
#include "game/core/app/login/server_list.h"
#include "game/core/log/debuger.h"
#include "game/core/random/randomer.h"
#include "game/core/time/timer_manager.h"
#include "game/data/player_data_manager.h"
#include "game/devtools/pvp_test/char_controller.h"
#include "game/devtools/pvp_test/net_work.h"
#include "game/devtools/pvp_test/player.h"
#include "game/devtools/pvp_test/state_machine.h"
#include "game/net/rpc_handler.h"
#include "game/net/wire/message_handle_types.h"

namespace game::test_pvp {
namespace {

// A random number up to this is added to the list's address as its query, so that a cache is
// unlikely to answer with an old copy.
constexpr int kCacheBusterLimit = 100'000;
constexpr float kListRetrySeconds = 1;
// The record's positions are in hundredths of a unit.
constexpr float kHundredths = 100;
constexpr Color kSelectedRow = colors::kRed, kOtherRow = colors::kBlack;

struct Running {
  Ref<TestPvP> instance;
};

constexpr std::array<int32_t, 4> kEquipmentIds{1101201, 1202212, 1302212, 1502212};
constexpr std::array<int32_t, 4> kAvatarIds{60, 601, 400, 130};

struct FaceValue {
  std::string_view key;
  int64_t value;
};
// The size must match the entries: with fewer than 48, the rest would become items with an empty
// key and the value 0.
constexpr std::array<FaceValue, 48> kFace{{
    {"lian_et_aotu", 75},   {"lian_qg_aotu", 75},    {"lian_pgji_aotu", 75},  {"lian_lianjia_aotu", 78},
    {"lian_xiae_aotu", 75}, {"lian_xiaba_aotu", 57}, {"lian_xiaba_qiao", 50}, {"yan_zt_dx", 75},
    {"yan_zt_zy", 75},      {"yan_zt_sx", 75},       {"yan_tk_dx", 60},       {"yan_you_yj_sx", 75},
    {"yan_you_yj_zy", 75},  {"yan_zuo_yj_sx", 75},   {"yan_zuo_yj_zy", 68},   {"yan_shang_yp_sx", 90},
    {"yan_xia_yp_sx", 90},  {"yan_zt_aotu", 75},     {"mei_zt_cd", 84},       {"mei_zt_zy", 75},
    {"mei_zt_sx", 75},      {"mei_zt_xz", 70},       {"mei_shao_kz", 78},     {"mei_shao_sx", 60},
    {"mei_mp_kz", 76},      {"mei_mp_sx", 75},       {"mei_mf_kz", 77},       {"mei_mf_sx", 77},
    {"mei_wei_kz", 67},     {"mei_wei_sx", 65},      {"bizi_zt_sx", 50},      {"bizi_sg_aotu", 75},
    {"bizi_bl_aotu", 64},   {"bizi_bj_sx", 100},     {"bizi_bj_aotu", 100},   {"bizi_by_kz", 75},
    {"zui_zt_aotu", 75},    {"zui_zt_sx", 91},       {"zui_zt_cd", 75},       {"zui_x_zc_bh", 75},
    {"zui_s_zc_bh", 75},    {"zui_zj_sx", 75},       {"er_zt_dx", 75},        {"er_shang_dx", 75},
    {"er_zhong_dx", 75},    {"er_erchui_dx", 75},    {"er_zt_sx", 75},        {"er_ergen_sx", 75},
}};

void SetColour(proto::TColor& colour, int32_t r, int32_t g, int32_t b, int32_t a) {
  colour.set_r(r);
  colour.set_g(g);
  colour.set_b(b);
  colour.set_a(a);
}

std::string PointText(Vec3 point) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", point.x, point.y, point.z); }

}  // namespace

REGISTER_COMPONENT(TestPvP);

TestPvP::TestPvP() = default;
TestPvP::~TestPvP() = default;

// Null until a component has started; if several start, the last one is returned.
Ref<TestPvP> TestPvP::I() { return Global<Running>().instance; }

void TestPvP::OnStart() {
  Global<Running>().instance = this;
  Initialise();
  StartCoroutine(*this, ServerListRoutine());
  if (btn_connect) btn_connect->clicked.Connect(*this, [this] { connect_to_server(); });
}

void TestPvP::Initialise() {
  FormualManager::S();
  App::KeepScreenAwake(true);
  // A manager that exists already is reused and keeps its owner; only one made here is held by
  // tables_. Either way Current() has to be set by the next line, which dereferences it.
  if (!ExcelToJSONConfigManager::Current()) tables_ = std::make_unique<ExcelToJSONConfigManager>(*this);
  const auto& tables = *ExcelToJSONConfigManager::Current();
  ConstValues = tables.GetConfigByID<row::ConstantValue>(1);
  ResourcesVersion = tables.GetDataVersion();
  Version = MessageHandleTypes::GetVersion();
}

std::string TestPvP::LoadFileByName(std::string_view name) {
  // Assets are asked for without an extension: "a.json" is loaded as "Configs/a". A missing asset
  // gives an empty string, the same as an empty file.
  const auto file = Assets::TryLoad<TextAsset>((FilePath("Configs") / name).replace_extension().string());
  return file ? file->text : std::string();
}

// The list comes from the address that the launcher filled in, where the local server serves it.
Coroutine TestPvP::ServerListRoutine() {
  const std::string base = Global<AppConfig>().Values().Item(AppConfig::kServerListUrl).AsString();
  if (base.empty()) {
    Debuger::LogError("The fight test has no server list to read: its configuration names none");
    co_return;
  }
  // Repeats until a download ends without an error, with a second between tries. A body that names
  // no usable server is not tried again, since the routine ends once TakeServerList has run.
  for (;;) {
    const std::string url = fmt::format("{}?{}", base, Randomer::RandomMinAndMax(0, kCacheBusterLimit));
    Debuger::Log(url);
    const Download download(HttpRequest{.url = url});
    co_await Until([&] { return download.IsDone(); });
    if (download.Response().error.empty()) {
      TakeServerList(download.Response().body);
      co_return;
    }
    co_await Seconds(kListRetrySeconds);
  }
}

void TestPvP::TakeServerList(std::string_view text) {
  Debuger::Log(std::string(text));
  const ServerList servers = ParseServerList(text);  // leaves out what has no usable host and port
  if (servers.empty()) return Debuger::LogError("The server list names no server that can be reached");
  for (size_t i = 0; i < servers.size(); ++i) {
    // Hosts, names and rows are added in step, so one index serves all three; select_server and
    // the row's click handler rely on it.
    server_hosts_.push_back(servers[i].address.ToString());
    Server_names.push_back(servers[i].label);
    add_server_list_item(static_cast<int>(i), servers[i].label, server_hosts_.back());
  }
  select_server(0);
}

void TestPvP::add_server_list_item(int index, const std::string& name, const std::string& /*host*/) {
  if (!server_row || !grid_server_list) return;
  const Ref<Node> row = server_row->Clone(grid_server_list);
  // The copied row is kept inactive, so each clone has to be switched on to show and to be counted
  // by select_server.
  row->SetActive(true);
  if (const Ref<Node> label = row->FindBelow("name")) {
    if (const Ref<Text> text = label->Get<Text>()) text->SetText(name);
  }
  if (const Ref<Button> button = row->GetInTree<Button>()) {
    button->clicked.Connect(*this, [this, index] { select_server(index); });
  }
}

void TestPvP::select_server(int index) {
  if (index < 0 || static_cast<size_t>(index) >= server_hosts_.size()) return;
  selected_server_index_ = index;
  if (label_host) label_host->SetText(server_hosts_[index]);
  if (!grid_server_list) return;
  // Counts only the active rows, so that it matches the server's index. With the inactive row
  // first and two servers after it, index 1 colours the third child red.
  int position = 0;
  for (const Ref<Node>& row : grid_server_list->Children()) {
    if (!row->IsSelfActive()) continue;  // the row that is copied
    const Ref<Node> label = row->FindBelow("name");
    if (const Ref<Text> text = label ? label->Get<Text>() : nullptr) {
      text->SetColor(position == index ? kSelectedRow : kOtherRow);
    }
    ++position;
  }
}

void TestPvP::connect_to_server() {
  const std::string account = input_acc ? input_acc->GetText() : std::string();
  if (account.empty()) return Debuger::LogError("请输入用户名");
  // The cast turns a negative index into a huge one, so this single test covers that, an index
  // past the end, and a list not yet downloaded.
  if (static_cast<size_t>(selected_server_index_) >= server_hosts_.size()) {
    return Debuger::LogError("The fight test has no server to connect to");
  }
  const std::optional<ServerAddress> address = ServerAddress::Parse(server_hosts_[selected_server_index_]);
  if (!address) return;
  NetWork& network = NetWork::S();
  network.SetServer(address->host, address->port);
  network.Connect();
  // NetWork is a singleton and may call this after the component is gone, so the lambda holds a
  // Ref and tests it; the callbacks of the requests below do the same.
  network.OnConnected = [test = Ref(this)](bool result) {
    if (test) test->on_connected(result);
  };
}

void TestPvP::on_connected(bool result) {
  if (ui_select_server) ui_select_server->SetActive(false);
  Debuger::Log(fmt::format("on_connected {}", result ? "true" : "false"));
  send_login_req(input_acc ? input_acc->GetText() : std::string());
}

proto::AvatarMorpher TestPvP::WriteCustomData() {
  proto::AvatarMorpher look;
  SetColour(*look.mutable_skin_color(), 898, 945, 1000, 1000);
  SetColour(*look.mutable_hair_color(), 352, 121, 23, 482);
  SetColour(*look.mutable_hair_color_a(), 384, 274, 274, 529);
  for (const int32_t id : kAvatarIds) look.add_avatar_cfg_ids(id);
  for (const auto& [key, value] : kFace) {
    proto::MorpherItem& item = *look.add_morpher_data();
    item.set_key(std::string(key));
    item.set_value(value);
  }
  return look;
}

void TestPvP::send_login_req(const std::string& account) {
  NetWork& network = NetWork::S();
  network.Ping();
  auto login = RPCHandler<proto::C2S_Login, proto::S2C_Login>::CreateRpcRequest(network);
  // Login is the request that earns admission: HaveAdmission is set to true in its answer, so this
  // one goes without.
  login->SetAdmission(false);
  login->Request.set_msg_version(MessageHandleTypes::GetVersion());
  login->Request.set_token(account);
  login->Request.set_device_id(InstallId());
  login->Request.set_resource_version(ResourcesVersion);
  login->CallBackComplex([test = Ref(this)](auto& handler, const std::any&) {
    const proto::S2C_Login& reply = handler.Responset;
    NetWork& net = NetWork::S();
    if (!IsOk(reply.code())) return net.Disconnect();
    PlayerDataManager::S().SetPlayerID(reply.player_id());
    TimerManager::S().SetServerTime(reply.current_time());
    PlayerDataManager::S().IsCreated = reply.is_create();
    net.HaveAdmission = true;
    if (Debuger::NeedLog(LogerType::Error) && handler.Request.resource_version() != reply.resource_version()) {
      Debuger::LogErrorFormat("Loacal:{0} Remote:{1}", handler.Request.resource_version(), reply.resource_version());
    }
    // What belongs to the player and the connection is stored before this test, so it is kept even
    // if the scene's component has gone.
    if (!test) return;
    test->session_key_ = reply.session();
    // An account without a role creates one first; send_create_role_req then leads to the same
    // test_pvp_req.
    if (!reply.is_create()) return test->send_create_role_req();
    Debuger::Log("enter game");
    test->test_pvp_req();
  });
  login->Send();
}

void TestPvP::send_create_role_req() {
  auto create = RPCHandler<proto::C2S_CreateRole, proto::S2C_CreateRole>::CreateRpcRequest(NetWork::S());
  proto::C2S_CreateRole& request = create->Request;
  request.set_sex_type(proto::ST_Male);
  request.set_race_type(proto::RT_Human);
  request.set_player_name(std::string(kRoleName));
  for (const int32_t id : kEquipmentIds) request.add_equipment_ids(id);
  request.set_cooperate(std::string(kPartnerName));
  request.set_defaulte_people_id(kPartnerId);
  *request.mutable_custom_avatar() = WriteCustomData();
  create->CallBack([test = Ref(this)](const proto::S2C_CreateRole& reply, const std::any&) {
    // A refusal ends the chain here: no fight is requested and nothing is sent again.
    if (!IsOk(reply.code())) return;
    PlayerDataManager::S().IsCreated = true;
    Debuger::Log("enter game");
    if (test) test->test_pvp_req();
  });
  create->Send();
}

void TestPvP::test_pvp_req() {
  auto test_fight = RPCHandler<proto::C2S_TestPvP, proto::S2C_TestPvP>::CreateRpcRequest(NetWork::S());
  // Emptied on sending and not on the answer, so until the records arrive an order by id finds no
  // fighter and only logs an error.
  dict_char_.clear();
  test_fight->CallBack([test = Ref(this)](const proto::S2C_TestPvP& reply, const std::any&) {
    if (IsOk(reply.code()) && test) test->PlaceFighters(reply.riskers(), "riskers");
  });
  test_fight->Send();
}

void TestPvP::test_pve_req() {
  auto test_fight = RPCHandler<proto::C2S_TestPvE, proto::S2C_TestPvE>::CreateRpcRequest(NetWork::S());
  dict_char_.clear();
  test_fight->CallBack([test = Ref(this)](const proto::S2C_TestPvE& reply, const std::any&) {
    if (!IsOk(reply.code()) || !test) return;
    // Placing group_a first lets the mouse take one of its fighters; the second call then finds a
    // Player and leaves it in place.
    test->PlaceFighters(reply.group_a(), "pvp_group_a");
    test->PlaceFighters(reply.group_b(), "pvp_group_b");
  });
  test_fight->Send();
}

void TestPvP::PlaceFighters(const google::protobuf::RepeatedPtrField<proto::TestPvERisker>& records,
                            const std::string& tag) {
  for (const proto::TestPvERisker& record : records) create_risker(record, tag);
  GiveMouseAFighter();
}

// The mouse steers the first fighter of the player's side, unless one is steered already.
void TestPvP::GiveMouseAFighter() {
  if (!go_pvp_characters || go_pvp_characters->GetInTree<Player>(Search::kActive)) return;
  for (const Ref<Node>& placed : go_pvp_characters->Children()) {
    if (placed->Get<CharController>()) {
      placed->Add<Player>();
      return;
    }
  }
}

Ref<Node> TestPvP::create_risker(const proto::TestPvERisker& record, std::string tag) {
  if (!fighter) {
    Debuger::LogError("The fight test scene has no fighter to copy");
    return nullptr;
  }
  // One fighter stands for each adventurer: a second of the same id takes the first one's place.
  if (const auto old = dict_char_.find(record.risker_id()); old != dict_char_.end() && old->second) {
    old->second->GetNode().Destroy();
  }
  const Ref<Node> made = fighter->Clone(go_pvp_characters);
  made->SetTag(std::move(tag));
  made->SetActive(true);
  const Ref<CharController> controller = made->Get<CharController>();
  if (controller) {
    controller->riskerId = record.risker_id();
    controller->riskerName = record.name();
  }
  made->SetName(record.name());
  // The record's x and z become a place on the ground plane, with the height fixed at 0: 250 and
  // -100 give (2.5, 0, -1).
  made->SetPosition(
      Vec3(static_cast<float>(record.pos().x()) / kHundredths, 0, static_cast<float>(record.pos().z()) / kHundredths));
  made->SetEuler(Vec3(0));
  // Stored even when the clone has no controller; FindFighter treats such a null entry like an
  // unknown id.
  dict_char_[record.risker_id()] = controller;
  return made;
}

// The text in `missing` opens the error message, with the id put straight after it. An entry whose
// controller is null counts as not found.
Ref<CharController> TestPvP::FindFighter(int64_t risker_id, std::string_view missing) const {
  const auto found = dict_char_.find(risker_id);
  if (found != dict_char_.end() && found->second) return found->second;
  Debuger::LogError(fmt::format("{}{}", missing, risker_id));
  return nullptr;
}

void TestPvP::moveto(int64_t risker_id, Vec3 /*from*/, Vec3 to) {
  const Ref<CharController> mover = FindFighter(risker_id, "moveto cant find risker");
  if (!mover) return;
  Debuger::Log(fmt::format("moveto {} {}", risker_id, PointText(to)));
  // The run starts where the fighter stands, not at the position given by the caller; run_to
  // records that start itself.
  StateMachine::I().run_to(*mover, to);
}

void TestPvP::move_to_target(int64_t risker_id, Vec3 /*from*/, int64_t target_risker_id) {
  const Ref<CharController> mover = FindFighter(risker_id, "moveto cant find risker");
  if (!mover) return;
  const Ref<CharController> target = FindFighter(target_risker_id, "moveto cant find target risker");
  if (!target) return;
  const Vec3 at = target->GetNode().Position();
  const Vec3 apart = at - mover->GetNode().Position();
  Vec3 destination = at;
  // Aims one unit short of the target, on the mover's side: from (0, 0, 0) to a target at (5, 0,
  // 0) the destination is (4, 0, 0). Within one unit the target's own position is taken, which
  // also keeps normalize away from a zero vector.
  if (glm::dot(apart, apart) > 1) {
    Debuger::LogFormat("move_to_target 修正目标位置 {0} {1}", PointText(at), PointText(at));
    destination = at - glm::normalize(apart);
  }
  Debuger::Log(fmt::format("move_to_target {} {}", risker_id, PointText(destination)));
  // The destination is fixed now, so a target that walks on is not followed, unlike in an attack.
  StateMachine::I().run_to(*mover, destination);
}

void TestPvP::attack(int64_t risker_id, int64_t target_risker_id, int32_t /*skill_id*/) {
  const Ref<CharController> attacker = FindFighter(risker_id, "attack cant find risker");
  if (!attacker) return;
  const Ref<CharController> target = FindFighter(target_risker_id, "attack cant find target risker");
  if (!target) return;
  // Only sets the chase going; the attack begins when StateChase finds the target in range and the
  // cooldown over.
  StateMachine::I().attack(*attacker, target);
}

}  // namespace game::test_pvp
