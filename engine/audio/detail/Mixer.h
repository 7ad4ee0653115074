#pragma once
// Engine-private: the process's audio device on SDL_mixer. It is opened at
// most once per process and closed at exit. Channels are numbered
// 0..kChannels-1; the audio system decides which one each sound uses, and all
// calls come from the main thread (no mixer callback is installed).
#include <string>

namespace eng {

struct AudioClipData;

class Mixer {
 public:
  static constexpr int kChannels = 32;

  // Opens the device unless it is open already; false, with the reason, when it
  // cannot be opened (a later call tries again).
  static bool open(std::string& error);
  static bool isOpen();

  // Decodes the clip for the device once; false when no device is open or the
  // mixer cannot decode it.
  static bool decode(const AudioClipData& clip);

  // Starts the clip on a channel from its beginning, at a volume of 0..1.
  static bool play(int channel, const AudioClipData& clip, bool loop, float volume);
  static void halt(int channel);
  static void pause(int channel);
  static void resume(int channel);
  static void setVolume(int channel, float volume);

  // The mixer's own view of a channel and a clip, for checks against the
  // engine's clock.
  static bool playing(int channel);
  static bool paused(int channel);
  static float volume(int channel);
  // Seconds of the decoded sound at the device's rate (0 when not decoded).
  static double decodedLength(const AudioClipData& clip);
};

}  // namespace eng
