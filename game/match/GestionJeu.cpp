/*
 * Registers GestionJeu, which holds a match scene's templates, panels, buttons and settings, with
 * the type registry. Each field entry ties a name to a member and a description, and each op entry
 * ties a name to a method. The names are plain strings, so renaming a member in the class does not
 * rename its entry here. No match logic runs in this code; the methods are only referred to by
 * address.
 */
#include "game/match/GestionJeu.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

// GestionEtoiles registers with the same order value, so that value alone does not settle which of
// the two updates first.
ENG_COMPONENT(GestionJeu, order::MatchManager) {
  // The rising buildings and the button rules read MatchState::isVillageStatic, not this field.
  t.field("isVillage", &GestionJeu::isVillage, "this scene is the player's own village");
  t.field("isVillageEnemy", &GestionJeu::isVillageEnemy, "this scene is an enemy village");
  // The placement ghost does not go through this reference: it casts its ray with
  // eng::Camera::main().
  t.field("myCamera", &GestionJeu::myCamera, "the main camera; found by name when empty");
  // The nine unit templates follow the unit kind numbers used by the training queue and its
  // counters: Peon is 0, Archer 2, Tank 5 and Kaz 8.
  t.field("peon", &GestionJeu::peon, "template of a trained Peon");
  t.field("warrior", &GestionJeu::warrior, "template of a trained Warrior");
  t.field("archer", &GestionJeu::archer, "template of a trained Archer");
  t.field("brut", &GestionJeu::brut, "template of a trained Brut");
  t.field("gort", &GestionJeu::gort, "template of a trained Gort");
  t.field("tank", &GestionJeu::tank, "template of a trained Tank");
  t.field("spy", &GestionJeu::spy, "template of a trained Spy");
  t.field("mage", &GestionJeu::mage, "template of a trained Mage");
  t.field("kaz", &GestionJeu::kaz, "template of a trained Kaz");
  t.field("textCanvas", &GestionJeu::textCanvas, "holder of the tutorial text");
  t.field("textFin", &GestionJeu::textFin, "end-of-match text");
  t.field("BatimentCanvas", &GestionJeu::BatimentCanvas, "panel of a selected building");
  t.field("QGCanvas", &GestionJeu::QGCanvas, "panel of the headquarters");
  t.field("doigtMenuOrc", &GestionJeu::doigtMenuOrc, "tutorial hint");
  t.field("doigtMenuBatiment", &GestionJeu::doigtMenuBatiment, "tutorial hint");
  t.field("doigtPeon", &GestionJeu::doigtPeon, "tutorial hint");
  t.field("doigtHute", &GestionJeu::doigtHute, "tutorial hint");
  t.field("equipe1Tutorial", &GestionJeu::equipe1Tutorial, "units the tutorial reveals");
  t.field("BoutonConstructionTutorial", &GestionJeu::BoutonConstructionTutorial,
          "the construction-menu button");
  t.field("MenuPause", &GestionJeu::MenuPause, "pause menu");
  t.field("VillageName", &GestionJeu::VillageName, "village-name panel");
  t.field("InfoAttack", &GestionJeu::InfoAttack, "attack information panel");
  t.field("UIAttackButton", &GestionJeu::UIAttackButton, "button that starts a village attack");
  t.field("menuOrc", &GestionJeu::menuOrc, "training menu");
  t.field("menuConstruction", &GestionJeu::menuConstruction, "construction menu");
  // Unlocking the next level does not depend on this menu: GestionEtoiles watches MatchState::fin
  // for 99.
  t.field("menuWIN", &GestionJeu::menuWIN, "victory menu");
  t.field("menuLOST", &GestionJeu::menuLOST, "defeat menu");
  t.field("fogwar", &GestionJeu::fogwar, "the fog-of-war object, shown at start");
  t.field("LoadCanvas", &GestionJeu::LoadCanvas, "loading screen");
  t.field("btnConfirm", &GestionJeu::btnConfirm, "placement confirm button");
  // Shares its name with a bool in Buildabled that tells whether the ghost may be built where it
  // stands; the two are separate members.
  t.field("buildable", &GestionJeu::buildable, "the placement ghost");
  t.field("PrefabTower", &GestionJeu::PrefabTower, "rising tower");
  t.field("PrefabHute", &GestionJeu::PrefabHute, "rising hut");
  // GestionBatiment sets its flags by the name of the finished template, not of this rising one;
  // for the sawmill it looks for SawHill.
  t.field("PrefabSawMill", &GestionJeu::PrefabSawMill, "rising sawmill");
  t.field("PrefabForge", &GestionJeu::PrefabForge, "rising forge");
  t.field("PrefabChaudron", &GestionJeu::PrefabChaudron, "rising cauldron");
  t.field("txtGrp1", &GestionJeu::txtGrp1, "size of control group 1");
  t.field("txtGrp2", &GestionJeu::txtGrp2, "size of control group 2");
  t.field("txtGrp3", &GestionJeu::txtGrp3, "size of control group 3");
  t.field("panelAds", &GestionJeu::panelAds, "rewarded-video offer");
  t.field("batiment_name", &GestionJeu::batiment_name, "title of the building panel");
  t.field("waitBeforePanelAds", &GestionJeu::waitBeforePanelAds,
          "seconds until the video offer may show");
  t.field("endsByCounts", &GestionJeu::endsByCounts,
          "victory and defeat are decided by the counts; off for arenas and sandboxes");
  // The range fits the level buttons: types 2 to 15 open once StoredData::maxLevel reaches them,
  // and level 1 needs no rule. With 0 here, a scene named Niveau7 stands for level 7.
  t.field("sceneLevel", &GestionJeu::sceneLevel,
          "campaign level (1-15) of a scene opened directly; 0: from a scene named NiveauN");
  // From here on the entries are operations, which carry no description text.
  t.op("construireHute", &GestionJeu::construireHute);
  t.op("construireSawMill", &GestionJeu::construireSawMill);
  t.op("construireTower", &GestionJeu::construireTower);
  t.op("construireForge", &GestionJeu::construireForge);
  t.op("construireChaudron", &GestionJeu::construireChaudron);
  t.op("ConfirmBuild", &GestionJeu::ConfirmBuild);
  t.op("inverserMenuConstruction", &GestionJeu::inverserMenuConstruction);
  t.op("inverserMenuOrc", &GestionJeu::inverserMenuOrc);
  t.op("deleteBatiment", &GestionJeu::deleteBatiment);
  t.op("FermerInfoBatiment", &GestionJeu::FermerInfoBatiment);
  // Kinds 0 to 8 again, in the order of the templates above; the kKinds table in positionText.cpp
  // is indexed by the same numbers.
  t.op("ajouterEntraintementPeon", &GestionJeu::ajouterEntraintementPeon);
  t.op("ajouterEntraintementWarrior", &GestionJeu::ajouterEntraintementWarrior);
  t.op("ajouterEntraintementArcher", &GestionJeu::ajouterEntraintementArcher);
  t.op("ajouterEntraintementBrut", &GestionJeu::ajouterEntraintementBrut);
  t.op("ajouterEntraintementGort", &GestionJeu::ajouterEntraintementGort);
  t.op("ajouterEntraintementTank", &GestionJeu::ajouterEntraintementTank);
  t.op("ajouterEntraintementSpy", &GestionJeu::ajouterEntraintementSpy);
  t.op("ajouterEntraintementMage", &GestionJeu::ajouterEntraintementMage);
  t.op("ajouterEntraintementKaz", &GestionJeu::ajouterEntraintementKaz);
  t.op("Pause", &GestionJeu::Pause);
  t.op("ExitMenuPause", &GestionJeu::ExitMenuPause);
  t.op("showVideo", &GestionJeu::showVideo);
  t.op("BtnClosePanelAds", &GestionJeu::BtnClosePanelAds);
  t.op("attackVillage", &GestionJeu::attackVillage);
  t.op("menuAttack", &GestionJeu::menuAttack);
  t.op("closeMenuAttack", &GestionJeu::closeMenuAttack);
  t.op("fermerVillageName", &GestionJeu::fermerVillageName);
  t.op("InitTutorial", &GestionJeu::InitTutorial);
  t.op("ReturnToMenu", &GestionJeu::ReturnToMenu);
  t.op("FermerWIN", &GestionJeu::FermerWIN);
  t.op("FermerLOST", &GestionJeu::FermerLOST);
}
