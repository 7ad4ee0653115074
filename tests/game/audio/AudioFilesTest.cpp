// The game's committed sounds: every clip of the sound manager and every
// music track loads, has a length fit for its use, and all of it stays small.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>

#include "engine/audio/AudioClip.h"
#include "engine/core/Template.h"
#include "engine/core/TypeRegistry.h"
#include "game/audio/GestionMusique.h"
#include "game/audio/SoundManager.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

namespace {

namespace fs = std::filesystem;

// No frame is stepped after the instantiation, so the clips are read just as the template set them
// on the component. The list of addresses ties the fields to the checks: its size against the
// registered fields, then a length, a channel count and a path of its own for each clip.
TEST(AudioFiles, TheSoundManagerTemplateSetsEveryClipToItsOwnShortSound) {
  eng::test::Harness h;
  // Set before the instantiation: a manager that starts with sounds off removes itself, and m
  // would then refer to a component that is gone.
  StoredData::sound = 1;
  eng::Object& o = h.world().instantiate(eng::Template::load("Audio/SoundManager"));
  SoundManager& m = *o.get<SoundManager>();
  const eng::AudioClip* clips[] = {&m.soundCreatePeon,
                                   &m.soundCreate,
                                   &m.soundMove,
                                   &m.soundMovePeon,
                                   &m.soundHit1,
                                   &m.soundHit2,
                                   &m.soundClic1,
                                   &m.soundClic2,
                                   &m.soundSelect,
                                   &m.soundSelectPeon,
                                   &m.soundDead,
                                   &m.soundAttack1,
                                   &m.soundAttack2,
                                   &m.soundAttackSword1,
                                   &m.soundAttackSword2,
                                   &m.soundAttackSword3,
                                   &m.soundFinish,
                                   &m.soundModeMultiSelect,
                                   &m.soundWeAreUnderAttack,
                                   &m.soundBow,
                                   &m.soundBow2,
                                   &m.soundScore,
                                   &m.soundBois,
                                   &m.soundOr,
                                   &m.soundArbre,
                                   &m.soundExplosion,
                                   &m.soundBouleDeFeu,
                                   &m.soundStructureComplet,
                                   &m.soundBuilding,
                                   &m.soundDestruction};
  // Catches a field registered on SoundManager but not listed above, which the loop would
  // otherwise skip. A registered field that is not a clip breaks the count too.
  EXPECT_EQ(std::size(clips), eng::TypeRegistry::instance().of<SoundManager>().fields.size());
  std::set<std::string> paths;
  for (const eng::AudioClip* clip : clips) {
    // Stops the test at an empty clip, before its path and length are used.
    ASSERT_FALSE(clip->empty());
    SCOPED_TRACE(clip->path());
    // The set drops repeats, so two fields sharing one file leave 29 paths for 30 clips and fail
    // the comparison after the loop.
    paths.insert(clip->path());
    EXPECT_GE(clip->length(), 0.03f);
    EXPECT_LE(clip->length(), 3.0f);  // an effect, not a tune
    EXPECT_EQ(clip->channels(), 1);
  }
  EXPECT_EQ(paths.size(), std::size(clips));  // no clip stands in for another
  EXPECT_EQ(o.get<eng::AudioSource>()->spatialBlend, 0.0f);
}

TEST(AudioFiles, TheMusicTemplateHoldsFourLoopingTracksOfHalfAMinuteOrMore) {
  eng::test::Harness h;
  eng::Object& o = h.world().instantiate(eng::Template::load("Audio/GestionMusique"));
  GestionMusique& g = *o.get<GestionMusique>();
  // The loop flag sits on the source, not on the tracks, so one check serves all four.
  EXPECT_TRUE(o.get<eng::AudioSource>()->loop);
  std::set<std::string> paths;
  for (const eng::AudioClip* track : {&g.musique1, &g.musique2, &g.musique3, &g.musique4}) {
    ASSERT_FALSE(track->empty());
    SCOPED_TRACE(track->path());
    paths.insert(track->path());
    EXPECT_GE(track->length(), 30.0f);
    EXPECT_LE(track->length(), 120.0f);
  }
  EXPECT_EQ(paths.size(), 4u);
}

// Measures the files in the source tree, so it needs neither a harness nor a loaded clip. A
// missing folder makes directory_iterator throw, which fails the test rather than passing the size
// check with zero bytes.
TEST(AudioFiles, AllTheGameSoundsTogetherStayUnderFiveMegabytes) {
  uintmax_t bytes = 0;
  int files = 0;
  for (const char* folder : {"resources/Sounds", "resources/Music"})
    for (const auto& e : fs::directory_iterator(fs::path(VASKOR_SOURCE_ASSETS) / folder)) {
      bytes += e.file_size();
      ++files;
    }
  // An exact count: a new file in either folder fails here until the number is raised, even if no
  // field uses it.
  EXPECT_EQ(files, 34);  // thirty effects and four tracks, nothing left over
  EXPECT_LT(bytes, 5u * 1024 * 1024);
}

}  // namespace
