// Clips: lengths from the files, the cache, clip fields in templates and the
// errors of missing or damaged files. No audio device is needed.
#include "engine/audio/AudioClip.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/LoadError.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace eng::test {
namespace {

using testing::HasSubstr;

// Loads clips from disk and checks their decoded lengths, their use in templates and the errors
// when they can't be loaded. Each row of this table pairs a path with its expected seconds and
// samples, which must agree at 44100 Hz mono: 0.25 s * 44100 = 11025 samples.
struct ClipCase {
  const char* path;
  float length;
  int64_t samples;
};

TEST(AudioClip, LengthComesFromTheDecodedSampleCount) {
  Harness h;
  const ClipCase cases[] = {
      {"TestSounds/Click", 0.25f, 11025},
      {"TestSounds/Bow", 0.5f, 22050},
      {"TestSounds/ChordLoop", 1.0f, 44100},
      {"TestSounds/Chime", 0.75f, 33075},  // Ogg Vorbis
  };
  for (const ClipCase& c : cases) {
    SCOPED_TRACE(c.path);
    AudioClip clip = AudioClip::load(c.path);
    EXPECT_EQ(clip.path(), c.path);
    EXPECT_EQ(clip.samples(), c.samples);
    EXPECT_EQ(clip.frequency(), 44100);
    EXPECT_EQ(clip.channels(), 1);
    EXPECT_FLOAT_EQ(clip.length(), c.length);
    EXPECT_EQ(AudioClip::load(c.path), clip);  // cached
  }
  // Different paths must compare unequal, or the equality check in the loop would prove nothing.
  EXPECT_NE(AudioClip::load("TestSounds/Click"), AudioClip::load("TestSounds/Bow"));
  AudioClip none;
  EXPECT_TRUE(none.empty());
  EXPECT_EQ(none.length(), 0.0f);
}

TEST(AudioClip, TemplateFieldLoadsAClipByResourcePath) {
  Harness h;
  AudioSystem::setOutput(AudioOutput::Silent);
  Object& speaker = h.world().instantiate(Template::load("TestSounds/Speaker"));
  AudioSource* source = speaker.get<AudioSource>();
  ASSERT_NE(source, nullptr);
  EXPECT_EQ(source->clip, AudioClip::load("TestSounds/ChordLoop"));
  EXPECT_FLOAT_EQ(source->clip.length(), 1.0f);
  EXPECT_FLOAT_EQ(source->volume, 0.5f);
  EXPECT_TRUE(source->loop);
  // No frame has been stepped, so the clip must already have started during instantiate.
  EXPECT_TRUE(source->isPlaying());  // playOnAwake
}

TEST(AudioClip, MissingOrDamagedClipsAreClearErrors) {
  Harness h;
  TempDir dir;
  Assets::addResourceFolder(dir.path());
  // The temporary stream closes at the end of the statement, so the bytes are on disk before any
  // load.
  std::ofstream(dir.path() / "Noise.wav") << "RIFF, but not a sound";
  std::ofstream(dir.path() / "Text.ogg") << "just some text";
  // The explicit count of 6 keeps the two zero bytes; a plain C string would end after "OggS".
  std::ofstream(dir.path() / "Cut.ogg", std::ios::binary) << std::string("OggS\0\0", 6);

  const struct {
    const char* path;
    // Every part must occur in the one message. The Cut row asks only for the file name, leaving
    // the decoder's wording open.
    std::vector<std::string> says;
  } cases[] = {
      {"TestSounds/NoSuchClip",
       {"no clip \"TestSounds/NoSuchClip\"", "resources/TestSounds/NoSuchClip.wav or .ogg"}},
      {"../TestSounds/Click", {"no clip \"../TestSounds/Click\""}},
      {"Noise", {"Noise.wav: not a readable WAV file"}},
      {"Text", {"Text.ogg: not a WAV or Ogg Vorbis file"}},
      {"Cut", {"Cut.ogg: "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      AudioClip::load(c.path);
      // Records the failure without returning, unlike FAIL, so the remaining rows still run.
      ADD_FAILURE() << "loaded";
    } catch (const LoadError& e) {
      for (const std::string& part : c.says) EXPECT_THAT(e.what(), HasSubstr(part));
    }
  }
}

TEST(AudioClip, MissingClipInATemplateNamesTheFileAndTheField) {
  Harness h;
  try {
    h.world().instantiate(Template::load("TestSounds/BadSpeaker"));
    FAIL() << "built";
  } catch (const LoadError& e) {
    EXPECT_THAT(e.what(), HasSubstr("TestSounds/BadSpeaker.json"));
    EXPECT_THAT(e.what(), HasSubstr("AudioSource.clip"));
    // The clip's own error must survive inside the message that adds the template file and the
    // field.
    EXPECT_THAT(e.what(), HasSubstr("no clip \"TestSounds/NoSuchClip\""));
  }
}

}  // namespace
}  // namespace eng::test
