// Animation: clips by name, time by wrap mode, speed and the scaled clock, the
// component switched off, and the pose written into the node objects.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/model/Animation.h"
#include "engine/model/AnimationSystem.h"
#include "engine/model/ModelInstance.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

using testing::ElementsAre;

// A unit as a template sets it up: the model on a child, the animation on the unit.
class Figure : public testing::Test {
 protected:
  Figure() {
    Assets::addSceneFolder(folder.path());
    std::ofstream(folder.path() / "Figure.json") << R"({"objects":[{
      "name": "Unit",
      "components": {"Animation": {"loop": ["Idle", "Run"], "clampForever": ["Death"]}},
      "children": [{"name": "Model",
                    "components": {"ModelInstance": {"model": "Models/TestFigure"}}}]
    }]})";
    h.load("Figure");
    unit = h.find("Unit");
    anim = unit->get<Animation>();
  }
  Object& node(const char* path) { return *unit->find(std::string("Model/") + path); }
  // Where a hanging arm points, in its parent's axes.
  glm::vec3 armDirection(const char* arm) {
    return node(arm).transform().localRotation() * glm::vec3(0, -1, 0);
  }

  TempDir folder;
  Harness h;
  Object* unit = nullptr;
  Animation* anim = nullptr;
};

TEST_F(Figure, ClipsComeInModelOrderAndTheFirstPlaysAutomatically) {
  std::vector<std::string> names;
  for (const AnimationState& s : anim->states()) names.push_back(s.name());
  EXPECT_THAT(names, ElementsAre("Idle", "Run", "Attack", "Shoot", "Spellcast", "Death"));
  EXPECT_EQ(anim->defaultClip(), "Idle");
  EXPECT_EQ(anim->state("Idle")->wrapMode, WrapMode::Loop);
  EXPECT_EQ(anim->state("Attack")->wrapMode, WrapMode::Once);
  EXPECT_EQ(anim->state("Death")->wrapMode, WrapMode::ClampForever);
  EXPECT_FLOAT_EQ(anim->state("Run")->length(), 0.6f);
  EXPECT_FALSE(anim->isPlaying());
  h.step();
  EXPECT_TRUE(anim->isPlaying("Idle"));
}

TEST_F(Figure, AnUnknownClipPlaysNothingAndIsLoggedOnce) {
  anim->play("Run");
  LogCapture log;
  EXPECT_FALSE(anim->play("Jump"));
  EXPECT_FALSE(anim->play("Jump"));
  EXPECT_EQ(anim->state("Jump"), nullptr);
  EXPECT_TRUE(anim->isPlaying("Run"));
  EXPECT_FALSE(anim->isPlaying("Jump"));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_THAT(log.lines()[0], testing::HasSubstr("no clip \"Jump\" on /Unit"));
}

TEST_F(Figure, ClipTimeEndsLoopsOrHoldsAsItsWrapModeSays) {
  struct Case {
    const char* clip;
    int frames;  // of 1/60 s
    bool playing;
    float time;
  } cases[] = {
      {"Attack", 30, true, 0.5f},   // once, 1 s long
      {"Attack", 66, false, 0.0f},  // ended: stopped and rewound
      {"Run", 45, true, 0.15f},     // loops every 0.6 s
      {"Death", 90, true, 1.0f},    // held at its end
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.clip) + " after " + std::to_string(c.frames) + " frames");
    ASSERT_TRUE(anim->play(c.clip));
    h.step(c.frames);
    EXPECT_EQ(anim->isPlaying(c.clip), c.playing);
    EXPECT_NEAR(anim->state(c.clip)->time, c.time, 1e-4f);
  }
}

TEST_F(Figure, SpeedAndTimeScaleRunTheClockAndSwitchingOffFreezesIt) {
  anim->play("Idle");  // loops every 2 s
  AnimationState& idle = *anim->state("Idle");
  idle.speed = 2.0f;
  h.step(15);
  EXPECT_NEAR(idle.time, 0.5f, 1e-4f);
  h.world().time().setTimeScale(0.5f);
  h.step(30);
  EXPECT_NEAR(idle.time, 1.0f, 1e-4f);
  h.world().time().setTimeScale(1.0f);

  const glm::quat pose = node("Body/Head").transform().localRotation();
  anim->setEnabled(false);
  h.step(20);
  EXPECT_NEAR(idle.time, 1.0f, 1e-4f);
  EXPECT_EQ(node("Body/Head").transform().localRotation(), pose);
  EXPECT_TRUE(anim->isPlaying("Idle"));
  anim->setEnabled(true);
  h.step(6);
  EXPECT_NEAR(idle.time, 1.2f, 1e-4f);

  anim->play("Idle");  // restarts
  EXPECT_EQ(idle.time, 0.0f);
  EXPECT_EQ(AnimationSystem::of(h.world()).activeCount(), 1u);
}

// Culling (out of the camera's view) stops the posing only: what the clip's
// time decides (a shot at a given moment, the end of a clip) happens as in view.
TEST_F(Figure, ACulledAnimationRunsItsClipsAsInViewButPosesNothing) {
  anim->play("Idle");
  h.step();
  const glm::quat pose = node("Body/Head").transform().localRotation();
  const uint64_t serial = node("Body/Head").transform().changeSerial();
  anim->setCulled(true);
  EXPECT_TRUE(anim->culled());
  h.step(30);
  EXPECT_NEAR(anim->state("Idle")->time, 31.0f / 60.0f, 1e-4f);
  EXPECT_EQ(node("Body/Head").transform().changeSerial(), serial);
  EXPECT_EQ(node("Body/Head").transform().localRotation(), pose);

  // A clip that plays once ends and stops while culled, as in view.
  anim->play("Shoot");  // 1 s
  h.step(30);
  EXPECT_TRUE(anim->isPlaying("Shoot"));
  EXPECT_NEAR(anim->state("Shoot")->time, 0.5f, 1e-4f);
  h.step(36);
  EXPECT_FALSE(anim->isPlaying("Shoot"));
  EXPECT_EQ(anim->state("Shoot")->time, 0.0f);
  EXPECT_EQ(node("Body/Head").transform().changeSerial(), serial);

  // Back in view, the next animation phase poses the clip at its time.
  anim->play("Run");
  anim->setCulled(false);
  EXPECT_FALSE(anim->culled());
  h.step(9);  // 0.15 s into the stride
  const glm::quat culledRun = node("Body/ArmL").transform().localRotation();
  anim->sample();
  EXPECT_EQ(node("Body/ArmL").transform().localRotation(), culledRun);
  EXPECT_NE(node("Body/Head").transform().changeSerial(), serial);
}

TEST_F(Figure, PosingTurnsTheJointsAndDeathEndsLyingDown) {
  anim->play("Run");
  AnimationState& run = *anim->state("Run");
  anim->sample();  // at 0: left leg forward, left arm back
  EXPECT_LT(armDirection("Body/ArmL").z, -0.3f);
  EXPECT_GT(armDirection("Body/LegL").z, 0.3f);
  run.time = 0.3f;  // half a stride later, the other way round
  anim->sample();
  EXPECT_GT(armDirection("Body/ArmL").z, 0.3f);
  EXPECT_LT(armDirection("Body/LegL").z, -0.3f);

  anim->play("Death");
  h.runSeconds(1.5);
  EXPECT_TRUE(anim->isPlaying("Death"));
  Transform& body = node("Body").transform();
  EXPECT_NEAR(body.up().y, 0.0f, 0.05f);  // the torso lies flat
  EXPECT_LT(node("Body/Head").transform().position().y, 0.5f);
  EXPECT_GT(node("Body/Head").transform().position().y, 0.0f);
}

// A pose that does not change is not written again, so whatever follows the
// node's transform (a collider on a limb) sees no move.
TEST_F(Figure, ANodeHeldAtItsPoseIsNotWrittenAgain) {
  anim->play("Death");
  h.runSeconds(1.5);  // held at its last key
  ASSERT_TRUE(anim->isPlaying("Death"));
  const Transform& body = node("Body").transform();
  const Transform& leg = node("Body/LegL").transform();
  const uint64_t bodySerial = body.changeSerial(), legSerial = leg.changeSerial();
  const glm::vec3 legAt = leg.position();
  h.step(3);
  EXPECT_EQ(body.changeSerial(), bodySerial);
  EXPECT_EQ(leg.changeSerial(), legSerial);
  EXPECT_EQ(leg.position(), legAt);

  anim->play("Run");
  h.step();
  EXPECT_NE(body.changeSerial(), bodySerial);
  EXPECT_NE(leg.changeSerial(), legSerial);
}

TEST(Animation, NodesBuiltFromCodeCanBeBound) {
  Harness h;
  Object& unit = h.world().create("Unit");
  Model figure = Model::load("Models/TestFigure");
  std::vector<Ref<Object>> nodes = ModelInstance::buildNodes(figure, unit);
  ASSERT_NE(unit.find("Body/ArmR"), nullptr);
  Animation& anim = unit.add<Animation>();
  anim.playAutomatically = false;
  anim.bind(figure, nodes);
  h.step();
  EXPECT_FALSE(anim.isPlaying());
  const glm::quat rest = unit.find("Body/ArmR")->transform().localRotation();
  ASSERT_TRUE(anim.play("Attack"));
  h.runSeconds(0.35);  // the axe raised
  EXPECT_NE(unit.find("Body/ArmR")->transform().localRotation(), rest);
  EXPECT_GT((unit.find("Body/ArmR")->transform().localRotation() * glm::vec3(0, -1, 0)).y, 0.5f);
}

}  // namespace
}  // namespace eng::test
