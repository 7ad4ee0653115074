/*
 * Takes a snapshot of the running match: perceive fills a fresh BotView from the shared match
 * state, the interface objects and one walk over the active object tree. The interface is read
 * before the minimap, which depends on the panels found open, and the map area is completed before
 * the functions that copy it are made. Counters, positions and rectangles are fixed at the call,
 * while toScreen and toGround ask the camera again at each use. Enemies and trees must pass the
 * fog test; own units and mines need not.
 */
#include "game/bot/Perception.h"

#include <functional>
#include <string_view>

#include "engine/core/Camera.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/bot/ButtonRects.h"
#include "game/bot/ScreenProjection.h"
#include "game/control/FogOfWar.h"
#include "game/control/Minimap.h"
#include "game/match/GestionJeu.h"
#include "game/match/MatchState.h"
#include "game/persistence/PlayerOptions.h"
#include "game/persistence/StoredData.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "game/units/GestionMine.h"
#include "game/units/TriggerArbre.h"

namespace bot {
namespace {

// The place in the table is the TypePerso value: the plan indexes `train` by unit kind, so
// swapping two paths would train the wrong unit.
constexpr const char* kTrainButtons[9] = {
    "/Canvas/MenuOrc/ButtonPeon", "/Canvas/MenuOrc/ButtonWarrior", "/Canvas/MenuOrc/ButtonArcher",
    "/Canvas/MenuOrc/ButtonBrut", "/Canvas/MenuOrc/ButtonGort",    "/Canvas/MenuOrc/ButtonTank",
    "/Canvas/MenuOrc/ButtonSpy",  "/Canvas/MenuOrc/ButtonMage",    "/Canvas/MenuOrc/ButtonKaz"};
// Building kinds start at 1, so slot 0 only fills the gap and seeInterface begins its loop after
// it.
constexpr const char* kBuildButtons[6] = {"",
                                          "/Canvas/MenuConstruction/ButtonHute",
                                          "/Canvas/MenuConstruction/ButtonSawMill",
                                          "/Canvas/MenuConstruction/ButtonTower",
                                          "/Canvas/MenuConstruction/ButtonForge",
                                          "/Canvas/MenuConstruction/ButtonChaudron"};

// Visits a parent before its children. A hidden object, or one about to be destroyed, takes its
// whole subtree out of the walk, whereas a `return` inside `visit` skips nothing below that
// object.
void forEachActive(const std::vector<eng::Object*>& objects,
                   const std::function<void(const eng::Object&)>& visit) {
  for (const eng::Object* o : objects) {
    if (!o || !o->activeInHierarchy() || o->destroyPending()) continue;
    visit(*o);
    forEachActive(o->children(), visit);
  }
}

// Whether the fog is open over `p`: the cells a unit standing at `p` opens
// (see ControlObjHandler::revealFog) show the ground there; without a fog grid
// everything shows.
bool uncovered(glm::vec3 p) {
  int column = 0, row = 0;
  // A point that cellOf cannot place in a cell counts as open too.
  if (FogOfWar::tabPixel.empty() || !FogOfWar::cellOf(p, column, row)) return true;
  static constexpr int kOpened[8][2] = {{2, 4}, {3, 4}, {3, 5}, {3, 6},
                                        {4, 4}, {5, 4}, {5, 5}, {5, 6}};
  // One open cell of the eight is enough: for column 10, row 10 the first pair tests cell (8, 6)
  // and the last (5, 4). Near the low edge the subtraction goes negative, hence `contains` before
  // `get`.
  for (const auto& c : kOpened) {
    const int i = column - c[0], j = row - c[1];
    if (FogOfWar::tabPixel.contains(i, j) && FogOfWar::tabPixel.get(i, j)) return true;
  }
  return false;
}

// Where a press on the minimap brings the camera over a point: nothing while
// it is hidden or a panel lies over it.
void seeMinimap(const eng::World& world, SeenInterface& ui, BotView& v) {
  const Minimap* minimap = world.findComponent<Minimap>();
  if (!minimap || !PlayerOptions::minimap || !minimap->object().activeInHierarchy()) return;
  // These flags must already be filled in, so seeInterface has to run first.
  if (ui.buildingPanel || ui.pausePanel || ui.offerPanel) return;
  const auto* rt = minimap->object().get<eng::RectTransform>();
  const auto rect = rt ? rt->screenRect() : std::nullopt;
  if (!rect || rect->width() < 1 || rect->height() < 1) return;
  ui.minimap = *rect;
  const MinimapArea area = minimap->area;
  const eng::UiRect r = *rect;
  // The area and rectangle are captured by value because the function leaves with the view, after
  // these locals are gone.
  v.toMinimap = [area, r](glm::vec3 p) -> std::optional<glm::vec2> {
    // With 200 pixels in the area, pixel (50, 100) is the fraction (0.25, 0.5); on a 100 by 100
    // rectangle starting at (10, 20) that is screen point (35, 70).
    const glm::vec2 fraction = area.toPixel(p) / static_cast<float>(area.pixels);
    if (fraction.x < 0 || fraction.y < 0 || fraction.x > 1 || fraction.y > 1) return std::nullopt;
    return r.min + fraction * r.size();
  };
}

// A unit that still has a resource object is busy even in Mode::Idle, so putPeonsToWork does not
// pick it as its idle Peon.
bool idleUnit(const ControlObjHandler& u) {
  return u.mode == Mode::Idle && !u.ObjRessource && u.typeAnimation == 0;
}

SeenInterface seeInterface(const eng::World& world) {
  SeenInterface ui;
  // The match's flag and the shown canvas object must agree before a menu counts as open.
  ui.trainingMenu = MatchState::menuOrcActif && shown(world, "/Canvas/MenuOrc");
  ui.buildMenu = MatchState::menuConstructionActif && shown(world, "/Canvas/MenuConstruction");
  ui.placing = MatchState::BuildBat != 0;
  // Tied to `placing`, so a cleanArea left true with no ghost means nothing.
  ui.ghostGreen = ui.placing && MatchState::cleanArea;
  ui.buildingPanel = shown(world, "/Canvas/InfoBatiment") || shown(world, "/Canvas/QGCanvas");
  ui.pausePanel = shown(world, "/Canvas/MenuPause");
  ui.offerPanel = shown(world, "/Canvas/PanelAds");
  ui.trainingButton = pressableButton(world, "/Canvas/ButtonMenuOrc");
  ui.buildButton = pressableButton(world, "/Canvas/ButtonConstruction");
  for (int k = 0; k < 9; ++k) ui.train[k] = pressableButton(world, kTrainButtons[k]);
  for (int k = 1; k < 6; ++k) ui.build[k] = pressableButton(world, kBuildButtons[k]);
  ui.closePanel = pressableButton(world, "/Canvas/InfoBatiment/ButtonFermer");
  // Both panels share one close button slot; the camp's is looked up only when the building's
  // gives none.
  if (!ui.closePanel) ui.closePanel = pressableButton(world, "/Canvas/QGCanvas/ButtonFermer");
  ui.closeOffer = pressableButton(world, "/Canvas/PanelAds/Cadre/ButtonFermer");
  ui.resume = pressableButton(world, "/Canvas/MenuPause/Cadre/ButtonResume");
  ui.confirm = pressableButton(world, "/Canvas/btnConfirm");
  return ui;
}

// The tutorial's step as the player reads it: which of the level's
// instructions the plate shows. Where it shows none (a resumed tutorial hides
// the plate past step 5; the last step, 13, has no text), the stored step.
int32_t readTutorial(const eng::World& world) {
  constexpr int32_t kSaving = 13;
  if (MatchState::niveau != 1 || StoredData::tutorial < 0 || StoredData::tutorial > kSaving)
    return -1;
  if (const GestionJeu* manager = world.findComponent<GestionJeu>()) {
    const eng::Object* plate = manager->textCanvas.get();
    const eng::Text* text = manager->instruction.get();
    if (plate && plate->activeInHierarchy() && text && !text->text.empty()) {
      // The order is the step number. If two steps had the same text, the lower one would be
      // reported.
      const std::string* steps[] = {
          &manager->tuto0,  &manager->tuto1,  &manager->tuto2, &manager->tuto3, &manager->tuto4,
          &manager->tuto5,  &manager->tuto6,  &manager->tuto7, &manager->tuto8, &manager->tuto9,
          &manager->tuto10, &manager->tuto11, &manager->tuto12};
      for (int32_t i = 0; i < kSaving; ++i)
        if (text->text == *steps[i]) return i;
    }
  }
  return StoredData::tutorial;
}

}  // namespace

BotView perceive(const eng::World& world) {
  BotView v;
  v.time = world.time().timeSinceLevelLoad();
  v.fin = MatchState::fin;
  v.gold = MatchState::ressourceOR;
  v.wood = MatchState::ressourceBOIS;
  v.population = MatchState::nbPersoEquipe1;
  v.populationCap = MatchState::nbPersoMaxi;
  v.queued = static_cast<int32_t>(MatchState::listEntraintement.size());
  v.screen = {static_cast<float>(eng::screen().width), static_cast<float>(eng::screen().height)};
  v.ui = seeInterface(world);
  seeMinimap(world, v.ui, v);
  v.tutorial = readTutorial(world);

  const eng::Camera* camera = eng::Camera::main();
  MapArea area;
  area.size = v.screen;
  // Must be filled before the functions below copy `area`: a button added later would not block
  // their points.
  area.buttons = shownButtons(world);
  auto see = [&](glm::vec3 p) -> std::optional<glm::vec2> {
    return camera ? onMap(*camera, p, area) : std::nullopt;
  };
  // Unlike `see`, which serves only this call, this one goes out with the view. It copies the area
  // but keeps a pointer to the camera, so it is for use while that camera lives.
  v.toScreen = [camera, area](glm::vec3 p) -> std::optional<glm::vec2> {
    return camera ? onMap(*camera, p, area) : std::nullopt;
  };
  v.toGround = [camera](glm::vec2 p) -> std::optional<glm::vec3> {
    return camera ? groundUnder(*camera, p) : std::nullopt;
  };
  v.onMap = [area](glm::vec2 p) { return area.contains(p); };
  if (camera) v.cameraHeight = camera->object().transform().position().y;
  if (camera)
    if (auto g = groundUnder(*camera, area.centre())) v.looking = *g;

  forEachActive(world.roots(), [&](const eng::Object& o) {
    const glm::vec3 p = o.transform().position();
    if (const auto* u = o.get<ControlObjHandler>()) {
      if (u->vie < 1 || !u->actif) return;
      const bool mine = u->numeroEquipe == 1;
      if (!mine && !uncovered(p)) return;
      // The values follow the order in which SeenUnit declares its fields; the last two are the
      // work place and `atMine`.
      SeenUnit s{u->typePerso, p, see(p), idleUnit(*u), u->isActiveTarget(), std::nullopt, false};
      // Work is noted for own units only; an enemy's stays empty even when it has a resource.
      if (const eng::Object* work = u->ObjRessource.get(); mine && work) {
        s.work = work->transform().position();
        s.atMine = work->get<GestionMine>() != nullptr;
      }
      (mine ? v.own : v.enemies).push_back(s);
    } else if (const auto* b = o.get<ControlBatimentHandler>()) {
      if (!b->actif || b->vie < 1) return;
      const bool mine = b->numeroEquipe == 1;
      if (!mine && !uncovered(p)) return;
      SeenBuilding s{b->typeObjet, p, see(p)};
      // Without a standing headquarters `home` keeps its default, the world's origin.
      if (mine && b->typeObjet == -1) v.home = p;
      (mine ? v.ownBuildings : v.enemyBuildings).push_back(s);
    } else if (o.get<GestionMine>()) {
      v.mines.push_back(p);  // the minimap shows every mine
    } else if (o.name() == "TerreEnemy") {
      v.enemyCamp = p;
    }
  });
  // Trees under the fog are not seen, and a tap there meets the fog, not the tree.
  for (const eng::Ref<eng::Object>& tree : MatchState::listArbres)
    if (const eng::Object* t = tree.get(); t && t->activeInHierarchy())
      if (uncovered(t->transform().position())) v.trees.push_back(t->transform().position());
  return v;
}

}  // namespace bot
