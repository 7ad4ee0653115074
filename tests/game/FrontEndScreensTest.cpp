// The boot and menu screens: every button calls an operation that exists on
// an object of the scene, every picture loads, the menu's references reach
// what they name, and the buttons that can show at once never cover one
// another and each takes a fingertip, on a small phone and on a wide screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "engine/audio/AudioSource.h"
#include "engine/core/LoadError.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/Transform.h"
#include "engine/core/TypeRegistry.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/InitMenu.h"
#include "game/frontend/Loading.h"
#include "game/frontend/SettingsPanel.h"
#include "game/layout/CourirMenu.h"
#include "game/layout/positionImage.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

// Found among the scene's objects, the hidden ones included.
const Object* under(const Object& o, const std::string& name) {
  if (o.name() == name) return &o;
  for (const Object* child : o.children())
    if (const Object* found = under(*child, name)) return found;
  return nullptr;
}

void eachObject(const Object& o, const std::function<void(const Object&)>& visit) {
  visit(o);
  for (const Object* child : o.children()) eachObject(*child, visit);
}

bool inside(const Object* o, const Object* ancestor) {
  for (; o; o = o->parent())
    if (o == ancestor) return true;
  return false;
}

class FrontEndScreens : public ::testing::Test {
 protected:
  void TearDown() override { screen() = Screen{}; }

  // Loads the scene and checks every button's calls and every picture.
  const Object& load(const std::string& scene) {
    h_.load(scene);
    const Object* canvas = h_.find("Canvas");
    EXPECT_NE(canvas, nullptr);
    eachObject(*canvas, [&](const Object& o) {
      SCOPED_TRACE(o.name());
      if (const Button* b = o.get<Button>()) {
        EXPECT_FALSE(b->onClick.empty());
        for (const ButtonCall& call : b->onClick) {
          const TypeInfo* type = TypeRegistry::instance().find(call.component);
          ASSERT_NE(type, nullptr) << call.component;
          EXPECT_NE(type->operation(call.operation), nullptr) << call.operation;
          EXPECT_NE(call.receiver(), nullptr) << call.operation;
        }
      }
      if (const Image* img = o.get<Image>(); img && !img->texture.empty()) {
        try {
          EXPECT_NE(Texture::load(img->texture), nullptr);
        } catch (const LoadError& e) {
          ADD_FAILURE() << e.what();
        }
      }
    });
    return *canvas;
  }

  Harness h_{30};
};

TEST_F(FrontEndScreens, BootShowsTheLoadingScreenAndLoadsByItself) {
  load("Boot");
  const Loading* loading = h_.component<Loading>("Loading");
  ASSERT_NE(loading, nullptr);
  EXPECT_TRUE(loading->autoLoad);
  EXPECT_TRUE(loading->loadingCanvas);
  const AudioSource* click = h_.component<AudioSource>("Loading");
  ASSERT_NE(click, nullptr);
  EXPECT_TRUE(click->clip);
}

TEST_F(FrontEndScreens, MenuReferencesReachTheirObjectsAndLevelButtonsTheirLevels) {
  const Object& canvas = load("Menu");
  const InitMenu* menu = h_.component<InitMenu>("InitMenu");
  ASSERT_NE(menu, nullptr);
  for (bool set : {static_cast<bool>(menu->Settings), static_cast<bool>(menu->Menu),
                   static_cast<bool>(menu->version), static_cast<bool>(menu->SoundON),
                   static_cast<bool>(menu->SoundOFF), static_cast<bool>(menu->MusicON),
                   static_cast<bool>(menu->MusicOFF), static_cast<bool>(menu->panelRate),
                   static_cast<bool>(menu->panelMission), static_cast<bool>(menu->panelVaskor2),
                   static_cast<bool>(menu->_audio)})
    EXPECT_TRUE(set);
  const Loading* loading = h_.component<Loading>("Loading");
  ASSERT_NE(loading, nullptr);
  EXPECT_FALSE(loading->autoLoad);
  EXPECT_TRUE(loading->loadingCanvas);
  const Object* settings = under(canvas, "Settings");
  ASSERT_NE(settings, nullptr);
  EXPECT_NE(settings->get<SettingsPanel>(), nullptr);

  // Level k + 2's lock is element k and lies on that level's button.
  ASSERT_EQ(menu->btnLevelLock.size(), 14u);
  for (int level = 1; level <= 15; ++level) {
    SCOPED_TRACE(level);
    const Object* o = under(canvas, "Level" + std::to_string(level));
    ASSERT_NE(o, nullptr);
    const Button* b = o->get<Button>();
    ASSERT_NE(b, nullptr);
    ASSERT_EQ(b->onClick.size(), 1u);
    EXPECT_EQ(b->onClick[0].operation, "loadLevel" + std::to_string(level));
    const positionImage* rule = o->get<positionImage>();
    EXPECT_EQ(b->interactable, level == 1);
    if (level == 1) {
      EXPECT_EQ(rule, nullptr);
      continue;
    }
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->type, level);
    const Object* lock = menu->btnLevelLock[static_cast<size_t>(level - 2)].get();
    ASSERT_NE(lock, nullptr);
    EXPECT_TRUE(inside(lock, o));
    EXPECT_FALSE(lock->activeSelf());
  }
}

struct Placed {
  std::string name;
  UiRect rect;  // screen pixels
};

bool overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The buttons at or below `o`, leaving out the subtrees named in `skip`.
void collect(const Object& o, const std::vector<std::string>& skip, std::vector<Placed>& out) {
  if (std::count(skip.begin(), skip.end(), o.name())) return;
  if (o.get<Button>()) {
    const RectTransform* rt = o.get<RectTransform>();
    if (rt && rt->screenRect())
      out.push_back({o.name(), *rt->screenRect()});
    else
      ADD_FAILURE() << o.name() << " has no screen rectangle";
  }
  for (const Object* child : o.children()) collect(*child, skip, out);
}

TEST_F(FrontEndScreens, MenuButtonsThatShowTogetherNeverOverlapAndEachTakesAFingertip) {
  const Object& canvas = load("Menu");
  const Object* settingsButton = under(canvas, "BtnSettings");
  ASSERT_NE(settingsButton, nullptr);
  // What shows at once: the menu with its level panel or its rating panel in
  // the same place, the settings panel, or the promotion panel over the
  // menu; the settings button with each.
  struct View {
    const char* panel;
    std::vector<std::string> skip;
  };
  const std::vector<View> views = {
      {"Menu", {"panelRate"}}, {"Menu", {"panelMission"}}, {"Settings", {}}, {"panelVaskor2", {}}};
  for (const auto& [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}, std::pair{1024, 768}}) {
    screen().width = w;
    screen().height = h;
    const float unit = Canvas::screenScaleFactor();  // pixels per reference unit
    // The banner's place at the bottom centre.
    const UiRect banner{{static_cast<float>(w) / 2 - 160 * unit, 0},
                        {static_cast<float>(w) / 2 + 160 * unit, 50 * unit}};
    for (const View& view : views) {
      SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " " + view.panel + " without " +
                   (view.skip.empty() ? "" : view.skip[0]));
      const Object* panel = under(canvas, view.panel);
      ASSERT_NE(panel, nullptr);
      std::vector<Placed> all;
      collect(*panel, view.skip, all);
      collect(*settingsButton, {}, all);
      ASSERT_GE(all.size(), 3u);
      for (size_t i = 0; i < all.size(); ++i) {
        const Placed& a = all[i];
        SCOPED_TRACE(a.name);
        EXPECT_GE(std::min(a.rect.width(), a.rect.height()), 44 * unit - 0.01f);
        // The hidden corner buttons lie flush with the edges.
        const float slack = 0.01f;
        EXPECT_GE(a.rect.min.x, -slack);
        EXPECT_GE(a.rect.min.y, -slack);
        EXPECT_LE(a.rect.max.x, static_cast<float>(w) + slack);
        EXPECT_LE(a.rect.max.y, static_cast<float>(h) + slack);
        EXPECT_FALSE(overlap(a.rect, banner));
        for (size_t j = i + 1; j < all.size(); ++j)
          EXPECT_FALSE(overlap(a.rect, all[j].rect)) << a.name << " and " << all[j].name;
      }
    }
  }
}

// The menu's ground and navigation mesh hold the runner's three starts and
// its goal, and the camp leaves the way open from each.
TEST_F(FrontEndScreens, TheMenuRunnerReachesItsGoalFromEachStart) {
  load("Menu");
  h_.step();
  Object* runner = h_.find("Coureur");
  ASSERT_NE(runner, nullptr);
  NavMeshAgent* agent = runner->get<NavMeshAgent>();
  ASSERT_NE(agent, nullptr);
  // The test sends it itself, so that it does not start again at the goal.
  runner->get<CourirMenu>()->setEnabled(false);
  const glm::vec3 goal{-30, 0, 24};
  for (const glm::vec3 start : {glm::vec3{44, 1, 23}, glm::vec3{69, 5, 61}, glm::vec3{69, 1, 37}}) {
    SCOPED_TRACE(start.x + start.z);
    agent->setEnabled(false);
    runner->transform().setPosition(start);
    agent->setEnabled(true);
    ASSERT_TRUE(agent->isOnNavMesh());
    ASSERT_TRUE(agent->setDestination(goal));
    // About 100 units at 4.5 a second, with room for the turns round the camp.
    for (int i = 0; i < 40 && agent->remainingDistance() >= 2; ++i) h_.runSeconds(1);
    EXPECT_LT(agent->remainingDistance(), 2);
    const glm::vec3 at = runner->transform().position();
    EXPECT_LT(glm::length(glm::vec2(at.x - goal.x, at.z - goal.z)), 4);
  }
}

// Input scripts and the README tap these reference points on 800 x 480.
TEST_F(FrontEndScreens, TheButtonsScriptsTapCentreOnTheirDocumentedPoints) {
  const Object& canvas = load("Menu");
  screen().width = 800;
  screen().height = 480;
  const std::vector<std::pair<std::string, glm::vec2>> points = {{"Level1", {240, 291}},
                                                                 {"BtnVillage", {648, 32}},
                                                                 {"BtnSettings", {768, 32}},
                                                                 {"BtnFermer", {686, 400}}};
  for (const auto& [name, point] : points) {
    SCOPED_TRACE(name);
    const Object* o = under(canvas, name);
    ASSERT_NE(o, nullptr);
    const auto rect = o->get<RectTransform>()->screenRect();
    ASSERT_TRUE(rect);
    const glm::vec2 centre = (rect->min + rect->max) * 0.5f;
    EXPECT_NEAR(centre.x, point.x, 0.5f);
    EXPECT_NEAR(centre.y, point.y, 0.5f);
  }
}

}  // namespace
}  // namespace eng::test
