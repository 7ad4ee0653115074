// The device output on SDL's dummy driver, and a device that fails to open.
// The device stays open for the rest of a process once opened, so each case
// runs in a fresh process of its own.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/detail/AudioClipData.h"
#include "engine/audio/detail/Mixer.h"
#include "engine/core/Log.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

constexpr float kStep = 1.0f / 128.0f;  // the mixer's volume steps

// Runs the scenario, catching its failures, tells them on standard error and
// exits: 0 when all went well.
template <class F>
[[noreturn]] void runAndExit(F scenario) {
  testing::TestPartResultArray results;
  {
    testing::ScopedFakeTestPartResultReporter catcher(
        testing::ScopedFakeTestPartResultReporter::INTERCEPT_ALL_THREADS, &results);
    scenario();
  }
  int failures = 0;
  for (int i = 0; i < results.size(); ++i) {
    const testing::TestPartResult& r = results.GetTestPartResult(i);
    if (!r.failed()) continue;
    ++failures;
    std::fprintf(stderr, "%s:%d: %s\n", r.file_name() ? r.file_name() : "?", r.line_number(),
                 r.summary());
  }
  std::exit(failures ? 1 : 0);
}

// Runs the scenario in a new process started afresh; its failures show here.
template <class F>
void inFreshProcess(F scenario) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(runAndExit(scenario), testing::ExitedWithCode(0), "");
}

TEST(AudioDevice, MixerChannelsFollowTheEngineClock) {
  inFreshProcess([] {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    Harness h;
    AudioSystem::setOutput(AudioOutput::Device);
    AudioSource& s = h.world().create("Speaker").add<AudioSource>();
    ASSERT_EQ(AudioSystem::of(h.world()).output(), AudioOutput::Device);

    // The mixer's own decode agrees with the length read from the file.
    for (const char* path : {"TestSounds/Click", "TestSounds/Chime"}) {
      AudioClip clip = AudioClip::load(path);
      EXPECT_NEAR(Mixer::decodedLength(*clip.data()), clip.length(), 1e-3) << path;
    }

    s.clip = AudioClip::load("TestSounds/ChordLoop");
    s.loop = true;
    s.volume = 0.5f;
    s.play();
    s.playOneShot(AudioClip::load("TestSounds/Click"), 0.5f);
    EXPECT_TRUE(Mixer::playing(0));
    EXPECT_NEAR(Mixer::volume(0), 0.5f, kStep);
    EXPECT_NEAR(Mixer::volume(1), 0.25f, kStep);

    h.step(15);  // the click is over by our clock: its channel is stopped
    EXPECT_FALSE(Mixer::playing(1));
    EXPECT_TRUE(Mixer::playing(0));

    s.volume = 0.25f;
    h.step();
    EXPECT_NEAR(Mixer::volume(0), 0.25f, kStep);
    s.mute = true;
    h.step();
    EXPECT_EQ(Mixer::volume(0), 0.0f);

    s.pause();
    EXPECT_TRUE(Mixer::paused(0));
    s.unPause();
    EXPECT_FALSE(Mixer::paused(0));
    s.stop();
    EXPECT_FALSE(Mixer::playing(0));
  });
}

TEST(AudioDevice, ADeviceThatFailsLeavesTheSystemSilentButKeepingTime) {
  inFreshProcess([] {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Harness h;
    LogCapture log;
    AudioSystem::setOutput(AudioOutput::Device);
    AudioSource& s = h.world().create("Speaker").add<AudioSource>();
    EXPECT_EQ(AudioSystem::of(h.world()).output(), AudioOutput::Silent);
    EXPECT_TRUE(log.contains("Audio#no audio device, running silent"));
    s.clip = AudioClip::load("TestSounds/Click");
    s.play();
    h.step(14);
    EXPECT_TRUE(s.isPlaying());
    h.step();
    EXPECT_FALSE(s.isPlaying());
  });
}

}  // namespace
}  // namespace eng::test
