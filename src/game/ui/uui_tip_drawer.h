#pragma once

#include <deque>
#include <string>

#include "game/core/math/time_span.h"
#include "game/ui/tips/uui_tip_npc_mark.h"
#include "game/ui/uui_manager.h"

namespace game {

class BuildingInfoData;
class CastleBuildingView;

// What a progress tip stands over.
enum class ProcessViewType { Region, Building };

// Draws the tips that float over the scene. A view draws its tip in every frame, and keeps the id that it gets back
// for the next; any id will do at first. A tip that is not drawn in a frame is gone at the end of it.
class UUITipDrawer : public XSingleton<UUITipDrawer> {
 public:
  static constexpr float AUTO_DESTORY_TIME = 4.5f;

  // Queues a short message for the player. One that tells of what a window shows ends when that window closes. The
  // same words as one that still stands take its place.
  void ShowNotify(const std::string& text, Ref<UUIWindow> about = nullptr);
  // The same, with the player's words for the key.
  void ShowNotifyWord(std::string_view key, Ref<UUIWindow> about = nullptr);
  // A message that tells how something stands now, such as the camera's view: it takes the place of the last one on
  // that topic, which is no longer true.
  void ShowNotifyOn(std::string_view topic, const std::string& text);
  int DrawUUINotify(int id, const std::string& text, Vec2 offset);
  int DrawProcessState(int id, int64_t building_id, int64_t risker_id, bool selected, ProcessViewType view_type,
                       TimeSpan remaining, TimeSpan full, int64_t end_time, Vec3 view_point);

  // Over buildings and the city; see castle/tips/building_tips.h and building_head_tips.h.
  int DrawStopReason(int id, const CastleBuildingView& view, Vec3 view_point);
  int DrawProductList(int id, const CastleBuildingView& view, Vec3 view_point);
  int DrawTipReward(int id, const CastleBuildingView& view, Vec3 view_point);
  int DrawBuildLevelUp(int id, Vec3 view_point, const Shared<BuildingInfoData>& info, CastleBuildingView& view);
  int DrawCityLevelUpstar(int id, Vec3 view_point);
  int DrawNpcTip(int id, NpcMark::EMarkState state, Vec3 view_point);

  // On the maps; see castle/tips/screen_tips.h. With `update_dirty` the tag finds its neighbours again.
  int DrawCommisionTag(int id, Vec3 view_point, std::string_view name_key, int32_t point_id, int32_t map_id,
                       bool update_dirty, bool first_update, bool is_boss);
  int DrawCruiseTip(int id, Vec3 view_point);
  int DrawUUITipGuideBtn(int id, Vec3 view_point);

  // Over characters; see castle/tips/character_tips.h.
  int DrawWords(int id, std::string_view key, Vec3 view_point);
  int DrawMind(int id, std::string_view key, Vec2 view_point);
  int DrawNameBar(int id, std::string_view name, Vec3 view_point);
  int DrawReleaseSkillName(int id, std::string_view key, Vec3 view_point);
  int DrawHpbar(int id, int32_t hp, int32_t max, int32_t camp, Vec3 view_point);
  int DrawDamage(int id, int64_t damage, Vec3 view_point);
  int DrawExpUp(int id, int64_t exp, float start_time, float end_time, Vec3 view_point);
  int DrawCollect(int id, int64_t start_time, int64_t end_time, Vec3 view_point, bool is_collect);
  int DrawMonsterNPCNameBar(int id, std::string_view name_key, std::string_view level, Vec3 view_point);

  // What each kind of tip is drawn with: `fill` hands the tip its data, and the point is in the viewport.
  template <class T, std::invocable<T&> Fill>
  static int Draw(int id, Vec3 view_point, Fill&& fill, bool tween = false) {
    const Ref<T> tip = TryToUpdateTip<T>(id);
    if (!tip) return id;
    fill(*tip);
    UpdateTip(*tip, view_point, tween);
    return id;
  }
  // The tip of that id, or else a new one, whose id then replaces it.
  template <class T>
  static Ref<T> TryToUpdateTip(int& id) {
    Ref<T> tip = UUIManager::S().TryToGetTip<T>(id);
    if (!tip) tip = UUIManager::S().TryToCreateTip<T>();
    if (tip) id = tip->InstanceID();
    return tip;
  }
  static void UpdateTip(UUITip& tip, Vec3 view_point, bool tween = false);

  void OnCreated() override { GetNode().KeepAcrossScenes(); }
  void OnUpdate() override;

 private:
  struct NotifyMessage {
    std::string message;
    int ID = -1;
    // Counted from its first drawing.
    std::optional<float> end_time;
    // The window that it tells of, if any.
    std::optional<Ref<UUIWindow>> about;
    // What it tells the state of, if anything.
    std::string topic;

    bool HasOutlivedItsWindow() const;
  };

  std::deque<NotifyMessage> notifys_;
};

}  // namespace game
