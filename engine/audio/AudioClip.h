#pragma once
// A sound clip (a sound effect or a music track), loaded by resource path from
// assets/resources/<path>.wav, else .ogg (Ogg Vorbis). Clips are decoded once
// and cached for the process; a handle is cheap to copy and compares by clip.
// Its length comes from the file itself, so it is the same with or without an
// audio device. Main thread only.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/FieldTraits.h"

namespace eng {

struct AudioClipData;

class AudioClip {
 public:
  AudioClip() = default;
  // Loads (or takes from the cache) the clip; throws LoadError for a missing or
  // unreadable file.
  static AudioClip load(std::string_view resourcePath);

  bool empty() const { return !data_; }
  explicit operator bool() const { return !empty(); }
  // Resource path it was loaded by ("" when empty).
  const std::string& path() const;
  // Seconds of sound: sample frames / frequency (0 when empty).
  float length() const;
  // Sample frames per channel in the file (0 when empty).
  int64_t samples() const;
  // Sample frames per second in the file, e.g. 44100 (0 when empty).
  int frequency() const;
  // 1 mono, 2 stereo (0 when empty).
  int channels() const;

  bool operator==(const AudioClip& other) const { return data_ == other.data_; }

  // The engine's own view of the clip (null when empty).
  const AudioClipData* data() const { return data_.get(); }

 private:
  std::shared_ptr<const AudioClipData> data_;
};

// A clip field in a scene or template: a resource path, or null for none.
template <>
struct FieldTraits<AudioClip> {
  static std::string name() { return "clip"; }
  static void read(AudioClip& out, const DataValue& v, LoadContext&) {
    out = v.isNull() ? AudioClip() : AudioClip::load(v.asString());
  }
};

}  // namespace eng
