// Sources on the engine's clock, with the silent output: how long a sound
// plays, loops, pauses, one-shots, and what stops a source's sounds.
#include "engine/audio/AudioSource.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "tests/support/Harness.h"
#include "tests/support/TempDir.h"

namespace eng::test {
namespace {

// A harness whose audio is silent, with one source ready to play.
class Audio : public testing::Test {
 protected:
  Audio() {
    AudioSystem::setOutput(AudioOutput::Silent);
    source = &h.world().create("Speaker").add<AudioSource>();
  }

  std::vector<AudioVoice> voices() { return AudioSystem::of(h.world()).voices(); }
  int framesFor(double seconds) const { return static_cast<int>(seconds * 60.0 + 0.5); }

  Harness h;
  AudioSource* source = nullptr;
  AudioClip click = AudioClip::load("TestSounds/Click");      // 0.25 s
  AudioClip bow = AudioClip::load("TestSounds/Bow");          // 0.5 s
  AudioClip chord = AudioClip::load("TestSounds/ChordLoop");  // 1.0 s
};

TEST(AudioClock, SoundPlaysForItsLengthOnTheUnscaledClock) {
  // Audio follows the unscaled clock: pausing or speeding the game changes
  // nothing. Frame rates whose frames add up a hair short of the length too.
  for (int fps : {60, 50, 30}) {
    Harness h(fps);
    AudioSource& source = h.world().create("Speaker").add<AudioSource>();
    for (float scale : {1.0f, 0.0f, 4.0f}) {
      for (const char* path : {"TestSounds/Click", "TestSounds/Bow"}) {
        SCOPED_TRACE(testing::Message() << path << " at " << fps << " fps, time scale " << scale);
        h.world().time().setTimeScale(scale);
        source.clip = AudioClip::load(path);
        source.play();
        EXPECT_TRUE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
        const int frames = static_cast<int>(source.clip.length() * fps + 0.5f);
        h.step(frames - 1);
        EXPECT_TRUE(source.isPlaying());
        EXPECT_NEAR(source.time(), (frames - 1) / static_cast<float>(fps), 1e-4f);
        h.step();
        EXPECT_FALSE(source.isPlaying());
        EXPECT_EQ(source.time(), 0.0f);
        EXPECT_TRUE(AudioSystem::of(h.world()).voices().empty());
      }
    }
  }
}

TEST_F(Audio, LoopingPlaysUntilStoppedAndPlayRestarts) {
  source->clip = chord;
  source->loop = true;
  source->play();
  h.step(framesFor(3.5));
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5f, 1e-3f);  // wrapped into the clip
  source->play();                            // from the beginning, even though it was playing
  EXPECT_EQ(source->time(), 0.0f);
  EXPECT_EQ(voices().size(), 1u);
  h.step(10);
  source->stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(voices().empty());
}

TEST_F(Audio, PauseHoldsTheClipWhereItIs) {
  source->clip = bow;
  source->play();
  h.step(12);
  source->pause();
  EXPECT_FALSE(source->isPlaying());
  h.step(framesFor(2.0));
  EXPECT_NEAR(source->time(), 0.2f, 1e-4f);
  ASSERT_EQ(voices().size(), 1u);
  EXPECT_TRUE(voices()[0].paused);
  source->unPause();
  EXPECT_TRUE(source->isPlaying());
  h.step(framesFor(0.3) - 1);
  EXPECT_TRUE(source->isPlaying());
  h.step();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(Audio, OneShotsOverlapAtTheirVolumeScale) {
  source->volume = 0.8f;
  source->playOneShot(bow, 0.1f);
  h.step(framesFor(0.25));
  source->playOneShot(bow, 1.0f);
  source->playOneShot(click);
  // One-shots leave the source's clip alone and are not "its clip playing".
  EXPECT_TRUE(source->clip.empty());
  EXPECT_FALSE(source->isPlaying());
  auto v = voices();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_NEAR(v[0].time, 0.25f, 1e-4f);
  EXPECT_FLOAT_EQ(v[0].volume, 0.08f);
  EXPECT_FLOAT_EQ(v[1].volume, 0.8f);
  EXPECT_TRUE(v[0].oneShot && v[1].oneShot && v[2].oneShot);
  EXPECT_EQ(v[0].source.get(), source);

  h.step(framesFor(0.25));  // the first bow and the click are over
  v = voices();
  ASSERT_EQ(v.size(), 1u);
  EXPECT_EQ(v[0].clip, bow);
  EXPECT_NEAR(v[0].time, 0.25f, 1e-4f);
  h.step(framesFor(0.25));
  EXPECT_TRUE(voices().empty());
}

TEST_F(Audio, VolumeAndMuteAreHeardAtOnceAndTimeRunsOn) {
  source->clip = bow;
  source->volume = 0.5f;
  source->play();
  source->playOneShot(click, 0.5f);
  EXPECT_FLOAT_EQ(voices()[0].volume, 0.5f);
  EXPECT_FLOAT_EQ(voices()[1].volume, 0.25f);
  source->mute = true;
  h.step(6);
  EXPECT_EQ(voices()[0].volume, 0.0f);
  EXPECT_EQ(voices()[1].volume, 0.0f);
  source->mute = false;
  source->volume = 7.0f;  // clamped
  EXPECT_FLOAT_EQ(voices()[0].volume, 1.0f);
  EXPECT_NEAR(source->time(), 0.1f, 1e-4f);
}

TEST_F(Audio, DisablingHidingOrDestroyingASourceStopsItsSounds) {
  const struct {
    const char* how;
    void (*act)(World&, AudioSource&);
  } cases[] = {
      {"disabled", [](World&, AudioSource& s) { s.setEnabled(false); }},
      {"hidden", [](World&, AudioSource& s) { s.object().setActive(false); }},
      {"destroyed", [](World& w, AudioSource& s) { w.destroy(s.object()); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.how);
    AudioSource& s = h.world().create(c.how).add<AudioSource>();
    s.clip = chord;
    s.loop = true;
    s.play();
    s.playOneShot(bow);
    c.act(h.world(), s);
    h.step();
    EXPECT_TRUE(voices().empty());
  }
  // A disabled source starts nothing, and says so.
  LogCapture log;
  source->setEnabled(false);
  source->clip = click;
  source->play();
  source->playOneShot(click);
  EXPECT_TRUE(voices().empty());
  EXPECT_TRUE(log.contains("AudioSource#play: /Speaker is disabled"));
}

TEST_F(Audio, PlayOnAwakeStartsWhenTheSourceBecomesActive) {
  source->clip = click;
  source->playOnAwake = true;
  source->object().setActive(false);
  EXPECT_FALSE(source->isPlaying());
  source->object().setActive(true);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(Audio, SourceKeptAliveAcrossASceneLoadPlaysOn) {
  TempDir scenes;
  std::ofstream(scenes.path() / "Empty.json") << R"({ "objects": [] })";
  Assets::addSceneFolder(scenes.path());
  source->clip = chord;
  source->loop = true;
  source->play();
  h.world().keepAlive(source->object());
  AudioSource& local = h.world().create("Local").add<AudioSource>();
  local.clip = chord;
  local.play();
  h.step(30);
  h.load("Empty");
  h.step(45);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.25f, 1e-4f);  // 1.25 s in, wrapped
  ASSERT_EQ(voices().size(), 1u);
}

TEST_F(Audio, EffectsBeyondTheVoicesReplaceTheOldestOneShotNotTheMusic) {
  source->clip = chord;
  source->loop = true;
  source->play();
  // Eight bows, then a click for each of the voices the music leaves.
  for (int i = 0; i < AudioSystem::kVoices - 1 + 8; ++i) source->playOneShot(i < 8 ? bow : click);
  auto v = voices();
  EXPECT_EQ(v.size(), static_cast<size_t>(AudioSystem::kVoices));
  EXPECT_TRUE(source->isPlaying());
  for (const AudioVoice& voice : v) {
    if (voice.oneShot) {
      EXPECT_EQ(voice.clip, click);  // the eight bows went first
    }
  }
  // Finished voices are free again.
  h.step(framesFor(0.5));
  EXPECT_EQ(voices().size(), 1u);
  for (int i = 0; i < AudioSystem::kVoices - 1; ++i) source->playOneShot(click);
  EXPECT_EQ(voices().size(), static_cast<size_t>(AudioSystem::kVoices));
}

}  // namespace
}  // namespace eng::test
