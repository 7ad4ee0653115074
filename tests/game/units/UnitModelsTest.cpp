// The unit templates play clips and find children by name in the unit models,
// so a model that lacks one breaks a unit only when it fights, gathers or dies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/model/Model.h"
#include "tests/support/Harness.h"

namespace {

// Loads the model of each unit kind for both sides and fails on a clip that is absent or has no
// length, then looks up the Peon's named nodes. A kind's name plus the side's digit makes the
// path, so "Peon" gives Models/Units/Peon1 and Models/Units/Peon2. A kind with an empty clip list
// is still loaded and must have nodes.
struct Kind {
  const char* name;
  std::vector<const char*> clips;
};

const std::vector<const char*> kWalking = {"Idle", "Run", "Attack", "Shoot", "Spellcast", "Death"};

TEST(UnitModels, EveryKindOnBothSidesHasTheClipsItPlays) {
  eng::test::Harness h;
  const Kind kinds[] = {{"Peon", kWalking},   {"Warrior", kWalking},
                        {"Archer", kWalking}, {"Brut", kWalking},
                        {"Gort", kWalking},   {"Tank", kWalking},
                        {"Spy", kWalking},    {"Mage", kWalking},
                        {"Kaz", kWalking},    {"Flyer", {"Idle", "Run", "Attack", "Death"}},
                        {"Vehicle", {}},      {"Helicopter", {}}};
  for (const Kind& kind : kinds)
    for (const char* team : {"1", "2"}) {
      const std::string path = std::string("Models/Units/") + kind.name + team;
      SCOPED_TRACE(path);
      const eng::Model model = eng::Model::load(path);
      EXPECT_FALSE(model->nodes.empty());
      for (const char* clip : kind.clips) {
        const int i = model->clipIndex(clip);
        // A missing clip gives a negative index, so this has to end the test before the next line
        // indexes clips with it.
        ASSERT_GE(i, 0) << clip;
        EXPECT_GT(model->clips[i].length, 0.0f) << clip;
      }
    }
}

TEST(UnitModels, ThePeonHasTheBodyAxeAndLoadsItShowsAndHides) {
  eng::test::Harness h;
  for (const char* path : {"Models/Units/Peon1", "Models/Units/Peon2"}) {
    const eng::Model model = eng::Model::load(path);
    for (const char* node : {"Orc006", "hache", "SacOr", "SacBois"})
      EXPECT_GE(model->nodeIndex(node), 0) << path << " " << node;
  }
}

}  // namespace
