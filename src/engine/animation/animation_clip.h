#pragma once

#include <pugixml.hpp>

#include <string>
#include <vector>

#include "engine/base/checked.h"
#include "engine/base/records/fields.h"

namespace engine {

class XmlFile;

// A kRotation is a quaternion (x, y, z, w). kEuler is in degrees, and can make several turns between two keys.
enum class TrackKind { kPosition, kRotation, kEuler, kScale, kActive, kShape, kField };

struct TrackTarget {
  // From the animator's node; empty for that node itself.
  std::string path;
  TrackKind kind = TrackKind::kPosition;
  // The blend shape's name, or "Component.field".
  std::string member;

  friend bool operator==(const TrackTarget&, const TrackTarget&) = default;
};

// The keys of one value, which has up to four parts.
struct Track {
  static constexpr size_t kMostParts = 4;

  TrackTarget target;
  std::vector<float> times;
  std::vector<float> values;
  bool stepped = false;

  // Writes the value's parts. A kEuler is given as a quaternion.
  void Sample(float time, float* value) const;
};

// Moves `value` towards `other`, the short way round for a quaternion, which is left unnormalised.
void BlendValue(float* value, const float* other, size_t parts, float share, bool is_rotation);

// Sent to the animator's node as a message when the clip passes `time`.
struct ClipEvent {
  float time = 0;
  std::string name;
  std::string text;
  FIELDS(time, name, text)

  friend bool operator==(const ClipEvent&, const ClipEvent&) = default;
};

class AnimationClip {
 public:
  // From a <Clip> element. Throws a ContentError.
  static Shared<AnimationClip> FromXml(const XmlFile& file, pugi::xml_node element);

  // In seconds: up to the last key, unless it was made longer.
  float Length() const { return length_; }
  const std::vector<Track>& Tracks() const { return tracks_; }
  // Only before the clip is given to a controller.
  void AddTrack(Track track);

  const std::vector<ClipEvent>& Events() const { return events_; }
  // For all who play this clip. An event that it already has is not added again.
  void AddEvent(ClipEvent event);

  std::string name;
  bool loop = false;

 private:
  float length_ = 0;
  std::vector<Track> tracks_;
  std::vector<ClipEvent> events_;
};

}  // namespace engine
