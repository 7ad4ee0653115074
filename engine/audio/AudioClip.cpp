/*
 * Loads clips through a process-wide cache and answers questions about them from the shared
 * record. Loading reads the sound's measurements from the file, but decodes it only if the mixer
 * is open. decodeLoadedClips passes every cached clip to the mixer, including those loaded while
 * it was closed.
 */
#include "engine/audio/AudioClip.h"

#include <map>
#include <stdexcept>

#include "engine/audio/detail/AudioClipData.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/audio/detail/SoundFile.h"
#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"

namespace eng {
namespace {

// By file rather than by resource path, so that a path found in another
// resource folder is another clip.
std::map<std::filesystem::path, std::shared_ptr<const AudioClipData>>& cache() {
  // The map owns a share of each record, so clip data outlives the last AudioClip that uses it.
  static std::map<std::filesystem::path, std::shared_ptr<const AudioClipData>> c;
  return c;
}

}  // namespace

void decodeLoadedClips() {
  for (auto& [file, data] : cache()) Mixer::decode(*data);
}

AudioClip AudioClip::load(std::string_view resourcePath) {
  const std::string path(resourcePath);
  auto file = Assets::resourcePath(path, AssetKind::Clip);
  if (!file) throw LoadError("no clip \"" + path + "\" (resources/" + path + ".wav or .ogg)");
  AudioClip clip;
  if (auto it = cache().find(*file); it != cache().end()) {
    // Handles to one file share one record and compare equal; path() then gives the path of the
    // first load.
    clip.data_ = it->second;
    return clip;
  }
  auto data = std::make_shared<AudioClipData>();
  data->path = path;
  data->file = *file;
  data->display = Assets::display(*file);
  try {
    const SoundFileInfo info = readSoundFile(*file);
    data->samples = info.samples;
    data->frequency = info.frequency;
    data->channels = info.channels;
  } catch (const std::runtime_error& e) {
    throw LoadError(data->display + ": " + e.what());
  }
  // The cast keeps the division from dropping the fraction: 22050 frames at 44100 per second give
  // 0.5 seconds.
  data->length = static_cast<double>(data->samples) / data->frequency;
  if (Mixer::isOpen()) Mixer::decode(*data);
  // Stored only after everything succeeded, so a failed load is tried again next time, and before
  // the move below, which empties data.
  cache()[*file] = data;
  clip.data_ = std::move(data);
  return clip;
}

const std::string& AudioClip::path() const {
  static const std::string none;
  return data_ ? data_->path : none;
}

float AudioClip::length() const {
  return data_ ? static_cast<float>(data_->length) : 0.0f;
}
int64_t AudioClip::samples() const {
  return data_ ? data_->samples : 0;
}
int AudioClip::frequency() const {
  return data_ ? data_->frequency : 0;
}
int AudioClip::channels() const {
  return data_ ? data_->channels : 0;
}

}  // namespace eng
