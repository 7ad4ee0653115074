// The sound manager on the silent output: which requests play, how long a
// cue's busy flag holds, the random choices, and what a new scene resets.
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Random.h"
#include "engine/core/Template.h"
#include "game/persistence/StoredData.h"
#include "tests/support/Harness.h"

// The flags are process-wide: every test relies on running in its own process.
namespace {

using eng::AudioClip;
using eng::AudioSystem;
using eng::AudioVoice;

// Requests are static calls, served by the manager in the next stepped frame; the tests then read
// the world's voices and the static busy flags. The usual order is therefore to start the manager
// first, since its start clears requests already raised, then request, step and look.
class SoundManagerTest : public ::testing::Test {
 protected:
  SoundManagerTest() {
    // Fixed before any manager is made, so the random choices repeat from run to run. Tests that
    // need each outcome to turn up at least once depend on this.
    eng::Random::setRunSeed(20261230);
    StoredData::sound = 1;
  }

  // A manager from the game's template, past its first frame.
  void create() {
    eng::Object& o = h.world().instantiate(eng::Template::load("Audio/SoundManager"));
    // Taken before the step because the manager can remove itself in its first frame; the
    // reference then reads as empty, which the sound-off test checks.
    manager = o.get<SoundManager>();
    h.step();
  }
  // For tests that need a live manager. The returned reference is good only until the next scene
  // load removes the manager, after which start() has to be called again.
  SoundManager& start() {
    create();
    EXPECT_FALSE(manager.empty());
    return *manager;
  }

  // A snapshot returned by value: it does not follow later steps, so it has to be fetched again
  // after each one.
  std::vector<AudioVoice> voices() { return AudioSystem::of(h.world()).voices(); }
  // Sounds of this clip playing now.
  int playing(const AudioClip& clip) {
    int n = 0;
    for (const AudioVoice& v : voices()) n += v.clip == clip;
    return n;
  }
  // Sounds of this clip started in the frame just run (their clock has not moved yet).
  int startedNow(const AudioClip& clip) {
    int n = 0;
    // The exact comparison with zero works because a voice from an earlier frame has already
    // advanced by at least one frame.
    for (const AudioVoice& v : voices()) n += v.clip == clip && v.time == 0.0f;
    return n;
  }
  // Frames until `flag` clears, at most `limit`.
  double secondsHeld(const bool& flag, double started, int limit = 600) {
    // The flag comes in by reference so that the loop sees the manager clear it. If the limit runs
    // out first, the check below fails instead of the test hanging.
    for (int i = 0; i < limit && flag; ++i) h.step();
    EXPECT_FALSE(flag);
    // World seconds, not frames, counted from the time the caller noted after the step that
    // started the sound.
    return h.world().time().time() - started;
  }

  eng::test::Harness h;
  eng::Ref<SoundManager> manager;
};

// playHit has no row here: some of its requests play nothing by design, so the demand for exactly
// one voice would not hold for it.
TEST_F(SoundManagerTest, EveryCuePlaysItsClipAtItsVolume) {
  SoundManager& m = start();
  const struct {
    const char* name;
    void (*request)();
    std::vector<const AudioClip*> clips;  // one of these plays
    float volume;
  } cues[] = {
      {"BouleDeFeu", SoundManager::playBouleDeFeu, {&m.soundBouleDeFeu}, 1.0f},
      {"Explosion", SoundManager::playExplosion, {&m.soundExplosion}, 1.0f},
      {"Arbre", SoundManager::playArbre, {&m.soundArbre}, 1.0f},
      {"Or", SoundManager::playOr, {&m.soundOr}, 1.0f},
      {"Bois", SoundManager::playBois, {&m.soundBois}, 1.0f},
      {"Score", SoundManager::playScore, {&m.soundScore}, 1.0f},
      {"Clic1", SoundManager::playClic1, {&m.soundClic1}, 1.0f},
      {"Clic2", SoundManager::playClic2, {&m.soundClic2}, 1.0f},
      {"destruction", SoundManager::destruction, {&m.soundDestruction}, 1.0f},
      {"Create", SoundManager::playCreate, {&m.soundCreate}, 1.0f},
      {"CreatePeon", SoundManager::playCreatePeon, {&m.soundCreatePeon}, 1.0f},
      {"Bow", SoundManager::playBow, {&m.soundBow, &m.soundBow2}, 1.0f},
      {"Select", SoundManager::playSelect, {&m.soundSelect}, 1.0f},
      {"SelectPeon", SoundManager::playSelectPeon, {&m.soundSelectPeon}, 1.0f},
      {"Move", SoundManager::playMove, {&m.soundMove}, 1.0f},
      {"MovePeon", SoundManager::playMovePeon, {&m.soundMovePeon}, 1.0f},
      {"Attack", SoundManager::playAttack, {&m.soundAttack1, &m.soundAttack2}, 0.1f},
      {"AttackSword",
       SoundManager::playAttackSword,
       {&m.soundAttackSword1, &m.soundAttackSword2, &m.soundAttackSword3},
       0.05f},
      {"Dead", SoundManager::playDead, {&m.soundDead}, 0.3f},
      {"Finish", SoundManager::playFinish, {&m.soundFinish}, 1.0f},
      {"ModeMultiSelect", SoundManager::playModeMultiSelect, {&m.soundModeMultiSelect}, 1.0f},
      {"UnderAttack", SoundManager::playUnderAttack, {&m.soundWeAreUnderAttack}, 1.0f},
      {"Complete", SoundManager::playComplete, {&m.soundStructureComplet}, 1.0f},
      {"Building", SoundManager::playBuilding, {&m.soundBuilding}, 1.0f},
  };
  for (const auto& cue : cues) {
    SCOPED_TRACE(cue.name);
    // Effects last 3 seconds at most, so 4 seconds outlast any of them and the single voice found
    // below can only come from this cue.
    h.runSeconds(4.0);  // everything before is over
    ASSERT_TRUE(voices().empty());
    cue.request();
    h.step();
    const auto v = voices();
    ASSERT_EQ(v.size(), 1u);
    EXPECT_TRUE(v[0].oneShot);
    EXPECT_FLOAT_EQ(v[0].volume, cue.volume);
    bool known = false;
    // Cues with several clips choose one at random, so any clip of the row is accepted.
    for (const AudioClip* c : cue.clips) known = known || v[0].clip == *c;
    EXPECT_TRUE(known) << v[0].clip.path();
  }
}

TEST_F(SoundManagerTest, TenBowRequestsInOneFrameGiveOneSoundHeldForItsLength) {
  SoundManager& m = start();
  for (int i = 0; i < 10; ++i) SoundManager::playBow();
  h.step();
  const double started = h.world().time().time();
  EXPECT_FALSE(SoundManager::askBow);
  ASSERT_EQ(playing(m.soundBow) + playing(m.soundBow2), 1);
  // Follows whichever clip was drawn. It must stay a reference: a copied bool would never clear in
  // secondsHeld.
  const bool& busy = playing(m.soundBow) ? SoundManager::isBowPlay : SoundManager::isBow2Play;
  const AudioClip& clip = playing(m.soundBow) ? m.soundBow : m.soundBow2;
  EXPECT_TRUE(busy);
  const double held = secondsHeld(busy, started);
  // The flag clears on the first frame at or past the clip's end, so the hold may exceed the
  // length by less than one frame. With frames of 0.02 s, a clip of 0.05 s is held for 0.06 s,
  // inside 0.05 to 0.07. The 1e-6 absorbs rounding in the summed time.
  EXPECT_GE(held + 1e-6, clip.length());
  EXPECT_LT(held, clip.length() + h.frameTime());
  EXPECT_EQ(playing(clip), 0);  // the sound ended with its hold
}

TEST_F(SoundManagerTest, BusyFlagsHoldForTheClipOrTheScoreTick) {
  SoundManager& m = start();
  const struct {
    const char* name;
    void (*request)();
    const bool& busy;
    float hold;
  } cues[] = {
      {"Arbre", SoundManager::playArbre, SoundManager::isArbrePlay, m.soundArbre.length()},
      {"Dead", SoundManager::playDead, SoundManager::isDeadPlay, m.soundDead.length()},
      {"Building", SoundManager::playBuilding, SoundManager::isBuildingPlay,
       m.soundBuilding.length()},
      {"Score", SoundManager::playScore, SoundManager::isScorePlay, 0.02f},
  };
  for (const auto& cue : cues) {
    SCOPED_TRACE(cue.name);
    cue.request();
    h.step();
    const double started = h.world().time().time();
    EXPECT_TRUE(cue.busy);
    cue.request();  // dropped while the flag holds: no second sound
    h.step();
    // Still measured from the first sound, so a second request that renewed the hold would push
    // the result past the upper bound.
    const double held = secondsHeld(cue.busy, started);
    EXPECT_GE(held + 1e-6, cue.hold);
    EXPECT_LT(held, cue.hold + h.frameTime());
  }
  // The score clip is left out: its flag clears after 0.02 s whatever the clip's length, so its
  // sound may still be playing.
  EXPECT_EQ(playing(m.soundArbre) + playing(m.soundDead) + playing(m.soundBuilding), 0);
}

TEST_F(SoundManagerTest, ABowRequestWhileTheFirstClipPlaysCanTakeTheSecond) {
  SoundManager& m = start();
  // Requests every frame: each draw picks a clip; a busy one drops the request.
  eng::Random mirror = eng::Random::forOwner(static_cast<uint64_t>(m.instanceId()));
  int both = 0;
  for (int frame = 0; frame < 120; ++frame) {
    // Copied before the request because the step can change both flags. A flag that clears during
    // the step does not let that frame's request through.
    const bool bowBusy = SoundManager::isBowPlay, bow2Busy = SoundManager::isBow2Play;
    SoundManager::playBow();
    h.step();
    // Drawn once every frame, even when the request will be dropped, because the manager draws
    // then too; skipping one would put the two generators out of step.
    const bool second = mirror.range_inclusive(0, 1) == 1;
    // A busy clip is not replaced by the other: a draw of 1 while the second clip is busy expects
    // no start from either.
    EXPECT_EQ(startedNow(m.soundBow2), second && !bow2Busy ? 1 : 0) << "frame " << frame;
    EXPECT_EQ(startedNow(m.soundBow), !second && !bowBusy ? 1 : 0) << "frame " << frame;
    both += playing(m.soundBow) == 1 && playing(m.soundBow2) == 1;
    EXPECT_LE(playing(m.soundBow), 1);
    EXPECT_LE(playing(m.soundBow2), 1);
  }
  EXPECT_GT(both, 0);  // the two clips did overlap
}

// Unlike the bow, the draw here only decides between silence (1) and a hit (0). A hit takes the
// first clip if it is free, else the second, and is dropped when both are busy.
TEST_F(SoundManagerTest, HalfTheHitsAreSilentAndTheSecondClipCoversABusyFirst) {
  SoundManager& m = start();
  eng::Random mirror = eng::Random::forOwner(static_cast<uint64_t>(m.instanceId()));
  int silent = 0, first = 0, second = 0, dropped = 0;
  const int requests = 400;
  for (int frame = 0; frame < requests; ++frame) {
    const bool busy1 = SoundManager::isHit1Play, busy2 = SoundManager::isHit2Play;
    SoundManager::playHit();
    h.step();
    const int started1 = startedNow(m.soundHit1), started2 = startedNow(m.soundHit2);
    if (mirror.range_inclusive(0, 1) == 1) {
      ++silent;
      EXPECT_EQ(started1 + started2, 0) << "frame " << frame;
    } else if (!busy1) {
      ++first;
      EXPECT_EQ(started1, 1) << "frame " << frame;
      EXPECT_EQ(started2, 0) << "frame " << frame;
    } else if (!busy2) {
      ++second;
      EXPECT_EQ(started1, 0) << "frame " << frame;
      EXPECT_EQ(started2, 1) << "frame " << frame;
    } else {
      ++dropped;
      EXPECT_EQ(started1 + started2, 0) << "frame " << frame;
    }
  }
  // For 400 requests this accepts 160 to 240 silent ones. The three checks after it prove that
  // every other branch was reached.
  EXPECT_NEAR(silent, requests / 2, requests / 10);
  EXPECT_GT(first, 0);
  EXPECT_GT(second, 0);
  EXPECT_GT(dropped, 0);
}

TEST_F(SoundManagerTest, SoundOffRemovesTheManagerAndLeavesRequestsRaised) {
  StoredData::sound = 0;
  // Raised before the manager exists, to show that one starting with sounds off neither serves nor
  // clears them.
  SoundManager::playBow();
  SoundManager::playDead();
  create();
  EXPECT_TRUE(manager.empty());
  EXPECT_TRUE(SoundManager::askBow);
  EXPECT_TRUE(SoundManager::askDead);
  h.step(10);
  EXPECT_TRUE(voices().empty());

  // Switched on, the next scene's manager plays, starting from clear flags.
  StoredData::sound = 1;
  // The bow request left over from above is wiped by this start, so only a request made afterwards
  // can play.
  SoundManager& m = start();
  EXPECT_FALSE(SoundManager::askBow);
  SoundManager::playDead();
  h.step();
  EXPECT_EQ(playing(m.soundDead), 1);
}

TEST_F(SoundManagerTest, ClicksDestructionAndCompletionOverlapThemselves) {
  SoundManager& m = start();
  const struct {
    const char* name;
    void (*request)();
    const AudioClip& clip;
  } cues[] = {
      {"Clic1", SoundManager::playClic1, m.soundClic1},
      {"Clic2", SoundManager::playClic2, m.soundClic2},
      {"destruction", SoundManager::destruction, m.soundDestruction},
      {"Complete", SoundManager::playComplete, m.soundStructureComplet},
  };
  for (const auto& cue : cues) {
    SCOPED_TRACE(cue.name);
    // Each request gets a frame of its own, giving three separate starts. The first sound is two
    // frames old when counted, so the clip has to last longer than that.
    for (int i = 0; i < 3; ++i) {
      cue.request();
      h.step();
    }
    EXPECT_EQ(playing(cue.clip), 3);
    h.runSeconds(2.0);
  }
}

TEST_F(SoundManagerTest, TheFinishCuePlaysOncePerScene) {
  SoundManager& m = start();
  SoundManager::playFinish();
  h.step();
  EXPECT_EQ(playing(m.soundFinish), 1);
  h.runSeconds(m.soundFinish.length() + 1.0);
  EXPECT_TRUE(SoundManager::isFinishPlay);  // held although the clip is over
  // The request is consumed but plays nothing, because the busy flag of this cue is not released
  // when its clip ends.
  SoundManager::playFinish();
  h.step();
  EXPECT_FALSE(SoundManager::askFinish);
  EXPECT_EQ(playing(m.soundFinish), 0);

  // From here on m refers to a removed manager; only next may be used.
  h.load("Empty");  // the next scene brings its own manager
  EXPECT_TRUE(manager.empty());
  SoundManager& next = start();
  EXPECT_FALSE(SoundManager::isFinishPlay);
  SoundManager::playFinish();
  h.step();
  EXPECT_EQ(playing(next.soundFinish), 1);
}

TEST_F(SoundManagerTest, StartClearsFlagsLeftByThePreviousScene) {
  start();
  SoundManager::playBow();
  SoundManager::playBuilding();
  SoundManager::playFinish();
  h.step();
  ASSERT_TRUE(SoundManager::isBuildingPlay);
  // No step follows before the load, so the request is still pending when the scene goes.
  SoundManager::playDead();  // raised, never served: the scene ends first
  h.load("Empty");
  EXPECT_TRUE(manager.empty());
  // The busy flags of the sounds cut off by the scene change are still set.
  EXPECT_TRUE(SoundManager::isBuildingPlay);
  EXPECT_TRUE(SoundManager::isFinishPlay);
  EXPECT_TRUE(SoundManager::askDead);

  SoundManager& m = start();
  EXPECT_FALSE(SoundManager::isBuildingPlay);
  EXPECT_FALSE(SoundManager::isFinishPlay);
  EXPECT_FALSE(SoundManager::isBowPlay || SoundManager::isBow2Play);
  EXPECT_FALSE(SoundManager::askDead);
  // A busy flag left set would drop this request, so the sound proves that the reset works and not
  // just that the flag reads false.
  SoundManager::playBuilding();
  h.step();
  EXPECT_EQ(playing(m.soundBuilding), 1);
}

}  // namespace
