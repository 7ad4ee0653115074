// The menu's coin spawner: a little under two coins a second, each in the
// first frame after more than half a second, inside the spawn box.
#include "game/effects/MenuCreerCoins.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "tests/support/Harness.h"

namespace {

// A power of two is exact as a float, so the summed frame times carry no rounding error and the
// limit falls on a known frame.
constexpr float kFrame = 1.0f / 64.0f;  // 32 frames are exactly 0.5 s

TEST(MenuCreerCoins, ACoinInTheFirstFrameAfterHalfASecondInsideTheBox) {
  eng::test::Harness h;
  eng::Object& spawner = h.world().create("Coins");
  // The turn lets the rotation check below tell a coin that takes the spawner's rotation from one
  // left unrotated.
  spawner.transform().setEulerAngles({0, 30, 0});
  MenuCreerCoins& coins = spawner.add<MenuCreerCoins>();
  coins.PrefabCoins = eng::Template::load("Effets/Coin");
  std::vector<int> madeAt;  // frames
  std::vector<eng::Object*> made;
  for (int frame = 1; frame <= 64 * 10; ++frame) {
    const size_t before = h.world().roots().size();
    h.world().step(kFrame);
    const std::vector<eng::Object*>& roots = h.world().roots();
    for (size_t i = before; i < roots.size(); ++i) {
      madeAt.push_back(frame);
      const glm::vec3 at = roots[i]->transform().position();
      EXPECT_TRUE(at.x >= -6.0f && at.x <= -5.0f && at.z >= 10.0f && at.z <= 11.0f) << at.x << at.z;
      EXPECT_EQ(roots[i]->name(), "Coin");
      // A quaternion and its negative are the same rotation, so the sign of the dot product is
      // dropped.
      EXPECT_NEAR(
          std::abs(glm::dot(roots[i]->transform().rotation(), spawner.transform().rotation())),
          1.0f, 1e-5f);
    }
  }
  // 0.5 s exactly is not above it: the 33rd frame makes each coin, 19 in 10 s.
  ASSERT_EQ(madeAt.size(), 19u);
  // The wait starts from zero after each coin: frames 33, 66 and so on to 627, with the next at
  // 660, beyond the 640 run. Carrying the extra 1/64 s over would put the second coin at frame 65.
  for (size_t i = 0; i < madeAt.size(); ++i) EXPECT_EQ(madeAt[i], 33 * static_cast<int>(i + 1));
}

TEST(MenuCreerCoins, FirstCoinsStartHighAndAreGoneAfterAFewSeconds) {
  eng::test::Harness h;
  eng::Object& spawner = h.world().create("Coins");
  spawner.add<MenuCreerCoins>().PrefabCoins = eng::Template::load("Effets/Coin");
  h.runSeconds(0.6);
  ASSERT_EQ(h.world().roots().size(), 2u);
  eng::Ref<eng::Object> first = h.world().roots()[1];
  EXPECT_NEAR(first->transform().position().y, 5.0f, 0.2f);
  h.runSeconds(1.0);
  EXPECT_LT(first->transform().position().y, 4.5f) << "it falls";
  h.runSeconds(60.0);
  EXPECT_TRUE(first.empty());
  // A minute at nearly two coins a second makes over a hundred, so fewer than 20 roots shows that
  // old ones are removed.
  EXPECT_LT(h.world().roots().size(), 20u) << "the menu never piles them up";
}

TEST(MenuCreerCoins, WithoutATemplateNothingIsMadeAndThatIsLoggedOnce) {
  eng::test::Harness h;
  eng::LogCapture log;
  h.world().create("Coins").add<MenuCreerCoins>();
  h.runSeconds(3.0);
  // Three seconds are enough for several coins; the one root is the spawner itself.
  EXPECT_EQ(h.world().roots().size(), 1u);
  size_t lines = 0;
  for (const std::string& l : log.lines()) lines += l.find("no coin template") != std::string::npos;
  EXPECT_EQ(lines, 1u);
}

}  // namespace
