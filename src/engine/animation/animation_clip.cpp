/*
 * Reads animation clips from XML and works out their values at a given time. FromXml turns each
 * Track element into a target with sorted key times and one flat list of values, and keeps events
 * in order of time. Sample finds the keys round a time and mixes them with BlendValue, which also
 * serves to blend whole poses.
 */
#include "engine/animation/animation_clip.h"

#include "engine/assets/xml_fields.h"

namespace engine {
namespace {

// The fixed names are tried first, then the prefix: "shape.Smile" gives a kShape with the member
// "Smile". Anything else must have a dot to count as a component's field.
TrackTarget ReadTarget(const XmlFile& file, pugi::xml_node element) {
  constexpr std::string_view kShapePrefix = "shape.";
  const std::string path = element.attribute("path").value();
  const auto property = ReadAttribute<std::string>(file, element, "property");
  if (property == "position") return {path, TrackKind::kPosition};
  if (property == "rotation") return {path, TrackKind::kEuler};
  if (property == "scale") return {path, TrackKind::kScale};
  if (property == "active") return {path, TrackKind::kActive};
  if (property.starts_with(kShapePrefix)) return {path, TrackKind::kShape, property.substr(kShapePrefix.size())};
  if (property.find('.') == std::string::npos) file.Fail(element, fmt::format("unknown property \"{}\"", property));
  return {path, TrackKind::kField, property};
}

// Empty for a text that is no value of that kind.
std::vector<float> ParseKeyValue(std::string_view text, TrackKind kind) {
  // Relies on the enum's order: the kinds up to kScale are written as three numbers.
  if (kind <= TrackKind::kScale) {
    Vec3 vector;
    return ParseValue(text, vector) ? std::vector{vector.x, vector.y, vector.z} : std::vector<float>();
  }
  if (bool is_on; ParseValue(text, is_on)) return {is_on ? 1.f : 0.f};
  if (Color color; text.starts_with('#') && ParseValue(text, color)) return {color.r, color.g, color.b, color.a};
  std::vector<float> parts;
  for (const std::string_view part : SplitAny(text, " ,")) {
    // A fifth part makes the whole value empty, which ReadTrack reports as a bad key.
    if (!ParseValue(part, parts.emplace_back()) || parts.size() > Track::kMostParts) return {};
  }
  return parts;
}

// The keys are written as "time: value; time: value".
Track ReadTrack(const XmlFile& file, pugi::xml_node element) {
  Track track{ReadTarget(file, element)};
  // Switching on and off has no halfway, so such a track is stepped unless the file says
  // otherwise.
  track.stepped = ReadAttribute<bool>(file, element, "stepped", track.target.kind == TrackKind::kActive);
  const auto keys = ReadAttribute<std::string>(file, element, "keys");
  for (const std::string_view key : Split(keys, ';')) {
    const std::vector<std::string_view> halves = Split(key, ':');
    const std::optional<float> time = ParseNumber<float>(halves[0]);
    const std::vector<float> value = ParseKeyValue(Trim(halves.back()), track.target.kind);
    // Each key must have as many parts as the first: after two keys of 3 parts there are 6 values,
    // and a key of 4 would need 8. Times may repeat but not go back.
    if (halves.size() != 2 || !time || !std::isfinite(*time) || value.empty() ||
        track.values.size() != track.times.size() * value.size() ||
        (!track.times.empty() && *time < track.times.back())) {
      file.Fail(element, fmt::format("bad key \"{}\"", Trim(key)));
    }
    track.times.push_back(*time);
    track.values.insert(track.values.end(), value.begin(), value.end());
  }
  return track;
}

}  // namespace

// This and BlendValue run for every bone in every frame, so they keep to plain pointers, which are quick also in an
// unoptimised build.
void Track::Sample(float time, float* value) const {
  const float* key_times = times.data();
  const size_t count = times.size();
  // Needs at least one key.
  const size_t parts = values.size() / count;
  size_t before = 0;
  // Ends with the last key at or before `time`, or the first key if all are later. With keys at 0,
  // 1 and 2, a time of 1.5 gives key 1 and a share of 0.5.
  for (size_t after = count; after - before > 1;) {
    const size_t middle = (before + after) / 2;
    (key_times[middle] <= time ? before : after) = middle;
  }
  const float* key = values.data() + before * parts;
  for (size_t i = 0; i < parts; ++i) value[i] = key[i];
  // Before the first key and after the last, the nearest value holds. Otherwise the next key is
  // later than `time`, so the division below is never by zero.
  if (!stepped && before + 1 < count && time > key_times[before]) {
    const float share = (time - key_times[before]) / (key_times[before + 1] - key_times[before]);
    BlendValue(value, key + parts, parts, share, target.kind == TrackKind::kRotation);
  }
  // Turned only after blending in degrees, so that 0 to 720 passes through 360 halfway. `value`
  // needs room for four floats, though the keys have three.
  if (target.kind == TrackKind::kEuler) {
    const Quat turn = FromEuler({value[0], value[1], value[2]});
    std::ranges::copy(std::array{turn.x, turn.y, turn.z, turn.w}, value);
  }
}

void BlendValue(float* value, const float* other, size_t parts, float share, bool is_rotation) {
  // A quaternion and its negative are the same turn, so a negative dot product means the other
  // sign is nearer.
  const bool is_opposite =
      is_rotation && value[0] * other[0] + value[1] * other[1] + value[2] * other[2] + value[3] * other[3] < 0;
  for (size_t i = 0; i < parts; ++i) value[i] += ((is_opposite ? -other[i] : other[i]) - value[i]) * share;
}

Shared<AnimationClip> AnimationClip::FromXml(const XmlFile& file, pugi::xml_node element) {
  auto clip = MakeShared<AnimationClip>();
  clip->name = ReadAttribute<std::string>(file, element, "name");
  clip->loop = ReadAttribute<bool>(file, element, "loop", false);
  // Set before the tracks, which can only raise it: a length of 1 with a last key at 2 becomes 2.
  clip->length_ = ReadAttribute<float>(file, element, "length", 0);
  for (const pugi::xml_node child : element.children()) {
    const std::string_view kind = child.name();
    if (kind == "Track") {
      clip->AddTrack(ReadTrack(file, child));
    } else if (ClipEvent event; kind == "Event") {
      ReadAttributes(file, child, event);
      clip->AddEvent(std::move(event));
    } else {
      file.Fail(child, fmt::format("unknown element <{}>", kind));
    }
  }
  return clip;
}

void AnimationClip::AddTrack(Track track) {
  // For a track without keys the index wraps round and at() throws, before the clip is changed.
  length_ = std::max(length_, track.times.at(track.times.size() - 1));
  tracks_.push_back(std::move(track));
}

void AnimationClip::AddEvent(ClipEvent event) {
  if (std::ranges::count(events_, event)) return;
  // Goes after events of the same time, so those keep the order in which they were added.
  events_.insert(std::ranges::upper_bound(events_, event.time, {}, &ClipEvent::time), std::move(event));
}

}  // namespace engine
