// Buildings: start, registration, the population cap of the player's huts
// and damage with its smoke and fire.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/MeshRenderer.h"
#include "engine/core/TypeRegistry.h"
#include "engine/model/ModelInstance.h"
#include "tests/game/units/BuildingFixture.h"

namespace vaskor::test {
namespace {

using ::testing::ElementsAre;

TEST_F(BuildingTest, StartCountsEachSideAndTheFirstFrameRegistersUnderTheSideName) {
  h_.load("BuildingYard");
  // The buildings are looked up before the first step because registering renames them: the hut
  // becomes "Player1" followed by its ID, and its scene name no longer matches.
  ControlBatimentHandler& qg = building("BAT-CAMP");
  ControlBatimentHandler& hute = building("Hute");
  ControlBatimentHandler& tower = building("Tower");
  ControlBatimentHandler& huteEnemy = building("HuteEnemy");
  ControlBatimentHandler& towerEnemy = building("TowerEnemy");

  h_.step();

  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 3);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe2, 2);
  for (ControlBatimentHandler* b : {&qg, &hute, &tower, &huteEnemy, &towerEnemy}) {
    SCOPED_TRACE(b->object().name());
    // init is true until the building has registered; the cleared flag keeps the next frame from
    // registering it again.
    EXPECT_FALSE(b->init);
    EXPECT_TRUE(b->actif);
    EXPECT_EQ(b->ID, b->instanceId());
    EXPECT_EQ(b->vie, b->vieMax);
    EXPECT_GT(b->vieMax, 0);
    // The prefix comes from the side and the rest from the ID, so two buildings of one side never
    // share a name, and the lookup on the next line finds exactly this one.
    EXPECT_EQ(b->object().name(),
              (b->numeroEquipe == 1 ? "Player1" : "Player2") + std::to_string(b->ID));
    EXPECT_EQ(h_.find(b->object().name()), &b->object());
    EXPECT_FALSE(b->object().child("SelectedIndicator")->activeSelf());
    EXPECT_EQ(b->myTransform.get(), &b->object());
  }
  // ElementsAre also checks the order: camp, hut, tower. The snapshot index used below relies on
  // it, as entry 1 is the hut at (-20, 0, 0).
  EXPECT_THAT(ids(GestionJeu::Equipe1New), ElementsAre(qg.ID, hute.ID, tower.ID));
  EXPECT_THAT(ids(GestionJeu::Equipe2New), ElementsAre(huteEnemy.ID, towerEnemy.ID));
  EXPECT_EQ(GestionJeu::Equipe1New.snapshot()[1].position, glm::vec3(-20, 0, 0));
  // The headquarters is the camp the fog opens around.
  EXPECT_EQ(h_.world().findWithTag("BATCAMP"), &qg.object());

  // A second frame registers nothing more.
  h_.step();
  // Sizes of 6 and 4 would mean that every frame adds the buildings again.
  EXPECT_EQ(GestionJeu::Equipe1New.size(), 3u);
  EXPECT_EQ(GestionJeu::Equipe2New.size(), 2u);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 3);
}

TEST_F(BuildingTest, EachSideLoadsItsOwnArrowWhenTheTemplateNamesNone) {
  h_.load("BuildingYard");
  ControlBatimentHandler& tower = building("Tower");
  ControlBatimentHandler& towerEnemy = building("TowerEnemy");
  // Emptied between the load and the first step, because the side's own arrow is filled in during
  // that frame, where the reference is found empty.
  tower.projectile1 = {};  // the shipped towers name their own heavier arrows
  towerEnemy.projectile1 = {};
  h_.step();
  EXPECT_EQ(tower.projectile1.path(), "PrefabsPerso/Fleche1-1");
  EXPECT_EQ(towerEnemy.projectile1.path(), "PrefabsPersoEnemy/Fleche2-1");
}

TEST_F(BuildingTest, OnlyABuildingFinishedAfterTheFirstThreeSecondsSoundsComplete) {
  h_.load("BuildingYard");
  // The yard's five buildings all start and register in this frame, and none of them may sound the
  // cue.
  h_.step();
  EXPECT_FALSE(SoundManager::askComplete);

  // With the few single steps this stays below 3 s of level time, so the hut placed next is still
  // too early for the cue.
  h_.runSeconds(2.5);
  place("BatimentPrefab/Hute", {0, 0, -20});
  h_.step();
  EXPECT_FALSE(SoundManager::askComplete) << "2.5 s after the level loaded";

  // Level time is now a little over 3.5 s. The cue was checked to be off just above, so only the
  // second hut can have raised it.
  h_.runSeconds(1);
  place("BatimentPrefab/Hute", {10, 0, -20});
  h_.step();
  EXPECT_TRUE(SoundManager::askComplete);
}

TEST_F(BuildingTest, ThePlayersHutsRaiseThePopulationCapAtRegistration) {
  h_.load("BuildingYard");
  h_.step();
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 15) << "one player hut; the enemy's counts for nothing";

  ControlBatimentHandler& second = place("BatimentPrefab/Hute", {0, 0, -20});
  // Instantiating alone does not raise the cap; the frame that registers the hut does, from 15 to
  // 30.
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 15);
  h_.step();
  EXPECT_FALSE(second.init);
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 30);

  // Only the hut counts, not the other kinds.
  place("BatimentPrefab/Forge", {20, 0, -20});
  place("BatimentPrefab/HuteEnemy", {30, 0, -20});
  h_.step();
  // The forge and the enemy hut have both had their first frame by now, so 30 means that they
  // added nothing, not that they are still waiting.
  EXPECT_EQ(GestionJeu::nbPersoMaxi, 30);
}

TEST_F(BuildingTest, SmokeBelowNinetyPercentFireBelowFortyAndTheAlarmOnlyOnTheFirstHit) {
  h_.load("BuildingYard");
  ControlBatimentHandler& hute = building("Hute");  // 500 life
  ControlBatimentHandler& enemy = building("HuteEnemy");
  h_.step();
  ASSERT_EQ(hute.vieMax, 500);
  eng::Object& smoke = *hute.object().child("Smoke");
  eng::Object& fire = *hute.object().child("Fire");
  ASSERT_FALSE(smoke.activeSelf());
  ASSERT_FALSE(fire.activeSelf());

  // The steps run in order on the same hut, each starting from the life the last one left: 500 -
  // 50 = 450, 450 - 1 = 449, 449 - 249 = 200, 200 - 1 = 199. Changing one damage value shifts
  // every later life.
  struct Step {
    int32_t degat;
    int32_t vie;
    bool smoke, fire, alarm;
  };
  // 450 is 90 %: not yet below it; 200 is 40 %: not yet below it.
  for (const Step& s : {Step{50, 450, false, false, true}, Step{1, 449, true, false, false},
                        Step{249, 200, true, false, false}, Step{1, 199, true, true, false}}) {
    SCOPED_TRACE("to " + std::to_string(s.vie));
    // Cleared before each hit, so that the alarm read below belongs to this hit and not to the
    // first one.
    clearCues();
    hute.attaquer1(s.degat);
    EXPECT_EQ(hute.vie, s.vie);
    EXPECT_EQ(smoke.activeSelf(), s.smoke);
    EXPECT_EQ(fire.activeSelf(), s.fire);
    EXPECT_EQ(SoundManager::askUnderAttack, s.alarm);
  }

  // The enemy's buildings raise no alarm.
  clearCues();
  enemy.attaquer1(10);
  EXPECT_FALSE(SoundManager::askUnderAttack);
  // Shows that the hit did land, so the missing alarm is not just a missed blow.
  EXPECT_EQ(enemy.vie, enemy.vieMax - 10);
}

TEST_F(BuildingTest, ABuildingAtZeroLifeStandsAndFightsAndFallsAtMinusOne) {
  h_.load("BuildingYard");
  ControlBatimentHandler& hute = building("Hute");
  h_.step();

  // Damage equal to the life leaves exactly 0, the last value at which the building stands.
  hute.attaquer1(hute.vie);
  // Several frames, so that a fall that starts with a delay would still show up in the checks
  // below.
  h_.step(3);
  EXPECT_EQ(hute.vie, 0);
  EXPECT_TRUE(hute.actif);
  EXPECT_EQ(hute.object().transform().position().y, 0);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 3);

  hute.attaquer1(1);
  // One frame is enough for the whole change at -1: the building turns inactive, leaves the count
  // and has already begun to sink.
  h_.step();
  EXPECT_FALSE(hute.actif);
  EXPECT_EQ(GestionJeu::nbBatimentEquipe1, 2);
  EXPECT_LT(hute.object().transform().position().y, 0);
}

TEST_F(BuildingTest, AnEnemyBuildingShowsItsBodyAtStartUnlessAnEnemyVillageIsAttacked) {
  h_.load("BuildingYard");
  h_.step();
  for (bool attacking : {false, true}) {
    SCOPED_TRACE(attacking ? "enemy village" : "campaign");
    GestionJeu::isVillageEnemyStatic = attacking;
    // The two passes use different places, x = 80 and then x = 60, because the first tower is
    // still standing when the second one comes.
    ControlBatimentHandler& b = place("BatimentPrefab/TowerEnemy", {attacking ? 60.f : 80.f, 0, 0});
    std::vector<eng::MeshRenderer*> body;
    // A model's distant levels are nodes outside its scene, with no object.
    for (const eng::Ref<eng::Object>& n : b.object().get<eng::ModelInstance>()->nodes())
      if (eng::Object* o = n.get())
        if (auto* r = o->get<eng::MeshRenderer>()) body.push_back(r);
    // With an empty list both loops below would run zero times and the test would pass without
    // checking anything.
    ASSERT_FALSE(body.empty());
    for (eng::MeshRenderer* r : body) r->setEnabled(false);  // as the fog leaves it
    h_.step();
    // The renderers were switched off before the building's first frame. In the campaign its start
    // has to switch them on again; during an attack on an enemy village they stay off.
    for (eng::MeshRenderer* r : body) EXPECT_EQ(r->enabled(), !attacking);
  }
}

TEST_F(BuildingTest, EveryEditorFieldLoadsByItsName) {
  // The fields are asked for by their text names, so renaming a member or leaving it out of the
  // registration fails here, with the name in the message.
  const eng::TypeInfo& type = eng::TypeRegistry::instance().of<ControlBatimentHandler>();
  for (const char* field : {"newUnitTime", "deleteUnder", "activerSaisie", "actif", "init", "vie",
                            "vieMax", "numeroEquipe", "numeroBatiment", "typeObjet", "projectile1",
                            "rayDistance", "vitesseProjectile", "tailleObjet"})
    EXPECT_NE(type.field(field), nullptr) << field;

  // No frame is run after the load, so the values below are those that the scene and template
  // gave, before any start code can change them.
  h_.load("BuildingYard");
  ControlBatimentHandler& enemy = building("HuteEnemy");
  EXPECT_EQ(enemy.numeroEquipe, 2);
  EXPECT_EQ(enemy.typeObjet, 1);
  EXPECT_EQ(enemy.newUnitTime, 10) << "the scene's value over the template's";
  EXPECT_EQ(enemy.tailleObjet, 3);
  EXPECT_FALSE(enemy.activerSaisie);
  EXPECT_TRUE(building("Hute").activerSaisie);
}

}  // namespace
}  // namespace vaskor::test
