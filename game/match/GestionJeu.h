#pragma once
// The match manager. Its class-wide part is the match state and the operations
// that keep it; every match scene holds one instance.
#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/BackgroundWorker.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "engine/core/Template.h"
#include "game/match/MatchState.h"
#include "game/online/AdsManager.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

class GestionJeu : public eng::Behaviour, public MatchState {
 public:
  // Team registry. Team numbers other than 1 and 2 are ignored; refresh and
  // delete act on the first entry with that identifier and ignore a missing one.
  static void addToTeam(int32_t numEquipe, int32_t ID, glm::vec3 position);
  static void refreshTeam(int32_t numEquipe, int32_t ID, glm::vec3 position);
  static void deleteFromTeam(int32_t numEquipe, int32_t ID, glm::vec3 position);
  static int32_t recupNbEquipe1();
  static int32_t recupNbEquipe2();

  // Dead objects leave the scene gradually: queued, hidden one at a time at the
  // 0.2-second step, then destroyed one at a time at the one-second step.
  static void gestionGameObject_disable(eng::Ref<eng::Object> tmp);
  static void desactiverObjetSuivant();
  static void supprimerObjetSuivant();

  // Puts the match state back to the values of a new match.
  static void ResetPartie();

  // Proximity requests (main thread): posts or refreshes the asker's request
  // and returns a copy of its latest answer, the default one when none exists
  // yet. The worker that answers lives in GestionJeuWorker.cpp.
  static Reponse rechercheProximite(glm::vec3 positionObj, int32_t equipeObj, int32_t ID);

  // Destination grants (main thread): at most a bounded number of units a
  // frame may set a new path. True when this unit's request was granted.
  static bool demanderDestination(int32_t ID);
  static void supprimerDemandeDestination(int32_t ID);
  static void viderListDestination();
  // The frame's grant pass: marks the oldest requests granted, at most
  // min(fps / 2, 30) of them, so none before the frame rate is measured.
  void grantDestinations();

  // Per-scene fields. A reference left empty in the scene is looked up by
  // its object's name at start; a template left empty is loaded by its path.
  bool isVillage = false;          // this scene is the player's own village (set in the scene)
  bool isVillageEnemy = false;     // this scene is an enemy village (set in the scene)
  eng::Ref<eng::Object> myCamera;  // "Main Camera"
  int32_t accelerer = 1;           // training speed factor, 10 in debug
  bool isReturnToVillage = false;  // the camera is flying back to the base
  eng::Template peon, warrior, archer, brut, gort, tank, spy, mage, kaz;  // trained kinds
  eng::Ref<eng::Object> textCanvas;      // "TextToDisplay": holder of the tutorial text
  eng::Ref<eng::Object> textFin;         // "TextFinPartie": end-of-match text, hidden at start
  eng::Ref<eng::Object> BatimentCanvas;  // "InfoBatiment": panel of a selected building
  eng::Ref<eng::Object> QGCanvas;        // panel of the headquarters (set in the scene)
  eng::Ref<eng::Object> doigtMenuOrc, doigtMenuBatiment, doigtPeon, doigtHute;  // tutorial hints
  eng::Ref<eng::Object> equipe1Tutorial;                     // units the tutorial reveals
  eng::Ref<eng::Object> BoutonConstructionTutorial;          // "ButtonConstruction"
  eng::Ref<eng::Object> MenuPause, VillageName, InfoAttack;  // set in the scene
  eng::Ref<eng::Button> UIAttackButton;                      // "ButtonAttack", own village only
  eng::Ref<eng::Object> QG;                         // "BAT-CAMP": units are delivered beside it
  eng::Ref<eng::Object> menuOrc, menuConstruction;  // training and construction menus
  eng::Ref<eng::Object> menuWIN, menuLOST;          // victory and defeat menus
  eng::Ref<eng::Object> fogwar;                     // shown at start
  eng::Ref<eng::Object> LoadCanvas;                 // "LoadCanvas": shown before a scene change
  eng::Ref<eng::Object> btnConfirm;                 // "btnConfirm": placement confirm button
  eng::Ref<eng::Object> buildable;                  // "Buildable": the placement ghost
  eng::Template PrefabTower, PrefabHute, PrefabSawMill, PrefabForge, PrefabChaudron;  // rising
  int32_t iDest = 0;  // loop index of the destination grant pass
  std::string tuto0, tuto1, tuto2, tuto3, tuto4, tuto5, tuto6, tuto7, tuto8, tuto9, tuto10, tuto11,
      tuto12, tuto13, tuto14, tuto15;             // tutorial instructions
  eng::Ref<eng::Text> txtGrp1, txtGrp2, txtGrp3;  // sizes of the control groups, "-" at start
  float timeSinceBegin = 0;           // scaled seconds since the match started; drives the attack
  eng::Ref<eng::Object> panelAds;     // rewarded-video offer
  eng::Ref<AdsManager> ads;           // the advertising component, taken at start
  eng::Ref<eng::Object> myTransform;  // own object; its rotation goes to delivered units
  eng::Ref<eng::Text> instruction;    // the text of textCanvas
  eng::Ref<eng::Text> finPartie;      // the text of textFin
  eng::Ref<eng::Text> batiment_name;  // title of the building panel (set in the scene)
  float waitBeforePanelAds = 180;     // seconds until the video offer may show
  bool endsByCounts =
      true;  // victory and defeat are decided; test arenas and sandboxes switch it off
  std::string sceneAsked;  // the scene the way out last asked for, "" none
  // The campaign level (1-15) a scene stands for when it is opened directly;
  // 0 reads it from a scene named "Niveau" and the number.
  int32_t sceneLevel = 0;

  // Construction (GestionJeuConstruction.cpp). The order buttons test their
  // condition, then construire pays and shows the placement ghost.
  void construireHute();
  void construireSawMill();
  void construireTower();
  void construireForge();
  void construireChaudron();
  void construire(int32_t type);
  void ConfirmBuild();  // places the ordered building at the ghost
  void inverserMenuConstruction();
  void inverserMenuOrc();     // opens or closes the training menu
  void returnVillage();       // one step of the camera's flight back to the base
  void deleteBatiment();      // demolishes the building of the open panel
  void FermerInfoBatiment();  // closes the building or headquarters panel

  // Training (GestionJeuTraining.cpp): orders join one queue; the tick
  // delivers the front unit beside the headquarters.
  void ajouterEntraintementPeon();
  void ajouterEntraintementWarrior();
  void ajouterEntraintementArcher();
  void ajouterEntraintementBrut();
  void ajouterEntraintementGort();
  void ajouterEntraintementTank();
  void ajouterEntraintementSpy();
  void ajouterEntraintementMage();
  void ajouterEntraintementKaz();
  void entrainer(int32_t type);
  void GestionBatiment();  // the training tick

  // Panels of the match screen (GestionJeuPanels.cpp).
  void Pause();                       // shows the pause menu and stops the match's clocks
  void ExitMenuPause();               // hides it and lets time run again
  void showVideo();                   // the rewarded-video offer was taken
  void BtnClosePanelAds(bool value);  // shows or hides the offer

  // Village mode (GestionJeuVillage.cpp).
  void attackVillage();  // from the own village into an enemy one
  void menuAttack();     // shows the attack information panel
  void closeMenuAttack();
  void fermerVillageName();  // hides the village-name panel
  eng::Sequence playSoundThenAttack();

  // Tutorial of level 1 (GestionJeuTutorial.cpp): the instructions in the
  // match's language, and the display of the current step every 0.2 s.
  void InitTutorial();
  void showTutorialStep();

  // Leaves the match for the main menu, or for the own village from an enemy one.
  void ReturnToMenu();
  void FermerWIN();   // closes the victory menu
  void FermerLOST();  // closes the defeat menu
  eng::Sequence playSoundThenLoadMenu();
  eng::Sequence playSoundThenVillage();

  // Units of a control group that still live: destroyed objects and dead
  // units (life below 1) are not counted.
  static int32_t countLiveUnits(const std::vector<eng::Ref<eng::Object>>& group);
  // The campaign level a scene named "Niveau1" to "Niveau15" holds; 0 for any other.
  static int32_t levelOfScene(std::string_view sceneName);
  // The screenshot name for a time of day: hour, minute, second unpadded, ".png".
  static std::string screenshotName(int hour, int minute, int second);

  // Proximity worker. The worker thread reads these three, the main thread
  // writes threadActif and reads message.
  std::atomic<bool> threadActif = false;  // the worker may run; cleared to end it
  std::atomic<bool> init = true;          // the next turn first empties requests and answers
  SharedValue<std::string> message;       // last failed turn: "served#step#error#", "" if none

  // How a worker turn went; the worker pauses after it accordingly.
  enum class Turn { Idle, Served, Failed };
  // The worker's body: serves one request a turn while threadActif holds.
  void ThreadFunction(eng::WorkerClock& clock);
  // One turn without its pause, run by the worker; callable directly to step
  // the worker by hand. The draw gives the 0-99 acceptance numbers.
  Turn serviceTurn(eng::Random& random);
  Turn serviceTurn(const std::function<int32_t()>& draw);
  // Clears threadActif and joins the worker: when the match ends, when the
  // manager goes. A later start begins a new worker.
  void stopWorker();
  // The failure text of a turn: how many requests were taken up, the step the
  // turn reached (1 to 7) and the error's message, each followed by "#".
  static std::string failureText(double treated, int step, const std::string& what);

  // Gives the enemy's general attack order once the level's time has come;
  // run at every one-second step. Never withdraws it.
  void checkIfTimeToAttack();

  void onCreate() override;  // GestionJeuStart.cpp
  void onStart() override;
  void onUpdate() override;  // GestionJeuFrame.cpp
  void onDestroy() override;

 private:
  void keys();
  void shortStep();  // every 0.2 s: building panel, hiding queue, end menus
  void buildingPanel();
  // One-second step of the frame: group sizes, end tests, queues, attack timer, frame rate.
  void oneSecondStep();
  void endTests();
  // Shows or hides a scene object; a missing one is skipped.
  static void show(const eng::Ref<eng::Object>& ref, bool visible);
  // Finds an empty reference by its object's name; a missing object is logged once.
  void findIfEmpty(eng::Ref<eng::Object>& ref, const char* name);
  // The same for an object that may stand hidden: looks through hidden ones too.
  void findHiddenIfEmpty(eng::Ref<eng::Object>& ref, const char* name);
  void loadIfEmpty(eng::Template& tmpl, const char* path);
  void askScene(const std::string& name);
  // A level opened straight from the command line: what the level loader does first.
  void startWithoutLoader();

  eng::BackgroundWorker worker_;  // last: joined before the fields its body reads go
};
