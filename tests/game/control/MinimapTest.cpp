// The match's minimap: its mapping between the map and its pixels, a tap on it
// that moves the camera within its limits and selects nothing, the enemy's
// dots under the fog, the option that hides it, and its place on the screen,
// clear of every button in every state of the match's menus.
#include "game/control/Minimap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/MeshFilter.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "game/control/FogOfWar.h"
#include "game/control/SelectionBehavior.h"
#include "game/control/TeamColours.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/PlayerOptions.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace control_test {
namespace {

// A match level, started and run for a second so both sides have registered.
struct MinimapMatch {
  explicit MinimapMatch(const std::string& scene = "Niveau2") {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = 2;
    h.load(scene);
    h.runSeconds(1);
    map = h.component<Minimap>("Minimap");
    camera = h.component<SelectionBehavior>("Main Camera");
  }
  eng::UiRect rect() const {
    const auto r = h.find("Minimap")->get<eng::RectTransform>()->screenRect();
    return r ? *r : eng::UiRect{};
  }
  glm::vec3 cameraPosition() const { return h.find("Main Camera")->transform().position(); }
  // The ground point in the middle of the view.
  static glm::vec3 looked() {
    const eng::Camera* c = eng::Camera::main();
    const eng::Ray ray =
        c->screenPointToRay({eng::screen().width / 2.0f, eng::screen().height / 2.0f});
    return ray.at(-ray.origin.y / ray.direction.y);
  }
  int texelsOf(glm::vec4 colour) const {
    int n = 0;
    const eng::Texture& t = *map->texture;
    for (int y = 0; y < t.height(); ++y)
      for (int x = 0; x < t.width(); ++x) {
        const glm::vec4 c = t.getPixel(x, y);
        n += std::fabs(c.r - colour.r) < 0.01f && std::fabs(c.g - colour.g) < 0.01f &&
             std::fabs(c.b - colour.b) < 0.01f;
      }
    return n;
  }

  eng::test::Harness h;
  Minimap* map = nullptr;
  SelectionBehavior* camera = nullptr;
};

TEST(MinimapArea, WorldPointsAndPixelsMapBothWays) {
  // The square of a 640-wide ground centred at (490, 430), on 96 texels.
  const MinimapArea area{{490, 430}, 640, 96};
  const struct {
    glm::vec3 world;
    bool inside;
    int x, y;
  } cases[] = {
      {{170, 0, 110}, true, 0, 0},          // bottom left corner
      {{490, 0, 430}, true, 48, 48},        // middle
      {{809.9f, 0, 749.9f}, true, 95, 95},  // just inside the top right
      {{810, 0, 430}, false, 0, 0},         // the right edge belongs to no texel
      {{169, 0, 430}, false, 0, 0},        {{490, 0, 751}, false, 0, 0},
      {{330, 0, 590}, true, 24, 72},  // a quarter in from the left, from the top
  };
  for (const auto& c : cases) {
    int x = -1, y = -1;
    EXPECT_EQ(area.texelOf(c.world, x, y), c.inside) << c.world.x << ", " << c.world.z;
    if (!c.inside) continue;
    EXPECT_EQ(x, c.x);
    EXPECT_EQ(y, c.y);
    // Back to the middle of that texel, less than half a texel away.
    const glm::vec3 back = area.texelCentre(x, y);
    EXPECT_LE(std::fabs(back.x - c.world.x), 640.0f / 96);
    EXPECT_LE(std::fabs(back.z - c.world.z), 640.0f / 96);
  }
  EXPECT_EQ(area.toWorld({0, 1}), glm::vec3(170, 0, 750));
}

TEST(Minimap, ShowsTheScenesGroundAndATapMovesTheCameraThereWithinItsLimits) {
  MinimapMatch m;
  ASSERT_TRUE(m.map && m.camera);
  const eng::Object* ground = m.h.find("Ground");
  const glm::vec3 at = ground->transform().position();
  const float side = ground->get<eng::MeshFilter>()->size.x;
  EXPECT_EQ(m.map->area.centre, glm::vec2(at.x, at.z));
  EXPECT_EQ(m.map->area.side, side);

  const eng::UiRect r = m.rect();
  const struct {
    const char* name;
    glm::vec2 fraction;  // of the minimap, from its bottom left
  } cases[] = {
      {"middle", {0.5f, 0.5f}},
      {"left of the middle", {0.35f, 0.45f}},
      {"bottom left corner, past the lower limits", {0.01f, 0.01f}},
      {"top right corner, past the upper limits", {0.99f, 0.99f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The ground point the tap names, and where the camera must then stand:
    // its view's middle there, but never past the limits the pan keeps.
    const glm::vec3 target{at.x + (c.fraction.x - 0.5f) * side, 0,
                           at.z + (c.fraction.y - 0.5f) * side};
    const glm::vec3 before = m.cameraPosition();
    const glm::vec3 offset = MinimapMatch::looked() - before;
    const float x =
        std::clamp(target.x - offset.x, float(m.camera->minXCam), float(m.camera->maxXCam));
    const float z =
        std::clamp(target.z - offset.z, float(m.camera->minZCam), float(m.camera->maxZCam));

    eng::Object* selected = nullptr;  // any of the player's units
    for (eng::Object* o : m.h.world().roots())
      if (const auto* unit = o->get<ControlObjHandler>(); unit && unit->numeroEquipe == 1)
        selected = o;
    ASSERT_TRUE(selected);
    m.camera->ChangeSelectedTarget(selected);
    m.h.step();

    // The interface holds the press, so selection and orders leave it alone.
    const glm::vec2 point = r.min + c.fraction * r.size();
    EXPECT_EQ(eng::UiSystem::of(m.h.world()).hitTest(point), m.h.find("/Canvas/Minimap"));
    eng::InputInjector in(m.h.world());
    in.tap(point);
    while (!in.idle()) m.h.step();
    m.h.step(30);  // a tap leaves no glide behind
    const glm::vec3 now = m.cameraPosition();
    EXPECT_NEAR(now.x, x, 1.0f);
    EXPECT_NEAR(now.z, z, 1.0f);
    EXPECT_EQ(now.y, before.y) << "the height stays";
    EXPECT_EQ(m.camera->getSelectedTarget().get(), selected) << "the world took the tap";
  }

  // While the training menu holds the controls, the camera stays, as for every gesture.
  const glm::vec3 before = m.cameraPosition();
  GestionJeu::menuOrcActif = true;
  eng::InputInjector in(m.h.world());
  in.tap(r.min + glm::vec2(0.5f) * r.size());
  while (!in.idle()) m.h.step();
  EXPECT_EQ(m.cameraPosition(), before);
}

TEST(Minimap, ShowsTheEnemyOnlyWhereTheFogHasCleared) {
  MinimapMatch m;
  ASSERT_TRUE(m.map);
  const std::vector<Equipe> enemies = GestionJeu::Equipe2New.snapshot();
  ASSERT_FALSE(enemies.empty());
  m.map->redraw();
  EXPECT_GT(m.texelsOf(teamcolours::kPlayer), 0) << "the own side always shows";
  ASSERT_EQ(m.texelsOf(teamcolours::kEnemy), 0) << "the enemy's base lies under the fog";

  // A scout of the player's standing where one enemy stands clears what it would.
  int column = 0, row = 0;
  ASSERT_TRUE(FogOfWar::cellOf(enemies.front().position, column, row));
  for (int i = 2; i <= 5; ++i)
    for (int j = 4; j <= 6; ++j) FogOfWar::markSeen(column - i, row - j);
  m.map->redraw();
  EXPECT_GT(m.texelsOf(teamcolours::kEnemy), 0);
  EXPECT_LT(m.texelsOf(teamcolours::kEnemy), int(enemies.size()) * 4) << "only what is seen";
}

TEST(Minimap, RedrawsAFewTimesASecondWithOneUploadEach) {
  MinimapMatch m;
  ASSERT_TRUE(m.map);
  const int redraws = m.map->redraws;
  const uint64_t serial = m.map->texture->serial();
  m.h.runSeconds(1);
  EXPECT_NEAR(m.map->redraws - redraws, 5, 1);
  EXPECT_EQ(m.map->texture->serial() - serial, uint64_t(m.map->redraws - redraws));
}

TEST(Minimap, ThePlayersOptionHidesItAndItStaysHiddenInTheNextScene) {
  PlayerOptions::minimap = false;
  MinimapMatch m;
  for (const char* scene : {"Niveau2", "Niveau3"}) {
    SCOPED_TRACE(scene);
    if (std::string(scene) != "Niveau2") {
      m.h.load(scene);
      m.h.step(2);
    }
    const eng::Object* map = m.h.find("Minimap");
    ASSERT_TRUE(map);
    EXPECT_FALSE(map->get<eng::Image>()->enabled());
    EXPECT_NE(eng::UiSystem::of(m.h.world()).hitTest(m.rect().center()), map)
        << "a hidden minimap takes no tap";
  }
  PlayerOptions::minimap = true;
  m.h.step();
  EXPECT_TRUE(m.h.find("Minimap")->get<eng::Image>()->enabled());
}

bool overlap(const eng::UiRect& a, const eng::UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

eng::UiRect rectOf(const eng::Object& o) {
  const auto* rt = o.get<eng::RectTransform>();
  const auto rect = rt ? rt->screenRect() : std::nullopt;
  return rect ? *rect : eng::UiRect{};
}

// Shows everything under `root`: every menu, panel and button at once.
void showAll(eng::Object& root) {
  root.setActive(true);
  for (eng::Object* child : root.children()) showAll(*child);
}

void coveredButtons(const eng::Object& root, const eng::UiRect& rect,
                    std::vector<std::string>& out) {
  if (!root.activeInHierarchy()) return;
  if (root.get<eng::Button>() && overlap(rectOf(root), rect)) out.push_back(root.path());
  for (const eng::Object* child : root.children()) coveredButtons(*child, rect, out);
}

// Points of a button where the minimap would take the tap instead.
void buttonsUnderTheMinimap(const eng::Object& root, const eng::UiRect& map,
                            const eng::Object& minimap, eng::UiSystem& ui,
                            std::vector<std::string>& out) {
  if (!root.activeInHierarchy()) return;
  if (root.get<eng::Button>() && overlap(rectOf(root), map)) {
    const eng::UiRect r = rectOf(root);
    for (float u = 0.05f; u < 1; u += 0.1f)
      for (float v = 0.05f; v < 1; v += 0.1f)
        if (const glm::vec2 p = r.min + glm::vec2(u, v) * r.size();
            map.contains(p) && ui.hitTest(p) == &minimap) {
          out.push_back(root.path());
          return;
        }
  }
  for (const eng::Object* child : root.children())
    buttonsUnderTheMinimap(*child, map, minimap, ui, out);
}

TEST(Minimap, CoversNoButtonOfAnyMenuOnAnyScreen) {
  const struct {
    int width, height;
  } screens[] = {{800, 480}, {1024, 768}, {2340, 1080}, {480, 480}};
  for (const char* scene : {"Niveau1", "Niveau2", "Village", "VillageEnemy"}) {
    MinimapMatch m(scene);
    eng::Object* canvas = m.h.find("/Canvas");
    eng::Object* minimap = m.h.find("/Canvas/Minimap");
    ASSERT_TRUE(canvas && minimap);
    eng::UiSystem& ui = eng::UiSystem::of(m.h.world());
    if (std::string(scene) != "Village") {  // which may open on the village's name
      EXPECT_EQ(ui.hitTest(m.rect().center()), minimap) << scene << ": the minimap takes a tap";
    }
    showAll(*canvas);
    eng::Object* pause = m.h.find("/Canvas/MenuPause");
    pause->setActive(false);  // the modal menus cover the whole screen: tested last
    m.h.find("/Canvas/PanelAds")->setActive(false);
    for (const char* modal : {"/Canvas/InfoAttack", "/Canvas/VillageName"})
      if (eng::Object* o = m.h.find(modal); o && o->get<eng::Image>()) o->setActive(false);
    m.h.step();
    for (const auto& s : screens)
      for (float scale : {1.0f, 0.75f, 1.5f}) {
        SCOPED_TRACE(std::string(scene) + " at " + std::to_string(s.width) + "x" +
                     std::to_string(s.height) + ", interface x" + std::to_string(scale));
        eng::screen().width = s.width;
        eng::screen().height = s.height;
        eng::Canvas::setInterfaceScale(scale);
        const eng::UiRect map = m.rect();
        ASSERT_GT(map.width(), 0);
        // At the usual size nothing meets it; a larger interface may grow a
        // panel over it, which then lies on top and keeps its buttons' taps.
        std::vector<std::string> covered;
        if (scale == 1.0f) coveredButtons(*canvas, map, covered);
        buttonsUnderTheMinimap(*canvas, map, *minimap, ui, covered);
        EXPECT_TRUE(covered.empty()) << covered.front();
        if (scale == 1.0f) {  // nor the plates a player reads
          for (const char* plate :
               {"/Canvas/Compteurs", "/Canvas/TextToDisplay", "/Canvas/TextFinPartie"})
            EXPECT_FALSE(overlap(rectOf(*m.h.find(plate)), map)) << plate;
        }
        // The modal menus lie over it: a tap there reaches them, not the minimap.
        pause->setActive(true);
        EXPECT_NE(ui.hitTest(map.center()), minimap);
        pause->setActive(false);
      }
    eng::screen() = eng::Screen{};
    eng::Canvas::setInterfaceScale(1.0f);
  }
}

}  // namespace
}  // namespace control_test
