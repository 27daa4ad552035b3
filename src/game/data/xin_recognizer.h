// Tells a building's window what has been added since the player last looked at it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/core/prelude.h"

namespace game {

class IXinRecognizer {
 public:
  virtual ~IXinRecognizer() = default;

  // Whether something is new.
  virtual bool Recognize() const = 0;
  virtual void InitState() {}
  // Remembers the present state as seen.
  virtual void SaveState() = 0;
};

// Watches one number of one building. What was last seen is kept in the device's preferences.
class BuildingRecognizer : public IXinRecognizer {
 public:
  bool Recognize() const override { return NewCount() != 0; }
  void SaveState() override;
  // Negative if there are fewer than were seen.
  int32_t NewCount() const { return Current() - seen_; }

 protected:
  // What every such building starts with, `base`, is never new.
  void Bind(int64_t building_id, int32_t base);
  virtual int32_t Current() const = 0;

  int64_t building_id_ = 0;
  int32_t seen_ = 0;

 private:
  std::string Key() const;
};

class ProductionLineRecognizer : public BuildingRecognizer {
 public:
  void SetBuildingView(int64_t building_id);

 private:
  int32_t Current() const override;
};

class BuildingLiveHouseRecognizer : public BuildingRecognizer {
 public:
  void SetBuildingViewId(int64_t building_id);

 private:
  int32_t Current() const override;
};

class BuildingLevelRecognizer : public BuildingRecognizer {
 public:
  void SetBuilding(int64_t building_id) { Bind(building_id, 1); }
  // As last seen.
  int32_t BuildingLevel() const { return seen_; }

 private:
  int32_t Current() const override;
};

// Holds a window's recognizer for as long as the window lives. Windows are known by the names of their classes.
class XinRecognizer : public Component {
 public:
  using Maker = std::function<Shared<IXinRecognizer>()>;

  // The first registration for a window holds.
  static void RegisterRecognizerType(std::string window_class, Maker make);
  static bool HasRecognizer(std::string_view window_class) { return bool(GetRecognizerType(window_class)); }
  static Maker GetRecognizerType(std::string_view window_class);
  // None for a window without a recognizer.
  static Ref<XinRecognizer> AttachXinRecognizer(std::string_view window_class, Node& window_root);

  void RegisterRecognizer(Shared<IXinRecognizer> recognizer);
  void UnregisterRecognizer() { recognizer_ = nullptr; }
  const Shared<IXinRecognizer>& recognizer() const { return recognizer_; }

 private:
  Shared<IXinRecognizer> recognizer_;
};

}  // namespace game
