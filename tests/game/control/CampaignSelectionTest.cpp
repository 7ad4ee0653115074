// Selection and orders on a campaign map as it ships: the camera carries both
// components, the markers are found, and the Peons in sight go to the mine.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/MultiSelectToggle.h"
#include "game/control/SelectionBehavior.h"
#include "game/control/ZoneSelection.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

// Plays injected pointer input into loaded campaign levels and checks the static game state that
// results. The long test is one chain in which each stage needs the selection left by the one
// before: a drag fills currently_selected, a group button moves it into group1, a second press
// recalls it, and two clicks on the mine turn it into orders. Positions reach the screen through
// the main camera, so a scene must be loaded before any are converted. The parameterised test only
// loads each level and inspects the camera's components.
glm::vec2 screenOf(glm::vec3 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(world);
  return {s.x, s.y};
}

TEST(CampaignSelection,
     ARectangleTakesThePeonsInSightTheGroupButtonKeepsThemAndADoubleTapOnTheMineSendsThemThere) {
  // Match state is static and outlives a test, so it is reset, and the level number set, before
  // the scene loads.
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 2;
  eng::test::Harness h{60};
  h.load("Niveau2");
  h.runSeconds(0.5);

  const auto* selection = h.component<SelectionBehavior>("Main Camera");
  ASSERT_NE(selection, nullptr);
  ASSERT_NE(h.component<MultiSelectToggle>("Main Camera"), nullptr);
  EXPECT_TRUE(selection->zoneSelection);
  EXPECT_TRUE(selection->zoneSelectionMulti);
  EXPECT_FALSE(selection->zoneSelection->object().activeSelf());

  std::vector<eng::Object*> peons;
  // Inverted bounds, so the first Peon sets both corners: points (100, 200) and (140, 180) give
  // low (100, 180) and high (140, 200).
  glm::vec2 low{1e9f}, high{-1e9f};
  for (const auto& entry : ControlObjHandler::control_handlers) {
    eng::Object* o = entry.get();
    if (!o || o->get<ControlObjHandler>()->typePerso != TypePerso::Peon) continue;
    peons.push_back(o);
    const glm::vec2 at = screenOf(o->transform().position());
    low = glm::min(low, at);
    high = glm::max(high, at);
  }
  ASSERT_GE(peons.size(), 2u);
  // The drag reaches 8 pixels beyond the bounds, so these limits keep its left edge above 2 and
  // its top below 478.
  ASSERT_GT(low.x, 10.0f);
  ASSERT_LT(high.y, 470.0f);

  eng::InputInjector in{h.world()};
  const auto play = [&] {
    while (!in.idle()) h.step();
    h.step();
  };
  in.mouseDrag(low - glm::vec2(8), high + glm::vec2(8), 10);
  play();
  // Membership only, since the rectangle may also take other units.
  for (eng::Object* p : peons)
    EXPECT_NE(std::find(MultiSelectToggle::currently_selected.begin(),
                        MultiSelectToggle::currently_selected.end(), eng::Ref<eng::Object>(p)),
              MultiSelectToggle::currently_selected.end());
  ASSERT_TRUE(selection->getSelectedTarget());
  h.step(30);

  // The first group button stores them, a second press gives them back.
  const eng::Object* button = h.find("ButtonGrp1");
  ASSERT_NE(button, nullptr);
  const auto rect = button->get<eng::RectTransform>()->screenRect();
  ASSERT_TRUE(rect);
  // A copy, because the press below empties the live list.
  const MultiSelectToggle::UnitList taken = MultiSelectToggle::currently_selected;
  in.click(rect->center());
  play();
  EXPECT_EQ(MultiSelectToggle::group1, taken);
  EXPECT_TRUE(MultiSelectToggle::currently_selected.empty());
  in.wait(30).click(rect->center());
  play();
  // Recall reverses the stored order: a, b, c comes back as c, b, a.
  EXPECT_EQ(MultiSelectToggle::currently_selected,
            MultiSelectToggle::UnitList(taken.rbegin(), taken.rend()));
  h.step(60);  // the recalled group adopts its selected target
  // The one-second step has shown the groups' sizes on their buttons.
  const auto* manager = h.component<GestionJeu>("GestionJeu");
  ASSERT_NE(manager, nullptr);
  EXPECT_EQ(manager->txtGrp1->text, std::to_string(taken.size()));
  EXPECT_EQ(manager->txtGrp2->text, "0");

  eng::Object* mine = h.find("TriggerMine");
  ASSERT_NE(mine, nullptr);
  const glm::vec2 onMine = screenOf(mine->transform().position() + glm::vec3(0, 2, 0));
  // No wait between the clicks, unlike the two button presses, so they count as a double tap.
  in.click(onMine).click(onMine);
  play();
  for (eng::Object* p : peons) {
    const ControlObjHandler& peon = *p->get<ControlObjHandler>();
    EXPECT_EQ(peon.mode, Mode::MoveToRessource);
    EXPECT_EQ(peon.ObjRessource.get(), mine);
  }
}

// Every map, as loaded: the camera's components and both markers, hidden.
class CampaignScenes : public testing::TestWithParam<int> {};

TEST_P(CampaignScenes, TheCameraCarriesTheSelectionAndBothMarkersStandHidden) {
  GestionJeu::ResetPartie();
  GestionJeu::niveau = GetParam();
  eng::test::Harness h{30};
  // No step follows, so the markers must already be bound and hidden when the load returns.
  h.load("Niveau" + std::to_string(GetParam()));
  ASSERT_NE(h.component<MultiSelectToggle>("Main Camera"), nullptr);
  const auto* selection = h.component<SelectionBehavior>("Main Camera");
  ASSERT_NE(selection, nullptr);
  for (const eng::Ref<eng::Object>* marker :
       {&selection->SelectionZone, &selection->SelectionZoneMulti}) {
    ASSERT_TRUE(*marker);
    EXPECT_FALSE((*marker)->activeSelf());
    EXPECT_NE((*marker)->get<ZoneSelection>(), nullptr);
  }
  EXPECT_EQ(selection->SelectionZone->name(), "SelectionZone");
  EXPECT_EQ(selection->SelectionZoneMulti->name(), "ZoneSelectionMultiple");
}

// The end of Range is exclusive: levels 1 to 15.
INSTANTIATE_TEST_SUITE_P(Campaign, CampaignScenes, testing::Range(1, 16));

}  // namespace
