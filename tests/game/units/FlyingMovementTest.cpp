// Flying units: held at height 10 or more, straight flight to the
// destination, Idle on arrival, and the double tap that moves the player's
// selected flyers.
#include <gtest/gtest.h>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/Template.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "game/match/MatchState.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/deplacementUniteVolante.h"
#include "tests/support/Harness.h"

namespace {

class FlyingMovement : public ::testing::Test {
 protected:
  void SetUp() override {
    eng::screen().width = 800;
    eng::screen().height = 480;
    MatchState::menuConstructionActif = false;
    MatchState::menuOrcActif = false;
    MatchState::AfficherInfoBatiment = false;
    MatchState::fin = 0;
    eng::Object& cam = h_.world().create("Main Camera");
    cam.setTag("MainCamera");
    cam.add<eng::Camera>();
    cam.transform().setPosition({0, 60, -40});
    cam.transform().lookAt({0, 0, 10});
  }

  // A flyer of the shipped templates; its record stays switched off, so that
  // only the movement writes its mode.
  eng::Object& flyer(const char* path, glm::vec3 at, bool selected = false) {
    eng::Object& o = h_.world().instantiate(eng::Template::load(path), at, glm::quat(1, 0, 0, 0));
    o.get<ControlObjHandler>()->setEnabled(false);
    if (selected) o.child("SelectedIndicator")->setActive(true);
    return o;
  }
  static deplacementUniteVolante& moverOf(eng::Object& o) {
    return *o.get<deplacementUniteVolante>();
  }
  static Mode modeOf(eng::Object& o) { return o.get<ControlObjHandler>()->mode; }

  // Where a tap at this screen point lands at height y.
  glm::vec3 under(glm::vec2 screenPoint, float y) const {
    const eng::Ray ray = eng::Camera::main()->screenPointToRay(screenPoint);
    return ray.at((y - ray.origin.y) / ray.direction.y);
  }

  eng::test::Harness h_;
};

TEST_F(FlyingMovement, FliesStraightAndGoesIdleOnArrival) {
  eng::Object& o = flyer("PrefabsPerso/UniteVolante", {0, 12, 0});
  deplacementUniteVolante& move = moverOf(o);
  h_.step();
  EXPECT_TRUE(move.initialisation);
  EXPECT_EQ(move.destinationPosition, glm::vec3(0, 12, 0));

  o.get<ControlObjHandler>()->mode = Mode::MoveToPosition;
  move.destinationPosition = {10, 12, 0};
  h_.step();  // the first frame measures the distance and sets the speed
  EXPECT_EQ(move.moveSpeed, move.speed);
  const float perFrame = move.speed * h_.frameTime();
  for (int i = 0; i < 5; ++i) {
    const float x = o.transform().position().x;
    h_.step();
    EXPECT_NEAR(o.transform().position().x - x, perFrame, 1e-4f);
    EXPECT_EQ(modeOf(o), Mode::MoveToPosition);
  }
  h_.runSeconds(2.0);
  // It stops on entering half a unit of the destination, short of it.
  const glm::vec3 at = o.transform().position();
  EXPECT_LT(glm::distance(at, move.destinationPosition), 0.5f);
  EXPECT_LE(at.x, 10.0f);
  EXPECT_EQ(at.y, 12.0f);
  EXPECT_EQ(move.moveSpeed, 0.0f);
  EXPECT_EQ(modeOf(o), Mode::Idle);

  // A flyer in Attack keeps its mode at the destination.
  o.get<ControlObjHandler>()->mode = Mode::Attack;
  h_.step();
  EXPECT_EQ(modeOf(o), Mode::Attack);
}

// A flyer that starts on the ground rises to height 10 and stays there, idle,
// instead of sinking back toward its starting point every frame.
TEST_F(FlyingMovement, AFlyerBornBelowTenRisesToTenAndSettles) {
  for (const char* path : {"PrefabsPerso/UniteVolante", "PrefabsPersoEnemy/Helicoptere"}) {
    SCOPED_TRACE(path);
    eng::Object& o = flyer(path, {3, 0, -4});
    h_.step();
    EXPECT_EQ(o.transform().position(), glm::vec3(3, 10, -4));
    EXPECT_EQ(moverOf(o).depart, glm::vec3(3, 10, -4));
    h_.runSeconds(0.5);
    EXPECT_EQ(o.transform().position(), glm::vec3(3, 10, -4));
    EXPECT_EQ(modeOf(o), Mode::Idle);
    // Pushed below 10 later, it is lifted straight up again.
    o.transform().setPosition({6, 4, 1});
    h_.step();
    EXPECT_FLOAT_EQ(o.transform().position().y, 10.0f);
    EXPECT_EQ(moverOf(o).depart, glm::vec3(6, 10, 1));
  }
}

// Only the player's own selected flyers obey a double tap; each goes to the
// point under the second press at its own height and turns to face it.
TEST_F(FlyingMovement, ADoubleTapMovesThePlayersSelectedFlyersAtTheirOwnHeight) {
  eng::Object& low = flyer("PrefabsPerso/UniteVolante", {0, 12, 0}, true);
  eng::Object& high = flyer("PrefabsPerso/Helicoptere", {-8, 25, 4}, true);
  eng::Object& unselected = flyer("PrefabsPerso/UniteVolante", {8, 12, 0});
  eng::Object& enemy = flyer("PrefabsPersoEnemy/UniteVolante", {4, 14, 6}, true);
  h_.runSeconds(1.0);  // a press in the world's first quarter second pairs with time 0
  const glm::vec2 tap{520, 180};
  eng::InputInjector in(h_.world());
  in.click(tap).wait(10).click(tap);  // presses 12 frames (0.2 s) apart
  while (!in.idle()) h_.step();
  h_.step();

  for (eng::Object* o : {&low, &high}) {
    const glm::vec3 start = o == &low ? glm::vec3(0, 12, 0) : glm::vec3(-8, 25, 4);
    const glm::vec3 want = under(tap, start.y);
    const glm::vec3 dest = moverOf(*o).destinationPosition;
    EXPECT_NEAR(dest.x, want.x, 1e-3f);
    EXPECT_FLOAT_EQ(dest.y, start.y);
    EXPECT_NEAR(dest.z, want.z, 1e-3f);
    const glm::vec3 facing = o->transform().forward();
    const glm::vec3 toward = glm::normalize(dest - start);
    EXPECT_NEAR(glm::dot(facing, toward), 1.0f, 1e-3f);
  }
  EXPECT_EQ(moverOf(unselected).destinationPosition, glm::vec3(8, 12, 0));
  EXPECT_EQ(moverOf(enemy).destinationPosition, glm::vec3(4, 14, 6));
  h_.runSeconds(10.0);
  EXPECT_LT(glm::distance(low.transform().position(), under(tap, 12)), 0.5f);
  EXPECT_EQ(unselected.transform().position(), glm::vec3(8, 12, 0));
}

TEST_F(FlyingMovement, PressesTooFarApartOrUnderTheMenuLockMoveNothing) {
  eng::Object& o = flyer("PrefabsPerso/UniteVolante", {0, 12, 0}, true);
  h_.runSeconds(1.0);
  const glm::vec2 tap{520, 180};
  struct Case {
    const char* what;
    int framesBetween;  // from one press to the next
    bool* flag;
    int32_t fin;
  };
  const Case cases[] = {
      {"0.3 s apart", 18, nullptr, 0},
      {"building menu open", 12, &MatchState::menuConstructionActif, 0},
      {"training menu open", 12, &MatchState::menuOrcActif, 0},
      {"building panel open", 12, &MatchState::AfficherInfoBatiment, 0},
      {"match over", 12, nullptr, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.flag) *c.flag = true;
    MatchState::fin = c.fin;
    eng::InputInjector in(h_.world());
    in.click(tap).wait(c.framesBetween - 2).click(tap).wait(30);
    while (!in.idle()) h_.step();
    EXPECT_EQ(moverOf(o).destinationPosition, glm::vec3(0, 12, 0));
    if (c.flag) *c.flag = false;
    MatchState::fin = 0;
  }
  // The same presses 0.2 s apart, with the lock gone, do move it.
  eng::InputInjector in(h_.world());
  in.click(tap).wait(10).click(tap);
  while (!in.idle()) h_.step();
  h_.step();
  EXPECT_NE(moverOf(o).destinationPosition, glm::vec3(0, 12, 0));
}

}  // namespace
