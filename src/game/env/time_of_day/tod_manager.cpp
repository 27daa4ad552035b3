/*
 * Runs the day as a ring of timed stages, two for each part: a hold that keeps the part's look and
 * a blend into the next. InitDaySub builds the ring and Seek finds the stage for a given time;
 * ChangeDaySub enters it and brings listeners, waterfalls, sound, lights and registered objects
 * into line. OnUpdate blends and moves on when a stage's time is up. A cutscene puts its own stage
 * in current_ while stages_ stays as it was, so the day can be picked up again. Weather runs
 * beside this, through WeatherSystem.
 */
#include "game/env/time_of_day/tod_manager.h"

#include "engine/render/lighting.h"
#include "engine/render/renderers/renderer.h"
#include "engine/scene/scenes.h"
#include "engine/scene/time.h"
#include "game/avatar/creation/character_gate.h"
#include "game/config/rows.h"
#include "game/config/tables/rows/constant_rows.h"
#include "game/core/app/u_appliaction.h"
#include "game/core/ext/text_parsing.h"
#include "game/core/res/resources_manager.h"
#include "game/core/res/resources_path_cache.h"
#include "game/core/time/timer_manager.h"
#include "game/env/audio/audio_mgr.h"
#include "game/env/time_of_day/day_objects.h"

namespace game {
namespace {

constexpr size_t kPartsOfDay = proto::DST_MAX;
// In stages_ the hold of a part is at part * 2 and its blend at part * 2 + 1.
constexpr size_t kStagesPerPart = 2;
constexpr int64_t kSecondsOnClock = 86400;
constexpr std::string_view kAmbienceParameter = "daysub";
constexpr std::string_view kCustomLight = "CUSTOM_LIGHT_ON";

std::vector<int32_t> ParseSeconds(std::string_view text) { return ToSplitInt(text, "|,"); }

std::optional<SceneLook> LoadLook(std::string_view path, size_t index) {
  const Shared<Template> looks = ResourcesManager::S().Load<Template>(path);
  // A missing template, a root without LightData and a missing entry all end as no look.
  const Ref<LightData> data = looks ? looks->Root().Get<LightData>() : nullptr;
  return data ? data->Look(index) : std::nullopt;
}

// Empty if the template lacks a look.
std::vector<DaySub> BuildStages(std::string_view path, const std::vector<int32_t>& lengths) {
  std::vector<DaySub> stages;
  const size_t count = std::min(lengths.size(), kPartsOfDay * kStagesPerPart);
  for (size_t i = 0; i < count; ++i) {
    // Index 5, for example, is part 2 and odd, so it is the blend from part 2 into part 3.
    const size_t part = i / kStagesPerPart;
    const std::optional<SceneLook> from = LoadLook(path, part);
    std::optional<SceneLook> to = LoadLook(path, (part + 1) % kPartsOfDay);
    if (!from || !to) return {};
    // The moon does not swing back across the sky.
    if (part == proto::DST_NIGHT) to->sun = from->sun;
    // The last stage leads back to the first: with 8 stages, stage 7 has NextIndex 0. A length is
    // at least 1 second, because OnUpdate divides by it and Seek needs a day length above zero.
    stages.push_back({(i + 1) % count, static_cast<proto::DaySubType>(part), std::max(lengths[i], 1),
                      i % kStagesPerPart == 1, *from, *to});
  }
  return stages;
}

// The list is taken by value, so that nodes which register or unregister while others are switched
// do not upset the loop.
void SetAllActive(std::vector<Ref<Node>> nodes, bool active) {
  for (const Ref<Node>& node : nodes) {
    if (node) node->SetActive(active);
  }
}

}  // namespace

void TODManager::InitTOD() {
  ShaderGlobals().EnableKeyword(kCustomLight);
  InitDaySub();
  InitWeather();
}

void TODManager::InitWeather() {
  WeatherSystem::Instance().WeatherTintColor = SnowColor;
  WeatherSystem::Instance().Init();
  // Until this is set, WeatherBegin, GetWeatherType, the tick and the shutdown leave WeatherSystem
  // alone.
  has_weather_ = true;
}

void TODManager::InitDaySub() {
  stages_ = UAppliaction::S().G<CharacterGate>()
                ? BuildStages(ResConfigPaths::LIGHT_DATE_CHARACTER, ParseSeconds(Constants()->Create_DAY_TIME))
                : BuildStages(ResConfigPaths::LIGHT_DATE, ParseSeconds(Constants()->GAME_DAY_TIME));
  main_light_ = FindNode("Directional Light");
  // The node with that name comes first; the engine's sun light is used only if there is none.
  if (const Ref<Light> sun = Light::Sun(); !main_light_ && sun) main_light_ = sun->GetNode();
  current_.reset();
  interrupted_.reset();
  // With no remembered value, the next ShowDayOrNight applies its state even if it is the same as
  // before.
  was_night_.reset();
  day_length_ = 0;
  for (const DaySub& stage : stages_) day_length_ += stage.Time;
  // With no stages current_ stays empty, which keeps OnUpdate idle and spares Seek an empty ring.
  if (!stages_.empty()) Seek(0, std::floor(TimerManager::S().ServerTick().TotalSeconds()));
}

// Needs stages_ to be filled. With lengths 100, 20, 100 and 20, Seek(0, 350) first takes off whole
// days of 240 to leave 110, then passes stage 0 and enters stage 1 with 10 seconds gone. Exactly
// 100 stays in stage 0, and the next update moves on.
void TODManager::Seek(size_t index, double seconds) {
  seconds = std::fmod(seconds, day_length_);
  for (; seconds > stages_[index].Time; index = stages_[index].NextIndex) seconds -= stages_[index].Time;
  // The start is set back by the time already spent, so that Elapsed continues from there.
  stage_start_ = Time::Real() - seconds;
  ChangeDaySub(stages_[index]);
}

void TODManager::SetTODDaySub(proto::DaySubType type) {
  // Type 2 gives stage 4, the hold of that part. The check below turns away both a type beyond the
  // ring and a call made while there are no stages.
  const size_t hold = static_cast<size_t>(type) * kStagesPerPart;
  if (hold < stages_.size()) Seek(hold, 0);
}

proto::DaySubType TODManager::SwitchTODDaySub() {
  const auto next = static_cast<proto::DaySubType>((GetDSType() + 1) % kPartsOfDay);
  SetTODDaySub(next);
  return next;
}

void TODManager::SetStopTOD(bool stop) {
  is_stopped_ = stop;
  ambience_.SetPaused(stop);
}

double TODManager::Elapsed() const { return Time::Real() - stage_start_; }

void TODManager::OnUpdate() {
  if (!current_ || is_stopped_) return;
  const auto rate = static_cast<float>(Elapsed() / current_->Time);
  // A hold needs no update, as ChangeDaySub has already applied its `from` look at rate 0.
  if (current_->NeedUpdate) UpdateDaySubEffect(current_->from, current_->to, rate, main_light_);
  // This comes last because Seek replaces current_, which the lines above still read.
  if (rate >= 1) Seek(current_->NextIndex, 0);
}

void TODManager::ChangeDaySub(DaySub stage) {
  // Must come first: listeners and the Show methods below ask GetDSType, which reads current_.
  current_ = std::move(stage);
  // Sent for each stage entered, so in a normal cycle listeners hear the same part twice, for its
  // hold and for its blend.
  stage_changed_.Emit(GetDSType());
  ShowWaterfalls();
  PlayAmbience();
  ShowDayOrNight();
  ShowStageObjects();
  UpdateDaySubEffect(current_->from, current_->to, 0, main_light_);
}

void TODManager::ShowWaterfalls() const {
  for (const Ref<Node>& top : Scenes::TopNodes()) {
    const Ref<PuBuRefrence> falls = top->Name() == "sceneobj" ? top->Get<PuBuRefrence>() : nullptr;
    if (!falls) continue;
    // Morning and daytime share the last material.
    const Shared<Material>& material = GetDSType() == proto::DST_NIGHT  ? falls->Wenli_001_castle04
                                       : GetDSType() == proto::DST_DUSK ? falls->Wenli_001_castle03
                                                                        : falls->Wenli_001_2;
    for (const Ref<Node>& fall : falls->PuBuArray) {
      if (const Ref<MeshRenderer> water = fall ? fall->Get<MeshRenderer>() : nullptr)
        water->SetSharedMaterial(material);
    }
  }
}

void TODManager::PlayAmbience() {
  const auto value = static_cast<float>(GetDSType() * 2);
  // The sound is started once and then kept; later stages only move its parameter, which is twice
  // the part's number.
  if (!ambience_.IsValid()) {
    ambience_ = AudioMgr::S().PlaySound(SoundID::S_DaySub, Vec3(0), {{kAmbienceParameter, value}});
    // A sound first started while the day is stopped has to be paused here, since SetStopTOD ran
    // before it existed.
    ambience_.SetPaused(is_stopped_);
  } else if (!ambience_.IsPaused()) {
    ambience_.SetParameter(kAmbienceParameter, value);
  }
}

void TODManager::ShowDayOrNight() {
  const bool is_night = GetDSType() == proto::DST_NIGHT;
  // Goes on only when day and night change over: dusk to night passes, while the night's hold to
  // its blend returns here. An empty was_night_ equals neither value, so the first call passes.
  if (std::exchange(was_night_, is_night) == is_night) return;
  night_changed_.Emit(GetDSType());
  SetAllActive(lights_, is_night);
  ShaderGlobals().SetKeyword("NIGHT_LIGHT_ON", is_night);
  for (const auto& material : materials_) {
    if (material) material->Switch(is_night);
  }
}

void TODManager::ShowStageObjects() {
  for (const auto& [type, objects] : stage_objects_) SetAllActive(objects, type == GetDSType());
}

std::string TODManager::TimeOfDay() const {
  if (!current_) return {};
  const std::vector<int32_t> starts = ParseSeconds(Constants()->GAME_DAY_TIME_Show);
  if (starts.size() < kPartsOfDay) return {};
  const size_t part = GetDSType();
  const int64_t start = starts[part];
  // Night ends on the following day, so a full day is added to keep the end after the start.
  const int64_t end = part == proto::DST_NIGHT ? starts[0] + kSecondsOnClock : starts[part + 1];
  // The hold runs the clock from the part's start to its end; the blend after it stays at the end, so that the clock
  // never goes back when the next part's hold begins there.
  const int64_t span = stages_[part * kStagesPerPart].Time;
  const int64_t elapsed = current_->NeedUpdate ? span : std::clamp<int64_t>(ToInt<int64_t>(Elapsed()), 0, span);
  // Multiplying before dividing keeps the fraction in whole numbers. A night from 64800 to 108000
  // with a hold of 600 seconds, 450 of them gone, gives 97200, which wraps to 10800 and shows as
  // 03:00.
  const int64_t seconds = span > 0 ? start + (end - start) * elapsed / span : end;
  const int64_t minutes = seconds % kSecondsOnClock / 60;
  return fmt::format("{:02}:{:02}", minutes / 60, minutes % 60);
}

float TODManager::GetTimeRatio() const {
  if (!current_) return 0;
  return static_cast<float>(GetDSType()) / kPartsOfDay + static_cast<float>(Elapsed() / day_length_);
}

void TODManager::AddDaySubCallFunction(const Object& owner, DSTChangeDelegate listener) {
  stage_changed_.Connect(owner, std::move(listener));
}

void TODManager::AddDayAndNightFunction(const Object& owner, DSTChangeDelegate listener) {
  night_changed_.Connect(owner, std::move(listener));
}

void TODManager::RegisterLight(Node& light) {
  // Removing it first keeps one entry for each light, however often it registers.
  UnRegisterLight(light);
  lights_.emplace_back(light);
}

void TODManager::RegisterMat(game::RegisterMat& material) {
  UnRegisterMat(material);
  materials_.emplace_back(material);
}

void TODManager::UnRegisterMat(game::RegisterMat& material) {
  std::erase(materials_, Ref<game::RegisterMat>(material));
}

void TODManager::SetCutsceneTOD(int entry) {
  const std::optional<SceneLook> look = LoadLook(ResConfigPaths::LIGHT_DATE_CUTSCENE, entry);
  if (!look || !current_) return;
  // The stage before NextIndex is the one being interrupted: with 8 stages, NextIndex 0 gives 7. A
  // second cutscene look still finds the same stage, because NextIndex is carried over below.
  interrupted_ = (current_->NextIndex + stages_.size() - 1) % stages_.size();
  // The huge length keeps OnUpdate from moving on. Type and NeedUpdate are kept, so GetDSType and
  // TimeOfDay still answer for the interrupted stage, and the same look at both ends makes
  // blending change nothing.
  ChangeDaySub(
      {current_->NextIndex, current_->DSType, std::numeric_limits<int32_t>::max(), current_->NeedUpdate, *look, *look});
  ShaderGlobals().DisableKeyword(kCustomLight);
}

void TODManager::RevertMainLightData() {
  if (!interrupted_) return LogError("This is not possible");
  // SetCutsceneTOD leaves stage_start_ alone, so Elapsed still counts from the start of the
  // interrupted stage. Seek therefore lands where the day would have been by now, perhaps several
  // stages on.
  Seek(*std::exchange(interrupted_, std::nullopt), Elapsed());
  ShaderGlobals().EnableKeyword(kCustomLight);
}

void TODManager::SetLightActive(bool active) {
  if (main_light_) main_light_->SetActive(active);
}

void TODManager::WeatherBegin(int32_t weather_type) {
  if (!has_weather_) return;
  // A number outside the enum, such as -1 or MAX itself, is taken as SUN.
  const bool is_known = weather_type >= 0 && weather_type < WeatherSystem::MAX;
  WeatherSystem::Instance().SetTargetWeather(is_known ? static_cast<WeatherSystem::WeatherType>(weather_type)
                                                      : WeatherSystem::SUN);
}

WeatherSystem::WeatherType TODManager::GetWeatherType() const {
  // MAX stands for no weather before InitWeather has run.
  return has_weather_ ? WeatherSystem::Instance().CurWeatherType() : WeatherSystem::MAX;
}

void TODManager::AddWeatherChangeCallback(const Object& owner, WeatherSystem::WeatherChangeDelegate listener) {
  WeatherSystem::Instance().AddWeatherCallback(owner, std::move(listener));
}

void TODManager::OnFixedUpdate() {
  if (has_weather_) WeatherSystem::Instance().Tick();
}

void TODManager::OnDisabled() {
  if (has_weather_) WeatherSystem::Instance().OnSystemQuite();
  // An empty handle is left behind, so that PlayAmbience does not go on using the stopped sound.
  std::exchange(ambience_, {}).Stop();
}

}  // namespace game
