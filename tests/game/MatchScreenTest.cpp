// The match screen of the campaign maps and the villages: every menu button
// calls an operation that exists and shows an icon or a label, and the buttons
// that can show at once never cover one another, on a small phone and on a
// wide screen alike.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/LoadError.h"
#include "engine/core/Screen.h"
#include "engine/core/Texture.h"
#include "engine/core/TypeRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/control/MultiSelectToggle.h"
#include "game/match/GestionJeu.h"
#include "tests/support/Harness.h"

namespace eng::test {
namespace {

struct Placed {
  const Object* object;
  std::string panel;  // the canvas's child it belongs to
  UiRect rect;        // screen pixels
};

// Panels that dim the whole screen and take its touches while they show: their
// buttons only have to keep clear of one another.
bool modal(const std::string& panel) {
  for (const char* name : {"MenuPause", "PanelAds", "InfoAttack", "VillageName"})
    if (panel == name) return true;
  return false;
}

// Panels of which at most one shows at a time, or one covers the other.
bool exclusive(const std::string& a, const std::string& b) {
  const std::vector<std::vector<std::string>> sets = {
      {"MenuOrc", "MenuConstruction"}, {"MenuWIN", "MenuLOST"}, {"InfoBatiment", "QGCanvas"}};
  if (a == b) return false;
  if (modal(a) || modal(b)) return true;
  for (const auto& set : sets)
    if (std::count(set.begin(), set.end(), a) && std::count(set.begin(), set.end(), b)) return true;
  return false;
}

void collect(const Object& o, const std::string& panel, std::vector<Placed>& out) {
  if (o.get<Button>()) {
    const RectTransform* rt = o.get<RectTransform>();
    EXPECT_NE(rt, nullptr) << o.name();
    if (rt && rt->screenRect())
      out.push_back({&o, panel, *rt->screenRect()});
    else
      ADD_FAILURE() << o.name() << " has no screen rectangle";
  }
  for (const Object* child : o.children()) collect(*child, panel, out);
}

std::vector<Placed> buttons(const Object& canvas) {
  std::vector<Placed> out;
  for (const Object* panel : canvas.children()) collect(*panel, panel->name(), out);
  return out;
}

// Found among the canvas's objects, the hidden menus' included.
const Object* under(const Object& o, const std::string& name) {
  if (o.name() == name) return &o;
  for (const Object* child : o.children())
    if (const Object* found = under(*child, name)) return found;
  return nullptr;
}

bool overlap(const UiRect& a, const UiRect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

// The first image at or below the button that shows a texture.
const Image* iconOf(const Object& o) {
  if (const Image* img = o.get<Image>(); img && img->hasTexture()) return img;
  for (const Object* child : o.children())
    if (const Image* img = iconOf(*child)) return img;
  return nullptr;
}

struct Scene {
  const char* name;
  int32_t niveau;
};

class MatchScreen : public ::testing::TestWithParam<Scene> {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::niveau = GetParam().niveau;
    h_.load(GetParam().name);
    h_.step();
  }
  void TearDown() override { screen() = Screen{}; }

  Harness h_{30};
};

TEST_P(MatchScreen, EveryMenuButtonCallsAnExistingOperationAndShowsAnIconThatLoads) {
  // What each button is for, by the object name the tutorial and the tests use.
  const std::map<std::string, std::string> expected = {
      {"ButtonHute", "construireHute"},
      {"ButtonSawMill", "construireSawMill"},
      {"ButtonTower", "construireTower"},
      {"ButtonForge", "construireForge"},
      {"ButtonChaudron", "construireChaudron"},
      {"ButtonPeon", "ajouterEntraintementPeon"},
      {"ButtonWarrior", "ajouterEntraintementWarrior"},
      {"ButtonArcher", "ajouterEntraintementArcher"},
      {"ButtonBrut", "ajouterEntraintementBrut"},
      {"ButtonGort", "ajouterEntraintementGort"},
      {"ButtonTank", "ajouterEntraintementTank"},
      {"ButtonSpy", "ajouterEntraintementSpy"},
      {"ButtonMage", "ajouterEntraintementMage"},
      {"ButtonKaz", "ajouterEntraintementKaz"},
      {"ButtonMenuOrc", "inverserMenuOrc"},
      {"ButtonConstruction", "inverserMenuConstruction"},
      {"btnConfirm", "ConfirmBuild"},
      {"ButtonGrp1", "AssignTo1"},
      {"ButtonGrp2", "AssignTo2"},
      {"ButtonGrp3", "AssignTo3"},
      {"ButtonPause", "Pause"},
      {"MenuPause/Cadre/ButtonResume", "ExitMenuPause"},
      {"MenuPause/Cadre/ButtonMenu", "ReturnToMenu"},
      {"PanelAds/Cadre/ButtonVideo", "showVideo"},
      {"PanelAds/Cadre/ButtonFermer", "BtnClosePanelAds"},
      {"MenuWIN/ButtonMenu", "ReturnToMenu"},
  };
  // A village's own buttons.
  const std::string scene = GetParam().name;
  std::map<std::string, std::string> village;
  if (scene == "Village")
    village = {{"ButtonAttack", "attackVillage"},
               {"ButtonInfoAttack", "menuAttack"},
               {"InfoAttack/Cadre/ButtonClose", "closeMenuAttack"},
               {"VillageName/Cadre/ButtonFermer", "fermerVillageName"},
               {"VillageName/Cadre/NomVillage", "OpenKeyboard"}};
  if (scene.rfind("Village", 0) == 0) village["ButtonReturn"] = "ReturnToMenu";
  // The group buttons call the selection on the camera once the camera carries it.
  const Object* camera = h_.find("Main Camera");
  ASSERT_NE(camera, nullptr);
  const bool cameraSelects = camera->get<MultiSelectToggle>() != nullptr;

  const Object* canvas = h_.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  std::map<std::string, int> perPanel;
  for (const Placed& b : buttons(*canvas)) perPanel[b.panel]++;
  EXPECT_EQ(perPanel["MenuOrc"], 9);
  EXPECT_EQ(perPanel["MenuConstruction"], 5);

  for (const auto& [name, op] : village) {
    SCOPED_TRACE(name);
    const Object* o = canvas->find(name);
    ASSERT_NE(o, nullptr);
    const Button* button = o->get<Button>();
    ASSERT_NE(button, nullptr);
    ASSERT_EQ(button->onClick.size(), 1u);
    EXPECT_EQ(button->onClick[0].operation, op);
    EXPECT_NE(button->onClick[0].receiver(), nullptr);
  }

  for (const auto& [name, op] : expected) {
    SCOPED_TRACE(name);
    const Object* o =
        name.find('/') == std::string::npos ? under(*canvas, name) : canvas->find(name);
    ASSERT_NE(o, nullptr);
    const Button* button = o->get<Button>();
    ASSERT_NE(button, nullptr);
    const bool group = name.rfind("ButtonGrp", 0) == 0;
    if (!group || cameraSelects) {
      ASSERT_EQ(button->onClick.size(), 1u);
    }
    for (const ButtonCall& call : button->onClick) {
      EXPECT_EQ(call.operation, op);
      const TypeInfo* type = TypeRegistry::instance().find(call.component);
      ASSERT_NE(type, nullptr) << call.component;
      EXPECT_NE(type->operation(call.operation), nullptr);
      EXPECT_NE(call.receiver(), nullptr);
    }
    const Image* icon = iconOf(*o);
    if (!icon) {
      EXPECT_NE(o->getInChildren<Text>(true), nullptr) << "neither an icon nor a label";
      continue;
    }
    try {
      EXPECT_NE(Texture::load(icon->texture), nullptr);
    } catch (const LoadError& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST_P(MatchScreen, ButtonsThatShowTogetherNeverOverlapAndEachTakesAFingertip) {
  const Object* canvas = h_.find("Canvas");
  ASSERT_NE(canvas, nullptr);
  for (const auto& [w, h] : {std::pair{800, 480}, std::pair{1920, 1080}, std::pair{1024, 768}}) {
    SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
    screen().width = w;
    screen().height = h;
    const float unit = Canvas::screenScaleFactor();  // pixels per reference unit
    const std::vector<Placed> all = buttons(*canvas);
    ASSERT_GT(all.size(), 20u);
    // Room the next parts of the screen take: the counters' strip along the
    // top, and the banner at the bottom centre.
    const UiRect counters{{0, static_cast<float>(h) - 40 * unit},
                          {static_cast<float>(w), static_cast<float>(h)}};
    const UiRect banner{{static_cast<float>(w) / 2 - 160 * unit, 0},
                        {static_cast<float>(w) / 2 + 160 * unit, 50 * unit}};
    for (size_t i = 0; i < all.size(); ++i) {
      const Placed& a = all[i];
      SCOPED_TRACE(a.object->name());
      EXPECT_GE(std::min(a.rect.width(), a.rect.height()), 44 * unit - 0.01f);
      EXPECT_GE(a.rect.min.x, 0);
      EXPECT_GE(a.rect.min.y, 0);
      EXPECT_LE(a.rect.max.x, static_cast<float>(w));
      EXPECT_LE(a.rect.max.y, static_cast<float>(h));
      EXPECT_FALSE(overlap(a.rect, counters));
      EXPECT_FALSE(overlap(a.rect, banner));
      for (size_t j = i + 1; j < all.size(); ++j) {
        const Placed& b = all[j];
        if (exclusive(a.panel, b.panel)) continue;
        EXPECT_FALSE(overlap(a.rect, b.rect))
            << a.panel << "/" << a.object->name() << " and " << b.panel << "/" << b.object->name();
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Scenes, MatchScreen,
                         ::testing::Values(Scene{"Niveau1", 1}, Scene{"Niveau8", 8},
                                           Scene{"Niveau15", 15}, Scene{"Village", 100},
                                           Scene{"VillageEnemy", 101}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace eng::test
