// The manager's frame: keys, the match clocks, the destination grants, the
// steps every 0.2 second and every second, victory and defeat.
#include <ctime>
#include <string>
#include <utility>

#include "engine/core/Graphics.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "game/audio/SoundManager.h"
#include "game/control/MultiSelectToggle.h"
#include "game/effects/Screenshot.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"

namespace {

constexpr float kShortStep = 0.2f;     // seconds between two 0.2-second steps, at least
constexpr int kFirstMeasuredStep = 4;  // the frame rate is measured from this one-second step on
constexpr float kPanelAdsPeriod = 180;
constexpr int32_t kPanelAdsGold = 400;

bool shown(const eng::Ref<eng::Object>& ref) {
  const eng::Object* o = ref.get();
  return o && o->activeSelf();
}

// The building of the panel, while it still stands.
const ControlBatimentHandler* standing(const eng::Ref<eng::Object>& building) {
  const eng::Object* o = building.get();
  if (!o || !o->activeInHierarchy()) return nullptr;
  const ControlBatimentHandler* b = o->get<ControlBatimentHandler>();
  return b && b->actif ? b : nullptr;
}

const char* panelTitle(int32_t kind) {
  switch (kind) {
    case 1:
      return "HUTE";
    case 2:
      return "SAWMILL";
    case 3:
      return "TOWER";
    case 4:
      return "FORGE";
    case 5:
      return "CHAUDRON";
    case -1:
      return "QG";
    default:
      return nullptr;
  }
}

}  // namespace

std::string GestionJeu::screenshotName(int hour, int minute, int second) {
  return std::to_string(hour) + std::to_string(minute) + std::to_string(second) + ".png";
}

int32_t GestionJeu::countLiveUnits(const std::vector<eng::Ref<eng::Object>>& group) {
  int32_t live = 0;
  for (const eng::Ref<eng::Object>& entry : group) {
    const eng::Object* o = entry.get();
    if (!o) continue;
    const ControlObjHandler* unit = o->get<ControlObjHandler>();
    if (unit && unit->vie < 1) continue;
    ++live;
  }
  return live;
}

void GestionJeu::keys() {
  if (eng::Input::getKeyDown(eng::KeyCode::Escape) && actif) ReturnToMenu();  // once: leaving
  // On a desktop the held mouse button drops the building where the pointer
  // leads the ghost; a press on a button of the screen is for the button.
  const bool mouseConfirms = !eng::Input::hasOnScreenKeyboard() && eng::Input::getMouseButton(0) &&
                             !eng::UiSystem::of(world()).isPointerOverControl();
  if (eng::Input::getKeyDown(eng::KeyCode::Space) || eng::Input::getKeyDown(eng::KeyCode::Return) ||
      mouseConfirms)
    ConfirmBuild();
  if (eng::Input::getKeyDown(eng::KeyCode::P)) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    Screenshot::save(screenshotName(local.tm_hour, local.tm_min, local.tm_sec));
  }
}

void GestionJeu::onUpdate() {
  keys();
  if (isReturnToVillage) returnVillage();

  const float frame = world().time().deltaTime();  // scaled: a pause stops the clocks
  frameCount = frameCount + 1;
  dt = dt + frame;
  ralentir = ralentir + frame;
  timeSinceBegin = timeSinceBegin + frame;
  StoredData::timeplayed += frame;
  StoredData::timePlayedAds += frame;
  waitBeforePanelAds -= frame;

  // No offer over the end menu: the match is over.
  if (waitBeforePanelAds < 0 && ressourceOR < kPanelAdsGold && !menuConstructionActif &&
      !menuOrcActif && !shown(buildable) && fin == 0) {
    waitBeforePanelAds = kPanelAdsPeriod;
    show(panelAds, true);
  }

  grantDestinations();

  if (ralentir > kShortStep) shortStep();

  // dt loses one second a step rather than going to 0, so the step keeps its
  // rate on long frames and runs again on the next frames after a very long one.
  if (dt > 1) oneSecondStep();
}

void GestionJeu::buildingPanel() {
  if (AfficherInfoBatiment && !standing(BatimentActif)) {
    // The building fell while its panel was wanted: the panel closes.
    AfficherInfoBatiment = false;
    BatimentActif = nullptr;
  }
  if (!AfficherInfoBatiment) {
    show(BatimentCanvas, false);
    show(QGCanvas, false);
    return;
  }
  if (shown(BatimentCanvas) || shown(QGCanvas)) return;
  SoundManager::playClic2();
  const int32_t kind = standing(BatimentActif)->typeObjet;
  const char* title = panelTitle(kind);
  if (!title) return;
  if (eng::Text* t = batiment_name.get()) t->text = title;
  show(kind == -1 ? QGCanvas : BatimentCanvas, true);
}

void GestionJeu::shortStep() {
  if (isVillage && UIAttackButton) {
    UIAttackButton->interactable = nbWarriorActif > 0 || nbArcherActif > 0 || nbGortActif > 0 ||
                                   nbBrutActif > 0 || nbTankActif > 0 || nbSpyActif > 0 ||
                                   nbMageActif > 0;
  }
  buildingPanel();
  desactiverObjetSuivant();
  ralentir = 0;

  if (isVillage || isVillageEnemy) return;
  GestionBatiment();
  showTutorialStep();
  if (fin == 1 || fin == -1) {
    if (StoredData::tutorial == 12) StoredData::tutorial = 13;
    const bool won = fin == 1;
    fin = won ? 99 : 98;
    show(won ? menuWIN : menuLOST, true);
    // The end menu stands alone: no instruction, hint or video offer shows through it.
    for (const eng::Ref<eng::Object>* o :
         {&textCanvas, &doigtMenuOrc, &doigtMenuBatiment, &doigtPeon, &doigtHute, &panelAds})
      show(*o, false);
  }
}

void GestionJeu::endTests() {
  const bool sceneMayEnd = !(isVillage || isVillageEnemy) || (isVillageEnemyOK && isTroupeOK);
  if (!sceneMayEnd || !endsByCounts) return;
  // Victory first: both sides emptied within the same second is a victory.
  if (nbBatimentEquipe2 == 0 && nbPersoEquipe2 == 0 && fin == 0) fin = 1;
  if (nbBatimentEquipe1 < 1 && nbPersoEquipe1 < 1 && fin == 0) fin = -1;
}

void GestionJeu::oneSecondStep() {
  // Units that died since they were stored are not counted: a group of dead units reads 0.
  const std::pair<eng::Ref<eng::Text>*, const MultiSelectToggle::UnitList*> groups[] = {
      {&txtGrp1, &MultiSelectToggle::group1},
      {&txtGrp2, &MultiSelectToggle::group2},
      {&txtGrp3, &MultiSelectToggle::group3}};
  for (const auto& [text, group] : groups)
    if (eng::Text* t = text->get()) t->text = std::to_string(countLiveUnits(*group));

  endTests();
  supprimerObjetSuivant();
  if (isVillage) GestionBatiment();
  checkIfTimeToAttack();

  nbFPS = nbFPS + 1;
  if (nbFPS >= kFirstMeasuredStep) {
    fps = static_cast<int32_t>(frameCount / dt);
    if (fps < lowFPS) lowFPS = fps;
    if (moyFPS == 0) moyFPS = static_cast<float>(fps);
    moyFPS = (moyFPS * static_cast<float>(nbFPS - 1) + static_cast<float>(fps)) /
             static_cast<float>(nbFPS);
  }
  frameCount = 0;
  dt = dt - 1;

  nbEquipe1 = static_cast<int32_t>(Equipe1New.size());
  nbEquipe2 = static_cast<int32_t>(Equipe2New.size());
  nbEnemySetDestination = 0;
}
