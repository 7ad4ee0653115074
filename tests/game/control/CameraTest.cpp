// The match camera: its limits by kind of scene, the glide, keys, wheel,
// fingers, pinch and edge scrolling, at any frame rate and screen density.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>

#include <glm/vec3.hpp>

#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Settings.h"
#include "game/control/MultiSelectToggle.h"
#include "game/control/SelectionBehavior.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/PlayerOptions.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

struct Limits {
  int minX, maxX, minZ, maxZ;
};
// The limits are written out here rather than read from the component, so changing them there
// makes these tests fail until both agree.
constexpr Limits village{51, 420, 0, 415};
constexpr Limits level{280, 700, 230, 630};

// CameraField: the main camera with its selection components and nothing else;
// CameraMatch: the same beside a match manager.
struct CameraRig {
  // The camera's start runs in the first step, not while loading. Until then a test may still set
  // flags or move the camera, but a height set before that step is replaced by 50.
  explicit CameraRig(int fps = 60, const std::string& scene = "CameraField") : h(fps) {
    h.load(scene);
    self = h.component<SelectionBehavior>("Main Camera");
  }
  Transform& camera() const { return h.find("Main Camera")->transform(); }
  glm::vec3 position() const { return camera().position(); }
  float pitch() const { return camera().eulerAngles().x; }
  // Runs until the injector has played everything, then `after` more frames.
  void playOut(const InputInjector& in, int after = 0, const std::function<void()>& each = {}) {
    // The callback runs after each frame, in the extra frames as well, so a watcher also sees the
    // glide after the last input and can record peaks that the final position hides.
    while (!in.idle()) {
      h.step();
      if (each) each();
    }
    for (int i = 0; i < after; ++i) {
      h.step();
      if (each) each();
    }
  }

  Harness h;
  SelectionBehavior* self = nullptr;
};

// Cases print as their names.
template <class Case>
requires requires(const Case& c) {
  c.name;
}
// GoogleTest finds this overload through the namespace of the case types. Without it a failing
// case would be printed as raw bytes; the constraint keeps it to types that have a name.
void PrintTo(const Case& c, std::ostream* os) {
  *os << c.name;
}

void expectLimits(const SelectionBehavior& s, const Limits& l) {
  EXPECT_EQ(s.minXCam, l.minX);
  EXPECT_EQ(s.maxXCam, l.maxX);
  EXPECT_EQ(s.minZCam, l.minZ);
  EXPECT_EQ(s.maxZCam, l.maxZ);
}

// ----- Which limits a scene gets.

struct KindCase {
  const char* name;
  const char* scene;
  bool isVillage, isVillageEnemy;  // the manager's, or the match state's without one
  int niveau;                      // the level number as it stands when the scene starts
  Limits limits;
};

class CameraLimitsByKind : public testing::TestWithParam<KindCase> {};

TEST_P(CameraLimitsByKind, ComeFromTheVillageFlagsNotTheLevelNumber) {
  const KindCase& c = GetParam();
  GestionJeu::niveau = c.niveau;
  // The match state is set before the rig is built, so it already stands when the scene loads and
  // takes its first step. In CameraField, which has no manager, it is the only source of the
  // flags.
  GestionJeu::isVillageStatic = c.isVillage;
  GestionJeu::isVillageEnemyStatic = c.isVillageEnemy;
  CameraRig rig(60, c.scene);
  ASSERT_TRUE(rig.self);
  // The manager exists only once the scene is loaded, so its own flags are set here, still ahead
  // of the first step, where the limits are chosen.
  if (GestionJeu* m = rig.h.component<GestionJeu>("GestionJeu")) {
    m->isVillage = c.isVillage;
    m->isVillageEnemy = c.isVillageEnemy;
  }
  // The point (300, 300) lies inside both sets of limits, so neither should move it. The height of
  // 30 differs from the expected 50 on purpose: it shows that the start sets the height itself.
  rig.camera().setPosition({300, 30, 300});
  rig.h.step();
  expectLimits(*rig.self, c.limits);
  EXPECT_FLOAT_EQ(rig.position().y, 50) << "start height";
  EXPECT_FLOAT_EQ(rig.position().x, 300) << "x and z are kept";
  EXPECT_FLOAT_EQ(rig.position().z, 300);
  EXPECT_NEAR(rig.pitch(), 60, 1e-3);
}

// The level numbers are picked to mislead: 101 must still give the village limits and 100 the
// level limits, so a choice made by the number would fail.
INSTANTIATE_TEST_SUITE_P(
    Scenes, CameraLimitsByKind,
    testing::Values(
        // The way out of a match clears the level number before the own village loads.
        KindCase{"OwnVillageAfterTheWayOut", "CameraMatch", true, false, 0, village},
        KindCase{"EnemyVillage", "CameraMatch", false, true, 101, village},
        KindCase{"CampaignLevel", "CameraMatch", false, false, 3, level},
        KindCase{"OwnVillageWithoutAManager", "CameraField", true, false, 0, village},
        KindCase{"LevelWithoutAManager", "CameraField", false, false, 100, level}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraLimits, TheOwnVillageAfterAnEnemyVillageGetsTheVillageLimits) {
  Harness h;
  GestionJeu::niveau = 101;
  h.load("CameraMatch");
  h.component<GestionJeu>("GestionJeu")->isVillageEnemy = true;
  h.step(3);
  expectLimits(*h.component<SelectionBehavior>("Main Camera"), village);

  // Back home: the way out has cleared the level number.
  GestionJeu::niveau = 0;
  // Loading again in the same harness keeps the static match state but brings a new manager and a
  // new camera, so both components are looked up afresh instead of being kept from the first
  // scene.
  h.load("CameraMatch");
  h.component<GestionJeu>("GestionJeu")->isVillage = true;
  h.step(3);
  expectLimits(*h.component<SelectionBehavior>("Main Camera"), village);
}

// ----- Keys, drags and the glide stay inside the limits.

enum class Gesture { KeyLeft, KeyRight, KeyUp, KeyDown, DragRight, DragLeft, DragUp, DragDown };

struct SweepCase {
  const char* name;
  bool isVillage;
  Gesture gesture;
};

class CameraSweep : public testing::TestWithParam<SweepCase> {};

TEST_P(CameraSweep, NeverLeavesTheLimitsByMoreThanOneStep) {
  const SweepCase& c = GetParam();
  GestionJeu::isVillageStatic = c.isVillage;
  const Limits& l = c.isVillage ? village : level;
  CameraRig rig;
  // The sweep starts in the middle of the limits, (235.5, 207.5) for the village and (490, 430)
  // for a level, so at most 210 units separate the camera from the bound it is pushed to.
  rig.camera().setPosition({(l.minX + l.maxX) / 2.0f, 30, (l.minZ + l.maxZ) / 2.0f});
  InputInjector in(rig.h.world());
  switch (c.gesture) {
    case Gesture::KeyLeft:
      in.holdKey(KeyCode::LeftArrow, 1200);
      break;
    case Gesture::KeyRight:
      in.holdKey(KeyCode::D, 1200);
      break;
    case Gesture::KeyUp:
      in.holdKey(KeyCode::W, 1200);
      break;
    case Gesture::KeyDown:
      in.holdKey(KeyCode::DownArrow, 1200);
      break;
    default:
      // Twelve drags are more than enough to reach a bound: sideways they give 12 x 30 x 1.67,
      // about 600 units, and up or down 12 x 20 x 1.67, about 400.
      for (int i = 0; i < 12; ++i) {
        // 20 pixels a frame: the map follows the finger, the camera goes the other way.
        if (c.gesture == Gesture::DragRight) in.drag({100, 240}, {700, 240}, 30);
        if (c.gesture == Gesture::DragLeft) in.drag({700, 240}, {100, 240}, 30);
        if (c.gesture == Gesture::DragUp) in.drag({400, 40}, {400, 440}, 20);
        if (c.gesture == Gesture::DragDown) in.drag({400, 440}, {400, 40}, 20);
      }
  }
  // One key step at height 50 is 0.67, one finger step of 20 pixels 1.67, a glide step 0.3.
  constexpr float oneStep = 2.5f;
  // The extremes start out of reach so that the first frame replaces them. They are followed frame
  // by frame because the camera could overshoot a bound and be back inside by the end.
  glm::vec3 lowest{1e9f}, highest{-1e9f};
  // The 120 extra frames let the glide run out; the checks that it stands at 0 depend on them.
  rig.playOut(in, 120, [&] {
    const glm::vec3 p = rig.position();
    lowest = glm::min(lowest, p);
    highest = glm::max(highest, p);
  });
  // The allowance covers the largest single step: a finger step and a glide step in the same frame
  // make 1.67 + 0.3 = 1.97, below 2.5.
  EXPECT_GE(lowest.x, l.minX - oneStep);
  EXPECT_LE(highest.x, l.maxX + oneStep);
  EXPECT_GE(lowest.z, l.minZ - oneStep);
  EXPECT_LE(highest.z, l.maxZ + oneStep);
  // ...and it did reach the bound it was pushed to.
  switch (c.gesture) {
    case Gesture::KeyLeft:
    case Gesture::DragRight:
      EXPECT_LT(lowest.x, l.minX + oneStep);
      break;
    case Gesture::KeyRight:
    case Gesture::DragLeft:
      EXPECT_GT(highest.x, l.maxX - oneStep);
      break;
    // The up key and a downward drag both raise z, just as the left key and a drag to the right
    // both lower x.
    case Gesture::KeyUp:
    case Gesture::DragDown:
      EXPECT_GT(highest.z, l.maxZ - oneStep);
      break;
    case Gesture::KeyDown:
    case Gesture::DragUp:
      EXPECT_LT(lowest.z, l.minZ + oneStep);
      break;
  }
  EXPECT_FLOAT_EQ(rig.self->deplacementCameraX, 0) << "the glide has stopped";
  EXPECT_FLOAT_EQ(rig.self->deplacementCameraY, 0);
}

INSTANTIATE_TEST_SUITE_P(Gestures, CameraSweep,
                         testing::Values(SweepCase{"VillageKeyLeft", true, Gesture::KeyLeft},
                                         SweepCase{"VillageKeyRight", true, Gesture::KeyRight},
                                         SweepCase{"VillageKeyUp", true, Gesture::KeyUp},
                                         SweepCase{"VillageKeyDown", true, Gesture::KeyDown},
                                         SweepCase{"VillageDragRight", true, Gesture::DragRight},
                                         SweepCase{"VillageDragLeft", true, Gesture::DragLeft},
                                         SweepCase{"VillageDragUp", true, Gesture::DragUp},
                                         SweepCase{"VillageDragDown", true, Gesture::DragDown},
                                         SweepCase{"LevelKeyLeft", false, Gesture::KeyLeft},
                                         SweepCase{"LevelKeyRight", false, Gesture::KeyRight},
                                         SweepCase{"LevelKeyUp", false, Gesture::KeyUp},
                                         SweepCase{"LevelKeyDown", false, Gesture::KeyDown},
                                         SweepCase{"LevelDragRight", false, Gesture::DragRight},
                                         SweepCase{"LevelDragLeft", false, Gesture::DragLeft},
                                         SweepCase{"LevelDragUp", false, Gesture::DragUp},
                                         SweepCase{"LevelDragDown", false, Gesture::DragDown}),
                         [](const auto& info) { return std::string(info.param.name); });

// With one unit of room on each axis and a speed of 50, the glide covers 50 x 0.015 = 0.75 in one
// frame and 0.675 in the next, 1.425 together. The second step would cross the bound, so the glide
// has to end before it.
TEST(CameraGlide, StopsBeforeABoundItWouldCross) {
  CameraRig rig;
  rig.camera().setPosition({level.minX + 1.0f, 30, level.maxZ - 1.0f});
  rig.h.step();
  // The speed is set only after the first step, once the camera has started. Left to fade by a
  // tenth a frame it would still be about 29.5 after five frames, so the 0 expected below can only
  // come from the bound.
  rig.self->deplacementCameraX = 50;  // toward -x
  rig.self->deplacementCameraY = 50;  // toward +z
  rig.h.step(5);
  EXPECT_GT(rig.position().x, level.minX);
  EXPECT_LT(rig.position().z, level.maxZ);
  EXPECT_FLOAT_EQ(rig.self->deplacementCameraX, 0);
  EXPECT_FLOAT_EQ(rig.self->deplacementCameraY, 0);
}

// ----- The glide after a drag, at any rate and density.

struct GlideCase {
  // The cases describe one movement in different units: 20 pixels a frame at 60 frames a second
  // equal 40 at 30, and 40 pixels on a 320 dpi screen equal 20 at 160 dpi. Each lasts a sixth of a
  // second.
  const char* name;
  int fps;
  float density;
  float pixelsPerFrame;  // the same finger speed in each case
  int frames;
};

class CameraDragGlide : public testing::TestWithParam<GlideCase> {};

TEST_P(CameraDragGlide, ADragOf20PixelsInItsLastFrameGlidesAboutFiftyFramesOfSixty) {
  const GlideCase& c = GetParam();
  // The density belongs to the global screen state, not to the rig, and is set first so that every
  // frame of the run uses it.
  screen().density = c.density;
  CameraRig rig(c.fps);
  InputInjector in(rig.h.world());
  in.drag({100, 240}, {100 + c.pixelsPerFrame * c.frames, 240}, c.frames);
  const float startX = 400;
  float peak = 0, xAtPeak = 0;
  int frame = 0, peakFrame = -1, stopFrame = -1;
  rig.playOut(in, 120, [&] {
    ++frame;
    const float v = rig.self->deplacementCameraX;
    // While the finger moves steadily the speed stays at its peak, and this branch moves on to the
    // latest such frame. The small tolerance absorbs rounding, while the first fading frame, at
    // 18, is already far below it.
    if (v > 0 && v >= peak - 1e-4f) {  // the last frame that moved the finger
      peak = std::max(peak, v);
      peakFrame = frame;
      xAtPeak = rig.position().x;
    }
    // The comparison with exactly 0 works because the glide is cut off once it is slow enough
    // instead of fading for ever: 20 x 0.9^n falls below 0.1 at n = 51.
    if (peakFrame > 0 && stopFrame < 0 && v == 0) stopFrame = frame;
  });
  EXPECT_NEAR(peak, 20, 1e-3) << "the finger's speed, per 60th of a second in 160 dpi pixels";
  ASSERT_GT(stopFrame, 0);
  // Frames are turned into seconds so that one expectation serves both frame rates.
  const float stopSeconds = static_cast<float>(stopFrame - peakFrame) / static_cast<float>(c.fps);
  EXPECT_NEAR(stopSeconds, 52 / 60.0f, 3 / 60.0f) << "below 0.1 after about 50 frames of 60";
  // 20 x 0.015 x (1 + 0.9 + 0.81 + ...) = 3 units, the same at any rate.
  EXPECT_NEAR(xAtPeak - rig.position().x, 3 * (1 - std::pow(0.9f, 51.0f)), 0.02f);
  // Drag and glide together: 200 pixels at height 50 and the glide, within a few hundredths.
  EXPECT_NEAR((startX - rig.position().x) / 22.35f, 1, 0.03f);
}

INSTANTIATE_TEST_SUITE_P(Rates, CameraDragGlide,
                         testing::Values(GlideCase{"At60fps", 60, 160, 20, 10},
                                         GlideCase{"At30fps", 30, 160, 40, 5},
                                         GlideCase{"At60fpsOnA320DpiScreen", 60, 320, 40, 10},
                                         GlideCase{"UnknownDensityIs160", 60, 0, 20, 10}),
                         [](const auto& info) { return std::string(info.param.name); });

// ----- Height: the wheel and the pinch, and the pitch that follows it.

struct WheelCase {
  const char* name;
  int fps;
  float notches;
  int turns;
  float height;
  float pitch;  // degrees
};

class CameraWheel : public testing::TestWithParam<WheelCase> {};

// A notch is worth 500 / 60 = 8.33 units whatever the frame rate. The pitch rises half a degree
// for each unit of height, from 45 at 20 through 60 at 50 to 85 at 100.
TEST_P(CameraWheel, EachNotchMovesTheHeightAtAnyRateWithinItsBoundsAndThePitchFollows) {
  const WheelCase& c = GetParam();
  CameraRig rig(c.fps);
  InputInjector in(rig.h.world());
  // The wait after each turn gives every turn a frame of its own, so that several turns are not
  // added up into one large movement.
  for (int i = 0; i < c.turns; ++i) in.wheel(c.notches).wait(1);
  rig.playOut(in, 2);
  EXPECT_NEAR(rig.position().y, c.height, 1e-3);
  EXPECT_NEAR(rig.pitch(), c.pitch, 1e-3);
}

// The last two cases ask for more than the range allows: six notches down from 50 would end at 0
// and are held at 20, ten up would end at 133.3 and are held at 100.
INSTANTIATE_TEST_SUITE_P(
    Notches, CameraWheel,
    testing::Values(WheelCase{"OneUp", 60, 1, 1, 50 + 500 / 60.0f, 60 + 250 / 60.0f},
                    WheelCase{"OneUpAt30fps", 30, 1, 1, 50 + 500 / 60.0f, 60 + 250 / 60.0f},
                    WheelCase{"TwoNotchesInAFrame", 60, 2, 1, 50 + 1000 / 60.0f, 60 + 500 / 60.0f},
                    WheelCase{"DownToTheLowest", 60, -1, 6, 20, 45},
                    WheelCase{"UpToTheHighest", 30, 1, 10, 100, 85}),
    [](const auto& info) { return std::string(info.param.name); });

struct PinchCase {
  const char* name;
  float height;
  float from, to;  // pixels between the fingers
  int frames;
  float expected;
};

class CameraPinch : public testing::TestWithParam<PinchCase> {};

TEST_P(CameraPinch, ZoomsWithinItsBoundsAndOwnsTheFrame) {
  const PinchCase& c = GetParam();
  CameraRig rig;
  // This step lets the camera start first; a height set before it would be replaced by 50.
  rig.h.step();
  glm::vec3 p = rig.position();
  rig.camera().setPosition({p.x, c.height, p.z});
  // The pitch is set together with the height, so the case begins in a state the camera could have
  // reached by itself. The first case never changes the height and still checks the pitch at the
  // end.
  rig.camera().setEulerAngles({SelectionBehavior::pitchFor(c.height), 0, 0});
  InputInjector in(rig.h.world());
  in.pinch({400, 240}, c.from, c.to, c.frames);
  bool owned = false;
  float highest = 0;
  rig.playOut(in, 2, [&] {
    // The flag is off only while the pinch lasts, so it has to be caught during the run; by the
    // end it is on again.
    owned = owned || !rig.self->targetEnabled;
    // The highest point is kept as well, because a camera that rose above 100 and was then brought
    // back would pass a check of its final height alone.
    highest = std::max(highest, rig.position().y);
  });
  EXPECT_NEAR(rig.position().y, c.expected, 0.05f);
  EXPECT_LE(highest, 100);
  EXPECT_NEAR(rig.pitch(), SelectionBehavior::pitchFor(rig.position().y), 1e-3);
  EXPECT_TRUE(owned) << "the selection steps are skipped while two fingers pinch";
  EXPECT_TRUE(rig.self->targetEnabled) << "...and come back after";
  EXPECT_FLOAT_EQ(rig.position().x, p.x) << "two fingers do not pan";
}

// In the third case the fingers close by 150 pixels a frame, which is 20 units each time and would
// reach 120 from 20, so the bound has to hold it at 100. The last one comes down by 40 and ends
// exactly on the lowest height.
INSTANTIATE_TEST_SUITE_P(
    Fingers, CameraPinch,
    testing::Values(PinchCase{"SpreadingAtTheLowestDoesNothing", 20, 100, 400, 10, 20},
                    // 30 pixels a frame closer: 8 x 30 / 60 = 4 units higher each frame.
                    PinchCase{"PinchingRaises", 20, 400, 100, 10, 60},
                    PinchCase{"PinchingStopsAtTheHighest", 20, 760, 10, 5, 100},
                    PinchCase{"SpreadingLowers", 60, 100, 400, 10, 20}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraPinch, SwitchedOffForTheSceneNeitherZoomsNorOwnsTheFrame) {
  CameraRig rig;
  // The switch is thrown before the first frame, so no frame of this run has the zoom enabled. The
  // pinch is the one that raises the camera by 40 in the cases above.
  rig.self->activerZoom = false;
  InputInjector in(rig.h.world());
  in.pinch({400, 240}, 400, 100, 10);
  rig.playOut(in, 1, [&] { EXPECT_TRUE(rig.self->targetEnabled); });
  EXPECT_FLOAT_EQ(rig.position().y, 50);
}

// ----- What stops the camera.

TEST(CameraFingers, RectangleSelectionDrawsInsteadOfPanning) {
  // Both states get the same drag on a rig of their own. The second run proves that the gesture
  // does pan, without which the unmoved camera of the first would say nothing.
  for (const bool rectangle : {true, false}) {
    SCOPED_TRACE(rectangle);
    CameraRig rig;
    // Held in the state under test: the toggle's own frame does not run.
    auto* toggle = rig.h.component<MultiSelectToggle>("Main Camera");
    ASSERT_TRUE(toggle);
    toggle->setEnabled(false);
    toggle->modeSelection = rectangle;
    InputInjector in(rig.h.world());
    in.drag({100, 240}, {300, 240}, 10);
    rig.playOut(in, 60);
    if (rectangle) {
      EXPECT_FLOAT_EQ(rig.position().x, 400);
    } else {
      // The drag test above puts 200 pixels and the glide at about 22 units, so the camera should
      // end near 378, well clear of 390.
      EXPECT_LT(rig.position().x, 390);
    }
  }
}

struct LockCase {
  const char* name;
  std::function<void()> lock;
};

class CameraMenuLock : public testing::TestWithParam<LockCase> {};

TEST_P(CameraMenuLock, KeepsTheCameraStill) {
  CameraRig rig;
  rig.h.step();
  // A glide is already under way when the menu opens, so the lock has to hold that back too, not
  // just new input. The step before it lets the camera start, and the reference position is taken
  // only after the lock.
  rig.self->deplacementCameraX = 20;
  GetParam().lock();
  const glm::vec3 before = rig.position();
  InputInjector keys(rig.h.world()), fingers(rig.h.world());
  keys.holdKey(KeyCode::LeftArrow, 30).wheel(1);
  fingers.drag({100, 240}, {300, 240}, 10).pinch({400, 240}, 400, 100, 10);
  rig.playOut(keys);
  rig.playOut(fingers, 10);
  // The comparison is exact on all three axes: no pan from the key or the drag, no height from the
  // wheel or the pinch, and nothing left of the glide.
  EXPECT_EQ(rig.position(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Menus, CameraMenuLock,
    testing::Values(LockCase{"ConstructionMenu", [] { GestionJeu::menuConstructionActif = true; }},
                    LockCase{"TrainingMenu", [] { GestionJeu::menuOrcActif = true; }},
                    LockCase{"BuildingPanel", [] { GestionJeu::AfficherInfoBatiment = true; }},
                    LockCase{"EndOfMatch", [] { GestionJeu::fin = 99; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(CameraFingers, ACancelledTouchFreesItsIdentifier) {
  CameraRig rig;
  InputInjector in(rig.h.world());  // brings the input phase
  rig.h.step();
  // The fingers are fed in directly because they must stay down: the injector's gestures lift
  // theirs at the end, and this test needs touches that end without a lift.
  InputFeed::fingerDown(11, {300, 240});
  InputFeed::fingerDown(12, {500, 240});
  rig.h.step();
  EXPECT_NE(rig.self->id1, -1);
  EXPECT_NE(rig.self->id2, -1);
  EXPECT_FALSE(rig.self->targetEnabled) << "two fingers: the pinch owns the frame";

  // Losing the focus cancels both touches. The next frame must set the two identifiers back to -1,
  // the value that marks them free.
  InputFeed::focusLost();
  rig.h.step();
  EXPECT_EQ(rig.self->id1, -1);
  EXPECT_EQ(rig.self->id2, -1);

  // One finger again: a tap for the selection, not half a pinch.
  in.tap({400, 240});
  // If one of the old fingers were still held, this tap would count as the second finger of a
  // pinch and switch the selection off, so the flag is checked in each frame of the tap.
  rig.playOut(in, 1, [&] { EXPECT_TRUE(rig.self->targetEnabled); });
  EXPECT_FLOAT_EQ(rig.position().y, 50);
}

// ----- Edge scrolling with the mouse.

struct EdgeCase {
  const char* name;
  bool setting;
  bool onScreenKeyboard;
  bool moveMouse;         // false: the pointer stays where the run began, at (0, 0)
  glm::vec2 at;           // where the mouse goes
  bool fingerAfter;       // a finger lands and lifts at the same point afterwards
  glm::vec2 direction;    // expected movement in x and z: -1, 0 or 1
  int playerChoice = -1;  // the player's stored edge-scroll option: -1 none, else 0 or 1
};

class CameraEdgeScroll : public testing::TestWithParam<EdgeCase> {};

TEST_P(CameraEdgeScroll, MovesLikeTheKeysOnlyForAMouseThatMovedThere) {
  const EdgeCase& c = GetParam();
  // The setting and the kind of device are in place before the scene loads, so the camera meets
  // them from its first frame.
  Settings::setFlag("camera.edgeScroll", c.setting);
  screen().hasOnScreenKeyboard = c.onScreenKeyboard;
  CameraRig rig;
  if (c.playerChoice >= 0) {
    // The stored choice takes effect through load, so writing it alone would not be enough. It
    // wins over the setting in both directions, as the last two cases show.
    PrefStore::instance().setInt("optionEdgeScroll", c.playerChoice);
    PlayerOptions::load();
  }
  rig.h.step();
  InputInjector in(rig.h.world());
  if (c.moveMouse) in.moveMouse(c.at);
  if (c.fingerAfter) in.tap(c.at);
  rig.playOut(in, 90);  // a glide left by scrolling before the finger came has stopped
  const glm::vec3 before = rig.position();
  // The mouse does not move during this second: resting at the edge has to be enough to keep the
  // camera scrolling.
  rig.h.step(60);
  const glm::vec3 moved = rig.position() - before;
  // One second at height 50, as with a key held: 40 units and the glide it keeps up, 4.5.
  EXPECT_NEAR(moved.x, 44.5f * c.direction.x, 0.1f);
  // The y of the expected direction stands for the world's z, as the top edge of the screen leads
  // toward larger z.
  EXPECT_NEAR(moved.z, 44.5f * c.direction.y, 0.1f);
  EXPECT_FLOAT_EQ(moved.y, 0);
}

// In the corner both axes run at full speed, 44.5 each, not shared out along the diagonal. The
// pointer that never moved also sits in a corner, at (0, 0), yet must not scroll, and a finger
// tapped at the edge ends the scrolling the mouse had begun there.
INSTANTIATE_TEST_SUITE_P(
    Pointer, CameraEdgeScroll,
    testing::Values(EdgeCase{"LeftEdge", true, false, true, {1, 240}, false, {-1, 0}},
                    EdgeCase{"RightEdge", true, false, true, {799, 240}, false, {1, 0}},
                    EdgeCase{"TopEdge", true, false, true, {400, 478}, false, {0, 1}},
                    EdgeCase{"BottomLeftCorner", true, false, true, {2, 2}, false, {-1, -1}},
                    EdgeCase{"Inside", true, false, true, {400, 240}, false, {0, 0}},
                    EdgeCase{"SettingOff", false, false, true, {1, 240}, false, {0, 0}},
                    EdgeCase{"PhoneScreen", true, true, true, {1, 240}, false, {0, 0}},
                    EdgeCase{"PointerNeverMoved", true, false, false, {0, 0}, false, {0, 0}},
                    EdgeCase{"FingerLeftAtTheEdge", true, false, true, {1, 240}, true, {0, 0}},
                    EdgeCase{"PlayerTurnedItOff", true, false, true, {1, 240}, false, {0, 0}, 0},
                    EdgeCase{"PlayerTurnedItOn", false, false, true, {1, 240}, false, {-1, 0}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::test
