// The music player: one survives scene loads, the request code picks and
// restarts a track, and the music setting mutes it without stopping it.
#include "game/audio/GestionMusique.h"

#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Template.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

// The player and its code are process-wide: every test runs in its own process.
namespace {

using eng::AudioSource;

class GestionMusiqueTest : public ::testing::Test {
 protected:
  GestionMusiqueTest() { StoredData::music = 1; }

  eng::Ref<GestionMusique> make() {
    eng::Object& o = h.world().instantiate(eng::Template::load("Audio/GestionMusique"));
    return o.get<GestionMusique>();
  }
  // The first player, past its first frame: track 1 plays.
  GestionMusique& first() {
    player = make();
    h.step();
    return *player;
  }
  AudioSource& source() { return *player->_audio; }
  size_t sounds() { return eng::AudioSystem::of(h.world()).voices().size(); }

  eng::test::Harness h;
  eng::Ref<GestionMusique> player;
};

TEST_F(GestionMusiqueTest, TheFirstPlayerBecomesTheInstanceAndPlaysTrackOneLooping) {
  GestionMusique& p = first();
  EXPECT_EQ(GestionMusique::Instance(), &p);
  EXPECT_EQ(GestionMusique::askMusique, 98);
  EXPECT_TRUE(source().isPlaying());
  EXPECT_EQ(source().clip, p.musique1);
  h.runSeconds(p.musique1.length() + 2.0);  // the source loops
  EXPECT_TRUE(source().isPlaying());
  EXPECT_NEAR(source().time(), 2.0f, 0.05f);
}

TEST_F(GestionMusiqueTest, ASecondPlayerRemovesItselfWithoutTouchingTheCode) {
  GestionMusique& p = first();
  GestionMusique::askMusique = 42;
  eng::Ref<GestionMusique> copy = make();
  EXPECT_EQ(GestionMusique::askMusique, 42);
  h.step();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(GestionMusique::Instance(), &p);
  EXPECT_EQ(GestionMusique::askMusique, 42);
  EXPECT_EQ(sounds(), 1u);  // only the first player's track
}

TEST_F(GestionMusiqueTest, CodesPlayTheirTrackFromTheStartAndOthersStartNothing) {
  GestionMusique& p = first();
  const struct {
    int code;
    const eng::AudioClip* track;  // null: nothing starts
    int after;
  } cases[] = {
      {2, &p.musique2, 99}, {3, &p.musique3, 99}, {4, &p.musique4, 99}, {1, &p.musique1, 98},
      {98, nullptr, 98},    {99, nullptr, 99},    {-1, nullptr, -1},    {5, nullptr, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    source().stop();
    GestionMusique::askMusique = c.code;
    h.step();
    EXPECT_EQ(GestionMusique::askMusique, c.after);
    EXPECT_EQ(source().isPlaying(), c.track != nullptr);
    if (c.track) {
      EXPECT_EQ(source().clip, *c.track);
    }
  }
}

TEST_F(GestionMusiqueTest, CodeOneRestartsTrackOneFromItsBeginning) {
  first();
  h.runSeconds(5.0);
  ASSERT_NEAR(source().time(), 5.0f, 0.05f);
  GestionMusique::askMusique = 1;  // back in the menu
  h.step();
  EXPECT_TRUE(source().isPlaying());
  EXPECT_EQ(source().time(), 0.0f);
  EXPECT_EQ(sounds(), 1u);
}

TEST_F(GestionMusiqueTest, TheMusicSettingMutesWithoutStopping) {
  first();
  h.runSeconds(1.0);
  StoredData::music = 0;
  h.step();
  ASSERT_EQ(sounds(), 1u);
  EXPECT_EQ(eng::AudioSystem::of(h.world()).voices()[0].volume, 0.0f);
  EXPECT_TRUE(source().isPlaying());
  h.runSeconds(2.0);
  StoredData::music = 1;
  h.step();
  EXPECT_FLOAT_EQ(eng::AudioSystem::of(h.world()).voices()[0].volume, 1.0f);
  EXPECT_NEAR(source().time(), 3.0f, 0.05f);  // went on while muted
}

TEST_F(GestionMusiqueTest, ThePlayerSurvivesASceneLoadAndPlaysOn) {
  GestionMusique& p = first();
  h.runSeconds(1.0);
  h.load("Empty");
  h.step();
  ASSERT_FALSE(player.empty());
  EXPECT_EQ(GestionMusique::Instance(), &p);
  EXPECT_TRUE(source().isPlaying());
  EXPECT_NEAR(source().time(), 1.0f + h.frameTime(), 0.05f);
  // The scene's own copy goes; the match then asks for its track.
  eng::Ref<GestionMusique> copy = make();
  GestionMusique::askMusique = 2;
  h.step();
  EXPECT_TRUE(copy.empty());
  EXPECT_EQ(source().clip, p.musique2);
}

TEST_F(GestionMusiqueTest, CodeZeroRemovesThePlayerAndANewOneTakesOver) {
  first();
  GestionMusique::askMusique = 0;
  h.step();
  EXPECT_TRUE(player.empty());
  EXPECT_EQ(GestionMusique::Instance(), nullptr);
  EXPECT_EQ(GestionMusique::askMusique, -1);
  EXPECT_EQ(sounds(), 0u);
  GestionMusique& next = first();
  EXPECT_EQ(GestionMusique::Instance(), &next);
  EXPECT_EQ(GestionMusique::askMusique, 98);
}

}  // namespace
