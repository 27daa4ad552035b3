#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/coroutine.h"
#include "game/config/tables/config_loader.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace engine {
class Button;
class InputField;
class Text;
}  // namespace engine

namespace game {
class ExcelToJSONConfigManager;
namespace row {
struct ConstantValue;
}
}  // namespace game

namespace game::test_pvp {

class CharController;

// The fight test scene's main part: it lists the test servers, logs the typed account in, creates its role when it
// has none, asks for a test fight and places one fighter for each adventurer of the answer. It loads the tables
// itself, so the scene runs without the rest of the game.
class TestPvP : public Component, public IConfigLoader {
 public:
  // The role that a new account gets.
  static constexpr std::string_view kRoleName = "test";
  static constexpr std::string_view kPartnerName = "Sparring";
  static constexpr int32_t kPartnerId = 10001;

  TestPvP();
  ~TestPvP() override;

  static Ref<TestPvP> I();

  void OnStart() override;

  std::string LoadFileByName(std::string_view name) override;

  void connect_to_server();
  void select_server(int index);
  void add_server_list_item(int index, const std::string& name, const std::string& host);
  void on_connected(bool result);

  static proto::AvatarMorpher WriteCustomData();
  void send_login_req(const std::string& account);
  void send_create_role_req();
  void send_enter_game_req() { test_pvp_req(); }
  void test_pvp_req();
  void test_pve_req();
  Ref<Node> create_risker(const proto::TestPvERisker& record, std::string tag);

  // Orders by adventurer id; the `from` points are not used.
  void moveto(int64_t risker_id, Vec3 from, Vec3 to);
  void move_to_target(int64_t risker_id, Vec3 from, int64_t target_risker_id);
  void attack(int64_t risker_id, int64_t target_risker_id, int32_t skill_id);

  // The fighters of the last test reply.
  const std::map<int64_t, Ref<CharController>>& Fighters() const { return dict_char_; }
  const std::vector<std::string>& ServerHosts() const { return server_hosts_; }
  const std::string& SessionKey() const { return session_key_; }

  Ref<Node> ui_select_server;
  Ref<Node> grid_server_list;
  Ref<Node> server_row;
  Ref<Node> go_pvp_characters;
  Ref<Node> fighter;
  Ref<Text> label_host;
  Ref<InputField> input_acc;
  Ref<Button> btn_connect;
  FIELDS(ui_select_server, grid_server_list, server_row, go_pvp_characters, fighter, label_host, input_acc, btn_connect)

  Ptr<const row::ConstantValue> ConstValues;
  int64_t ResourcesVersion = -1;
  int Version = -1;

 private:
  void Initialise();
  Coroutine ServerListRoutine();
  void TakeServerList(std::string_view text);
  void PlaceFighters(const google::protobuf::RepeatedPtrField<proto::TestPvERisker>& records, const std::string& tag);
  void GiveMouseAFighter();
  Ref<CharController> FindFighter(int64_t risker_id, std::string_view missing) const;

  std::unique_ptr<ExcelToJSONConfigManager> tables_;
  std::vector<std::string> server_hosts_;
  std::vector<std::string> Server_names;
  std::map<int64_t, Ref<CharController>> dict_char_;
  int selected_server_index_ = 0;
  std::string session_key_;
};

}  // namespace game::test_pvp
