#pragma once

#include "game/core/app/login/server_list.h"
#include "game/ui/window.h"

namespace game {

// Lets the player pick a server from the list, or type its address, and goes on to the login.
class UUISelectServer : public UUIAutoGenWindow {
 protected:
  void InitModel() override;
  void OnShow() override;

 private:
  class ServerRow : public UITableItem {
   public:
    void SetServer(const ServerEntry& server);
    void Highlight(std::string_view chosen_address);

    std::function<void(const std::string&)> on_chosen;

   private:
    void OnCreate() override;

    Control<Button> button_{this, "bt_server"};
    Control<Image> banner_{this, "bt_server"};
    std::string address_;
  };

  void ShowServers(const ServerList& servers);
  void ShowSelected();
  void Continue();

  Control<Toggle> english_{this, "EnglishTog"};
  Control<Button> connect_{this, "bt_connect"};
  Control<Button> clear_cache_{this, "ClearCache"};
  Control<InputField> address_{this, "tf_ip"};
  Control<Node> searching_{this, "Searching"};
  UITableManager<ServerRow> rows_{this, "Content"};
};

}  // namespace game
