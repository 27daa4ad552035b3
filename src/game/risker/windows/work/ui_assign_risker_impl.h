// What putting an adventurer to work depends on the kind of place: a building being built, one that produces or
// sells, or a block of land being cleared.
#pragma once

#include <functional>

#include "engine/canvas/ui.h"
#include "game/core/prelude.h"
#include "game/net/wire/schema.h"

namespace game {

class BuildingInfoData;
struct ReginInfoData;
class RiskerInfoData;

// The adventurer's quality as stars; none for one that has no quality.
void ShowQuality(Ref<Image> stars, const RiskerInfoData& risker, bool big = false);

enum class AssignType : uint8_t { eBuildBuilding = 1, eProduceGoods, eSellGolds, eUnlockRegion };

// What a worker dragged onto a place means for it; its name ends the text key "UI_Produce_State_".
enum class WarningType { None, DragInRight, DragInWrong, DontChange, NoRisker };
std::string_view WarningName(WarningType type);

// The times of a piece of work, in seconds.
struct AssignTimes {
  float before = 0;
  float after = 0;
  float total = 0;
};

class IUIAssignRisker {
 public:
  using Risker = Shared<RiskerInfoData>;
  using Done = std::function<void(const Risker&)>;

  virtual ~IUIAssignRisker() = default;

  virtual std::string GetTitle() const = 0;
  virtual float GetRiskerProduce(const Risker& risker) const = 0;
  virtual bool HasWorker() const = 0;
  virtual void OnHide() = 0;
  virtual void MoveCameraFocus() const = 0;
  virtual std::vector<Risker> GetInitRiskerInfos() const;
  // Negative puts `a` first.
  virtual int SortRiskerInfoMethodByStatus(const Risker& a, const Risker& b) const = 0;
  virtual int SortRiskerInfoMethodBySpeed(const Risker& a, const Risker& b) const = 0;
  virtual void OnDragSuccess(const Risker& risker, bool is_change_worker, Done done) = 0;
  virtual void OnDeleteWorker(std::function<void(bool)> done) = 0;
  virtual bool IsCurRisker(int64_t risker_id) const = 0;
  virtual int GetAssignType() const = 0;
  virtual int32_t GetBuildingLevelId() const = 0;
  virtual proto::RiskerPropertyType GetRiskerPropertyType() const = 0;
  virtual float GetCostTime(const Risker& risker) const = 0;
  // The share of the work's time that the adventurer saves.
  virtual float GetBuildingTime(const Risker& risker, AssignTimes& times) const = 0;
  virtual Risker GetWorker() const = 0;
  virtual void OnTap() const = 0;
  // Whether the place is under that point of the screen.
  virtual bool CheckRaycastHit(Vec2 screen_position) const = 0;
  // A sale's yield is shown with its item, and the work's kind with its job.
  virtual bool ShowGlodIcon() const { return false; }
  virtual int32_t GetItemId() const { return 0; }
  virtual bool ShowImgJobIcon() const { return true; }
  // What the time of the work is called.
  virtual std::string GetConstructLabel() const { return {}; }
};

class UIAssignRiskerBuildingImpl : public IUIAssignRisker {
 public:
  // None when the castle shows no building of that id.
  static std::unique_ptr<UIAssignRiskerBuildingImpl> Create(int64_t building_id, AssignType type);
  UIAssignRiskerBuildingImpl(Shared<BuildingInfoData> building, AssignType type)
      : assign_type_(type), building_data_(std::move(building)) {}

  std::string GetTitle() const override;
  float GetRiskerProduce(const Risker& risker) const override;
  bool HasWorker() const override;
  void OnHide() override;
  void MoveCameraFocus() const override;
  int SortRiskerInfoMethodByStatus(const Risker& a, const Risker& b) const override;
  int SortRiskerInfoMethodBySpeed(const Risker& a, const Risker& b) const override;
  void OnDragSuccess(const Risker& risker, bool is_change_worker, Done done) override;
  void OnDeleteWorker(std::function<void(bool)> done) override;
  bool IsCurRisker(int64_t risker_id) const override;
  int GetAssignType() const override;
  int32_t GetBuildingLevelId() const override;
  proto::RiskerPropertyType GetRiskerPropertyType() const override;
  float GetCostTime(const Risker& risker) const override;
  float GetBuildingTime(const Risker& risker, AssignTimes& times) const override;
  Risker GetWorker() const override;
  void OnTap() const override;
  bool CheckRaycastHit(Vec2 screen_position) const override;
  bool ShowGlodIcon() const override { return assign_type_ == AssignType::eSellGolds; }
  int32_t GetItemId() const override;
  bool ShowImgJobIcon() const override {
    return assign_type_ != AssignType::eBuildBuilding && assign_type_ != AssignType::eSellGolds;
  }
  std::string GetConstructLabel() const override;

  AssignType Kind() const { return assign_type_; }
  const Shared<BuildingInfoData>& Building() const { return building_data_; }

 private:
  float Capacity(const Risker& risker) const;

  AssignType assign_type_;
  Shared<BuildingInfoData> building_data_;
};

class UIAssignRiskerRegionImpl : public IUIAssignRisker {
 public:
  // None when the castle shows no block of that id.
  static std::unique_ptr<UIAssignRiskerRegionImpl> Create(int64_t region_id);
  explicit UIAssignRiskerRegionImpl(Shared<ReginInfoData> region) : region_data_(std::move(region)) {}

  std::string GetTitle() const override;
  float GetRiskerProduce(const Risker& risker) const override;
  bool HasWorker() const override;
  void OnHide() override {}
  void MoveCameraFocus() const override;
  int SortRiskerInfoMethodByStatus(const Risker& a, const Risker& b) const override;
  int SortRiskerInfoMethodBySpeed(const Risker& a, const Risker& b) const override;
  void OnDragSuccess(const Risker& risker, bool is_change_worker, Done done) override;
  void OnDeleteWorker(std::function<void(bool)> done) override;
  bool IsCurRisker(int64_t risker_id) const override;
  int GetAssignType() const override { return 1; }
  int32_t GetBuildingLevelId() const override { return -1; }
  proto::RiskerPropertyType GetRiskerPropertyType() const override { return proto::BuildingProduction; }
  float GetCostTime(const Risker& risker) const override;
  float GetBuildingTime(const Risker& risker, AssignTimes& times) const override;
  Risker GetWorker() const override;
  void OnTap() const override;
  bool CheckRaycastHit(Vec2 screen_position) const override;

 private:
  Shared<ReginInfoData> region_data_;
};

}  // namespace game
