/*
 * Turns a path into a sound event, from the XML files or from a bare clip. The first lookup builds
 * an index of the <Event> elements by lowercase path, which then lasts as a Global. Each lookup
 * that finds an element reads it into a new SoundEvent, asking Assets for its clips.
 */
#include "engine/audio/sound_event.h"

#include <SDL.h>

#include <map>

#include "engine/assets/assets.h"
#include "engine/assets/xml_fields.h"
#include "engine/base/global.h"

namespace engine {
namespace {

// Decodes the file only to reject a faulty one and to learn its length; the clip keeps the file's
// own bytes, not the samples.
Shared<SoundClip> LoadClip(const AssetFile& file) {
  SDL_AudioSpec format;
  Uint8* samples = nullptr;
  Uint32 size = 0;
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(file.bytes.data(), file.bytes.size()), SDL_TRUE, &format, &samples, &size)) {
    throw ContentError(fmt::format("{}: {}", file.name, SDL_GetError()));
  }
  SDL_FreeWAV(samples);
  // At 44100 Hz, 2 channels and 16 bits this is 176400, so 352800 bytes of samples last 2 seconds.
  const float bytes_per_second = float(format.freq) * format.channels * SDL_AUDIO_BITSIZE(format.format) / 8;
  return MakeShared<SoundClip>(file.bytes, size / bytes_per_second);
}
REGISTER_ASSET_LOADER(SoundClip, ".wav", LoadClip);

// An <Event> in its file. It is read, and its clips are loaded, only when it is played.
struct WrittenEvent {
  // Must be held along with `element`, which only points into the parsed document.
  Shared<XmlFile> file;
  pugi::xml_node element;

  Shared<SoundClip> ReadClip(pugi::xml_node from) const {
    return Assets::Require<SoundClip>(ReadAttribute<std::string>(*file, from, "clip"));
  }

  SoundEvent ReadEvent() const {
    SoundEvent event;
    ReadAttributes(*file, element, event, {"clip"});
    for (const pugi::xml_node layer : element.children("Layer")) {
      ReadAttributes(*file, layer, event.layers.emplace_back(ReadClip(layer)), {"clip"});
    }
    // Without <Layer> children the clip comes from the event element itself. With them, a clip
    // attribute there adds one more layer, whose other fields keep their defaults.
    if (event.layers.empty() || element.attribute("clip")) event.layers.emplace_back(ReadClip(element));
    return event;
  }
};

struct WrittenEvents {
  WrittenEvents() {
    for (const std::string& path : Assets::List("Sounds", ".xml")) {
      const Shared<XmlFile> file = Assets::Load<XmlFile>(path);
      if (!file) continue;
      for (const pugi::xml_node element : file->Root().children("Event")) {
        // `emplace` keeps the first element when two have the same path.
        by_path.emplace(ToLower(element.attribute("path").value()), WrittenEvent{file, element});
      }
    }
  }

  std::map<std::string, WrittenEvent> by_path;
};

}  // namespace

Shared<SoundEvent> FindSoundEvent(std::string_view path) {
  const auto& written = Global<WrittenEvents>().by_path;
  if (const auto found = written.find(ToLower(path)); found != written.end()) {
    return MakeShared<SoundEvent>(found->second.ReadEvent());
  }
  // Reached only when no event has the path, so an event wins over a clip of the same name.
  if (!Assets::HasFile(path, ".wav")) return nullptr;
  return MakeShared<SoundEvent>(SoundEvent{std::string(path), {{Assets::Require<SoundClip>(path)}}});
}

}  // namespace engine
