// The player's volumes against the stored switches: a volume scales what a
// switch lets through, and a switch off is silence whatever the volume.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Template.h"
#include "game/audio/GestionMusique.h"
#include "game/audio/SoundManager.h"
#include "game/persistence/PlayerOptions.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

// The switches and options are process-wide: every test runs in its own process.
namespace {

struct VolumeCase {
  int32_t switchOn;  // the stored sound or music switch
  int32_t volume;    // the player's volume, percent
  float heard;       // expected: -1 for no sound at all
};

// Sounds off removes the manager at its start: no effect plays at all.
constexpr VolumeCase kCases[] = {
    {1, 100, 1.0f}, {1, 50, 0.5f}, {1, 0, 0.0f}, {0, 100, -1.0f}, {0, 50, -1.0f},
};

TEST(PlayerVolume, TheEffectsVolumeScalesEveryEffectWhileTheSwitchSilencesThem) {
  for (const VolumeCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "sound " << c.switchOn << ", volume " << c.volume);
    eng::test::Harness h;
    StoredData::sound = c.switchOn;
    PlayerOptions::effectsVolume = c.volume;
    h.world().instantiate(eng::Template::load("Audio/SoundManager"));
    h.step();
    SoundManager::playClic1();
    SoundManager::playDead();  // a quieter cue keeps its own share
    h.step();
    const auto voices = eng::AudioSystem::of(h.world()).voices();
    if (c.heard < 0) {
      EXPECT_TRUE(voices.empty());
      continue;
    }
    ASSERT_EQ(voices.size(), 2u);
    EXPECT_FLOAT_EQ(voices[0].volume, c.heard);
    EXPECT_FLOAT_EQ(voices[1].volume, c.heard * 0.3f);
  }
}

TEST(PlayerVolume, TheMusicVolumeScalesTheMusicWhileTheSwitchMutesIt) {
  eng::test::Harness h;
  h.world().instantiate(eng::Template::load("Audio/GestionMusique"));
  for (const VolumeCase& c : kCases) {
    SCOPED_TRACE(testing::Message() << "music " << c.switchOn << ", volume " << c.volume);
    StoredData::music = c.switchOn;
    PlayerOptions::musicVolume = c.volume;
    h.step();
    const auto voices = eng::AudioSystem::of(h.world()).voices();
    ASSERT_EQ(voices.size(), 1u);  // the track plays on, muted or not
    EXPECT_FLOAT_EQ(voices[0].volume, c.heard < 0 ? 0.0f : c.heard);
  }
}

}  // namespace
