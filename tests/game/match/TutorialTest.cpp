// The tutorial of level 1: its instructions in each language, its steps walked
// on the shipped map through the player's own gestures, and how a restart or
// another level changes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/Camera.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputFeed.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/MultiSelectToggle.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace {

// One step's text in three languages. The rows of the table below fill the fields by position, so
// the order English, French, Spanish must be the same in both places.
struct Instruction {
  const char* english;
  const char* french;
  const char* spanish;
};

// Steps 0 to 13, as the player reads them.
const Instruction kTexts[] = {
    {"Create a Peon", "Creer un Peon", "Crear Peon"},
    {"Tap on the Peon to select it", "Toucher le Peon avec votre doigts pour le selectionner",
     "Toque el Peon con los dedos para seleccionar el"},
    {"Double clic on the screen to set the destination",
     "Double cliquer sur l'ecran pour y envoyer votre Peon",
     "Haga doble clic en la pantalla para enviar su Peon"},
    {"Find a gold mine with your Peon", "Trouver une mine avec votre Peon",
     "Encuentra una mina con su Peon"},
    {"Create a new Peon", "Creer un nouveau Peon", "Crear un nuevo Peon"},
    {"Select your new Peon and double clic on a Tree",
     "Selectionner votre nouveau Peon et double cliquer sur un arbre",
     "Seleccione su Peon y haga doble clic en un árbol"},
    {"To select multiple units, touch the screen 0.5s",
     "Pour selectionner plusieurs unites, toucher l'ecran avec un doigt 0.5s puis déplacez votre "
     "doigts",
     "Para seleccionar varias unidades, toque la pantalla con un dedo 0.5s luego mover los dedos"},
    {"Move your finger to enlarge the selection",
     "Deplacer maintenant votre doigts pour agrandir la selection",
     "Ahora mover los dedos para ampliar la selección"},
    {"Double clic on the screen to sel the destination",
     "Double cliquer sur l'ecran pour envoyer vos unites",
     "Haga doble clic en la pantalla para enviar sus unidades"},
    {"Build a new Hute", "Fabriquez une Hute", "Haciendo una Hutte"},
    {"Confirm to place your Hute", "Confirm pour valider", "Confirmar para validar"},
    {"Build a Sawmill to unlock Archer", "Construisez la Sawmill pour debloquer l Archer",
     "Construir Sawmill para desbloquear el Archer"},
    {"Build a Forge to unlock Brut and Gort", "Construisez la Forge pour débloquer Gort et Brut",
     "Construir Forge para desbloquear el Gort and Brut"},
    {"", "", ""},
};

// Language 1 picks French, 3 picks Spanish, and any other number falls through to English, so 2
// and 7 give the same text as 0. The step is not checked against the table: only 0 to 13 may be
// passed, never the values 21 or 100 that the counter takes once the tutorial is over.
std::string textOf(int step, int32_t langue) {
  const Instruction& t = kTexts[step];
  return langue == 1 ? t.french : langue == 3 ? t.spanish : t.english;
}

TEST(TutorialTexts, AreTheLevelsOnesInFrenchSpanishAndEnglishForEveryOtherLanguage) {
  // Five languages for three outcomes: 1 and 3 have texts of their own, while 0, 2 and 7 must all
  // end in English.
  for (int32_t langue : {0, 1, 2, 3, 7}) {
    GestionJeu::niveau = 1;
    GestionJeu::langue = langue;
    // A bare component, in no world: filling the texts needs only the two static values set just
    // before it.
    GestionJeu m;
    m.InitTutorial();
    // Puts the separately named members in step order, so that the index of this array is also the
    // row in kTexts.
    const std::string* texts[] = {&m.tuto0,  &m.tuto1,  &m.tuto2,  &m.tuto3, &m.tuto4,
                                  &m.tuto5,  &m.tuto6,  &m.tuto7,  &m.tuto8, &m.tuto9,
                                  &m.tuto10, &m.tuto11, &m.tuto12, &m.tuto13};
    for (int step = 0; step < 14; ++step)
      EXPECT_EQ(*texts[step], textOf(step, langue)) << "langue " << langue << ", step " << step;
    // The component has two more texts than the table has rows; they must stay empty.
    EXPECT_TRUE(m.tuto14.empty() && m.tuto15.empty());
  }
  GestionJeu::niveau = 2;
  GestionJeu other;
  other.InitTutorial();
  EXPECT_TRUE(other.tuto0.empty()) << "only the first level has a tutorial";
}

// Turns a world point into the pixel a finger would touch, dropping the depth. It needs a loaded
// scene with a main camera, and the result holds only while the camera stays where it is, so the
// tests compute it from the current position just before a gesture.
glm::vec2 screenOf(glm::vec3 world) {
  const glm::vec3 s = eng::Camera::main()->worldToScreenPoint(world);
  return {s.x, s.y};
}

// The first level as a phone player meets it for the first time, in one language.
class TutorialWalk : public testing::TestWithParam<int32_t> {
 protected:
  // Prepares the statics before the scene is loaded, so that the components start with the phone
  // setting and the chosen language. A failed ASSERT here keeps the test body from running, which
  // is why the body can use m without checking it again.
  void SetUp() override {
    eng::screen().hasOnScreenKeyboard = true;  // a phone: long press, confirm button
    GestionJeu::ResetPartie();
    GestionJeu::langue = GetParam();
    h.load("Niveau1");  // opened directly: a first run of the stored data, level 1
    h.step();
    m = h.component<GestionJeu>("GestionJeu");
    ASSERT_NE(m, nullptr);
    ASSERT_EQ(GestionJeu::niveau, 1);
    ASSERT_EQ(StoredData::tutorial, 0);
    // Raised after the scene has started, for the whole walk: three Peons, a Hute, a Sawmill and a
    // Forge are ordered without waiting for income.
    GestionJeu::ressourceOR = 5000;  // every order of the walk is affordable
    GestionJeu::ressourceBOIS = 5000;
  }

  // Runs frames until the injector has delivered its queued gesture, then one more so that the
  // game gets a frame after the last event.
  void play() {
    while (!in.idle()) h.step();
    h.step();
  }
  // Finds a button by name and taps the middle of its rectangle on the screen. As in the other
  // helpers, a failed ASSERT leaves only the helper: the test itself goes on, so the first failure
  // reported is the one to look at.
  void tapButton(const char* name) {
    const eng::Object* button = h.find(name);
    ASSERT_NE(button, nullptr) << name << " is not shown";
    const auto rect = button->get<eng::RectTransform>()->screenRect();
    ASSERT_TRUE(rect);
    in.tap(rect->center());
    play();
    // Ten frames at 30 a second are a third of a second.
    h.step(10);  // the next gesture is a tap of its own
  }
  void tapUnit(const eng::Object& unit) {
    // Aims 1.3 units above the object's position rather than at the position itself. The point is
    // taken when the gesture is queued, so the unit should not be walking far at that moment.
    in.tap(screenOf(unit.transform().position() + glm::vec3(0, 1.3f, 0)));
    play();
    h.step(12);
  }
  void doubleTap(glm::vec2 at) {
    in.doubleTap(at);
    play();
    // 12 frames, 0.4 s, keep this pair of taps apart from the next gesture.
    h.step(12);
  }
  // The step is reached within the time given, and the next 0.2-second step shows its text.
  void reach(int step, double seconds = 1) {
    // The limit is in frames at the harness's rate of 30: the default second allows 30 frames, the
    // 20 seconds given for the walk to the mine allow 600. If the counter already stands at the
    // step, no frame is run.
    for (int frames = 0; StoredData::tutorial != step && frames < seconds * 30; ++frames) h.step();
    ASSERT_EQ(StoredData::tutorial, step);
    // A quarter of a second is longer than the 0.2-second step, so the text has been refreshed at
    // least once before it is compared.
    h.runSeconds(0.25);
    EXPECT_EQ(m->instruction->text, textOf(step, GetParam())) << "step " << step;
  }
  // Over a second the first hint blinks and the second stays hidden.
  void expectBlinking(const eng::Ref<eng::Object>& blinking, const eng::Ref<eng::Object>& hidden) {
    ASSERT_TRUE(blinking && hidden);
    // Counts changes of state, not frames shown. A hint that merely appears and stays gives one
    // flip, and one that appears and goes gives two; three in 30 frames need real blinking.
    int flips = 0;
    bool was = blinking->activeSelf();
    for (int i = 0; i < 30; ++i) {
      h.step();
      if (blinking->activeSelf() != was) ++flips;
      was = blinking->activeSelf();
      EXPECT_FALSE(hidden->activeSelf());
    }
    EXPECT_GE(flips, 3) << blinking->name() << " blinks";
  }
  // Picks the Peon at this place among the registered units, skipping emptied references and units
  // of other types. The number follows the order of control_handlers and is worked out anew on
  // each call, so it would shift if an earlier Peon died. Null when there are fewer Peons.
  eng::Object* peon(size_t index) {
    std::vector<eng::Object*> peons;
    for (const auto& entry : ControlObjHandler::control_handlers)
      if (eng::Object* o = entry.get())
        if (o->get<ControlObjHandler>()->typePerso == TypePerso::Peon) peons.push_back(o);
    return index < peons.size() ? peons[index] : nullptr;
  }
  // Places the ordered building: the ghost goes where the finger lands, then the confirm.
  void place(glm::vec3 where) {
    const glm::vec2 at = screenOf(where);
    // Keeps the chosen spot within the first 70 % of the screen's height, for example below 756 on
    // a screen 1080 high. A map point outside that range fails here instead of as a tap that goes
    // astray.
    ASSERT_LT(at.y, 0.7f * static_cast<float>(eng::screen().height));
    in.tap(at);
    play();
    h.step(30);  // the ghost feels the ground
    tapButton("btnConfirm");
    // BuildBat is non-zero while a building waits to be placed, so zero shows that the confirm was
    // accepted.
    ASSERT_EQ(GestionJeu::BuildBat, 0) << "placed";
  }

  // The harness must stay declared before the injector: members are built in this order, and the
  // injector takes the harness's world.
  eng::test::Harness h{30};
  eng::InputInjector in{h.world()};
  GestionJeu* m = nullptr;
};

// One long test, because each step needs what the earlier ones left: the units made, the selection
// and the counter. Each reach checks the step and its text before the next gesture is made.
TEST_P(TutorialWalk, FromTheFirstStepToTheLastThroughThePlayersGestures) {
  ASSERT_TRUE(m->instruction && m->textCanvas && m->BoutonConstructionTutorial &&
              m->equipe1Tutorial);
  EXPECT_FALSE(m->BoutonConstructionTutorial->activeSelf()) << "no building before step 9";
  EXPECT_FALSE(m->equipe1Tutorial->activeSelf());

  reach(0);
  expectBlinking(m->doigtMenuOrc, m->doigtPeon);
  // Opening the menu hands the hint over: first the finger on the menu button blinks, then the one
  // on the Peon's button inside it.
  tapButton("ButtonMenuOrc");
  expectBlinking(m->doigtPeon, m->doigtMenuOrc);
  tapButton("ButtonPeon");

  reach(1);
  EXPECT_FALSE(m->doigtMenuOrc->activeSelf() || m->doigtPeon->activeSelf());
  tapButton("ButtonMenuOrc");  // the open menu would hold the map's touches
  ASSERT_NE(peon(0), nullptr);
  tapUnit(*peon(0));

  reach(2);
  // Orders a second Peon out of turn. It must not move the counter, and it is the unit sent to the
  // mine later as peon(1).
  tapButton("ButtonMenuOrc");
  tapButton("ButtonPeon");
  tapButton("ButtonMenuOrc");
  EXPECT_EQ(StoredData::tutorial, 2) << "a Peon ordered now is no step";
  tapUnit(*peon(0));
  doubleTap(screenOf(peon(0)->transform().position() + glm::vec3(0, 0, 8)));

  reach(3);
  // The mine is found by the name of its trigger object, so renaming that object in the scene
  // breaks the walk here.
  eng::Object* mine = h.find("TriggerMine");
  ASSERT_NE(mine, nullptr);
  tapUnit(*peon(1));
  doubleTap(screenOf(mine->transform().position() + glm::vec3(0, 2, 0)));

  // The step comes from the arrival and not from the order, hence the longer limit.
  reach(4, 20);  // the Peon walks up to the mine
  expectBlinking(m->doigtMenuOrc, m->doigtPeon);
  tapButton("ButtonMenuOrc");
  tapButton("ButtonPeon");
  tapButton("ButtonMenuOrc");

  reach(5);
  eng::Object* tree = nullptr;
  // Many trees may share the prefab's name, so the position decides: only a root within one unit
  // of this point is taken. If the map's tree is moved, the ASSERT below fails.
  for (eng::Object* root : h.world().roots())
    if (root->name().find("SapinPrefab") != std::string::npos &&
        glm::distance(root->transform().position(), glm::vec3(327.2f, 0, 279.7f)) < 1)
      tree = root;
  ASSERT_NE(tree, nullptr);
  tapUnit(*peon(2));
  // The refused case first: the same gesture on the ground six units away in x and z must leave
  // the counter at 5. The Peon is then tapped again before the real order.
  doubleTap(screenOf(peon(2)->transform().position() + glm::vec3(6, 0, 6)));
  EXPECT_EQ(StoredData::tutorial, 5) << "the ground is no tree";
  tapUnit(*peon(2));
  doubleTap(screenOf(tree->transform().position() + glm::vec3(0, 3, 0)));

  reach(6);
  EXPECT_TRUE(m->equipe1Tutorial->activeSelf());
  // A finger held still on open ground, then drawn around the two Warriors of the camp.
  const glm::vec2 from = screenOf({344, 0, 305}), to = screenOf({358, 0, 296});
  // These events go straight to the feed, because the finger has to stay down while step 7 is
  // checked; a gesture played by the injector would run to its end. The same finger number ties
  // the three events together.
  eng::InputFeed::fingerDown(1, from);
  h.step(20);
  reach(7);
  eng::InputFeed::fingerMoved(1, to);
  // Two frames with the finger at its new place let the selection grow before it is lifted.
  h.step(2);
  eng::InputFeed::fingerUp(1, to);
  h.step();

  reach(8);
  // At least two and not exactly two: the rectangle may also take in other units of the player.
  EXPECT_GE(MultiSelectToggle::currently_selected.size(), 2u);
  doubleTap(screenOf({350, 0, 290}));

  reach(9);
  EXPECT_TRUE(m->BoutonConstructionTutorial->activeSelf());
  expectBlinking(m->doigtMenuBatiment, m->doigtHute);
  tapButton("ButtonConstruction");
  expectBlinking(m->doigtHute, m->doigtMenuBatiment);
  tapButton("ButtonHute");

  reach(10);
  // Once the Hute is ordered both hints must be off, not just halted in whichever state the
  // blinking left them.
  EXPECT_FALSE(m->doigtMenuBatiment->activeSelf() || m->doigtHute->activeSelf());
  place({388, 0, 282});

  reach(11);
  tapButton("ButtonConstruction");
  tapButton("ButtonSawMill");
  // Step 12 is awaited before the Sawmill is placed: ordering it is enough. With the Hute it took
  // two steps, the order leading to 10 and the confirm to 11.
  reach(12);
  place({390, 0, 268});

  tapButton("ButtonConstruction");
  tapButton("ButtonForge");
  // Step 13 saves, then the tutorial is over at once.
  h.runSeconds(0.25);
  // The Forge is ordered but never placed. The running counter is already at 21 while the stored
  // value remains 13, so the two must be checked apart.
  EXPECT_EQ(StoredData::tutorial, 21);
  EXPECT_EQ(m->instruction->text, "");
  EXPECT_EQ(StoredData::getData("tutorial"), 13) << "saved at 13, over at the next visit";
}

// A player who comes back to the first level: the stored step as it was left.
TEST(TutorialRestart, AtStepSevenTheTextIsHiddenTheUnitsAndTheBuildingButtonShownAndStepsGoOn) {
  eng::screen().hasOnScreenKeyboard = true;
  eng::test::Harness h{30};
  StoredData::Init();
  // Set after Init and before the load, so that the scene's components start from step 7.
  StoredData::tutorial = 7;
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 1;
  h.load("Niveau1");
  h.step();
  const GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->textCanvas && m->equipe1Tutorial && m->BoutonConstructionTutorial);
  EXPECT_FALSE(m->textCanvas->activeSelf());
  EXPECT_TRUE(m->equipe1Tutorial->activeSelf());
  EXPECT_TRUE(m->BoutonConstructionTutorial->activeSelf());
  for (const eng::Ref<eng::Object>* hint :
       {&m->doigtMenuOrc, &m->doigtMenuBatiment, &m->doigtPeon, &m->doigtHute})
    EXPECT_TRUE(*hint && !(*hint)->activeSelf()) << "a finger points only at its own steps";

  // A long press drawn around the camp's two Warriors.
  const glm::vec2 from = screenOf({344, 0, 305}), to = screenOf({358, 0, 296});
  // The press is held for 20 frames, about 0.67 s, before the finger moves, as in the walk.
  eng::InputFeed::fingerDown(1, from);
  h.step(20);
  eng::InputFeed::fingerMoved(1, to);
  h.step(2);
  eng::InputFeed::fingerUp(1, to);
  h.runSeconds(0.5);
  EXPECT_EQ(StoredData::tutorial, 8);
  EXPECT_FALSE(m->textCanvas->activeSelf()) << "the instructions stay away";
}

TEST(TutorialOtherLevel, PlayingTheSecondLevelFirstEndsTheTutorialForGood) {
  {
    // The inner block destroys the first world before the second one is made. Only static and
    // stored data can carry the end of the tutorial across.
    eng::test::Harness h{30};
    StoredData::Init();
    // Step 4 is chosen because ordering a Peon there leads to step 5 in the walk; the call further
    // down would move the counter if the tutorial were still running.
    StoredData::tutorial = 4;
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 2;
    h.load("Niveau2");
    h.runSeconds(0.5);
    EXPECT_EQ(StoredData::tutorial, 100);
    GestionJeu* m = h.component<GestionJeu>("GestionJeu");
    ASSERT_NE(m, nullptr);
    m->ajouterEntraintementPeon();
    EXPECT_EQ(StoredData::tutorial, 100) << "no step moves it on";
  }
  // StoredData::Init is not called again here: the 100 found in the first level has to be the one
  // left by the second.
  eng::test::Harness h{30};
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 1;
  h.load("Niveau1");
  h.step();
  EXPECT_EQ(StoredData::tutorial, 100);
  const GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->instruction);
  // The text is compared with what stood there after the first frame, not with an empty one, so
  // any text the scene itself holds is accepted.
  const std::string before = m->instruction->text;
  const eng::Ref<eng::Object>* hints[] = {&m->doigtMenuOrc, &m->doigtPeon, &m->doigtMenuBatiment,
                                          &m->doigtHute};
  std::vector<bool> shown;
  // A missing hint counts as hidden, both here and in the loop.
  for (const auto* hint : hints) shown.push_back(*hint && (*hint)->activeSelf());
  // 30 frames are a full second, the span in which a blinking hint flips at least three times in
  // the walk.
  for (int i = 0; i < 30; ++i) {
    h.step();
    for (size_t k = 0; k < 4; ++k)
      EXPECT_EQ(*hints[k] && (*hints[k])->activeSelf(), shown[k]) << "no hint blinks";
  }
  EXPECT_EQ(m->instruction->text, before) << "nothing is shown";
  EXPECT_EQ(StoredData::tutorial, 100);
}

TEST(TutorialAtTheEnd, TheEndMenuHidesTheInstructionAndTheHintsThatWouldShowThroughIt) {
  eng::screen().hasOnScreenKeyboard = true;
  eng::test::Harness h{30};
  StoredData::Init();
  StoredData::tutorial = 0;
  GestionJeu::ResetPartie();
  GestionJeu::niveau = 1;
  h.load("Niveau1");
  // Half a second lets the instruction appear first; otherwise finding it hidden later would prove
  // nothing.
  h.runSeconds(0.5);
  GestionJeu* m = h.component<GestionJeu>("GestionJeu");
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->textCanvas && m->textCanvas->activeSelf());
  m->endsByCounts = false;  // the counts of the map would decide otherwise
  GestionJeu::fin = 1;
  h.runSeconds(0.3);
  // The 1 set above asks for an end of the match, and 99 shows that the component has dealt with
  // it.
  ASSERT_EQ(GestionJeu::fin, 99);
  // Each of the 12 frames, 0.4 s in all, is checked, since a blinking hint would be visible in
  // only some of them.
  for (int i = 0; i < 12; ++i) {
    h.step();
    EXPECT_FALSE(m->textCanvas->activeSelf());
    for (const eng::Ref<eng::Object>* hint :
         {&m->doigtMenuOrc, &m->doigtMenuBatiment, &m->doigtPeon, &m->doigtHute})
      EXPECT_FALSE((*hint)->activeSelf()) << "no hint blinks over the end menu";
  }
  // The end of the match hides the tutorial but does not move it on.
  EXPECT_EQ(StoredData::tutorial, 0);
}

// One value for each branch of textOf. The names must be unique and made of letters, digits or
// underscores, as the test framework requires.
INSTANTIATE_TEST_SUITE_P(Languages, TutorialWalk, testing::Values(0, 1, 3),
                         [](const testing::TestParamInfo<int32_t>& info) {
                           return info.param == 1   ? "French"
                                  : info.param == 3 ? "Spanish"
                                                    : "English";
                         });

}  // namespace
