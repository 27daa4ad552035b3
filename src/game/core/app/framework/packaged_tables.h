/*
 * Supplies table files to the config manager it owns, reading them as text assets under "Configs".
 */
#pragma once

#include "engine/assets/assets.h"
#include "game/config/excel_to_json_config_manager.h"
#include "game/config/tables/config_loader.h"

namespace game {

// The client's tables, read from the assets.
class PackagedTables : public IConfigLoader {
 public:
  std::string LoadFileByName(std::string_view name) override {
    // The extension is dropped: "RiskerEvent.Json" loads "Configs/RiskerEvent". A missing asset
    // gives an empty string.
    const auto file = Assets::TryLoad<TextAsset>((FilePath("Configs") / name).replace_extension().string());
    return file ? file->text : std::string();
  }

 private:
  ExcelToJSONConfigManager manager_{*this};
};

}  // namespace game
