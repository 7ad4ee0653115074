// The game's scenes from boot to a level and through both villages, driven
// by injected taps and keys only, as a player would.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <optional>
#include <string>

#include "engine/core/Assets.h"
#include "engine/core/Log.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/InputInjector.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Device.h"
#include "engine/platform/PrefStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/frontend/InitMenu.h"
#include "game/frontend/Loading.h"
#include "game/layout/LocalizedText.h"
#include "game/layout/positionText.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"
#include "tests/game/frontend/FrontEndFixture.h"
#include "tests/support/Harness.h"

namespace {

class FrontEndFlow : public ::testing::Test {
 protected:
  // A returning player's store, read at boot. Past level 2 the promotion
  // panel may cover the menu at a start.
  void storeProgress(int32_t maxLevel) {
    std::ofstream(h_.dataDir() / "prefs.json")
        << R"({"int": {"uid": 4242, "tutorial": 20, "maxLevel": )" << maxLevel
        << R"(, "sound": 1, "music": 1, "review": 1, "kickstarter": 1},
               "float": {}, "text": {"villageName": "GROK"}})";
    eng::PrefStore::open(h_.dataDir());
    ASSERT_EQ(eng::PrefStore::instance().getInt("maxLevel"), maxLevel);
  }

  // The shown, usable button whose click calls this operation.
  eng::Button* buttonCalling(const std::string& operation) {
    const eng::TypeInfo& type = eng::TypeRegistry::instance().of<eng::Button>();
    for (eng::Behaviour* b : h_.world().componentsOfType(type)) {
      auto* button = static_cast<eng::Button*>(b);
      if (!button->usable()) continue;
      for (const eng::ButtonCall& call : button->onClick)
        if (call.operation == operation) return button;
    }
    return nullptr;
  }
  // Taps the middle of that button; false when there is none to tap.
  bool tap(const std::string& operation) {
    eng::Button* button = buttonCalling(operation);
    if (!button) return false;
    auto* rect = button->object().get<eng::RectTransform>();
    std::optional<eng::UiRect> area = rect ? rect->screenRect() : std::nullopt;
    if (!area) return false;
    in_.tap(area->center());
    h_.step(3);
    return true;
  }
  void boot() {
    h_.load("Boot");
    h_.runSeconds(0.3);
    // The wait ends in the frame after 0.3 s have passed; the load takes effect at
    // its end and the menu starts in the frame after.
    h_.step(3);
  }
  const std::string& scene() { return h_.world().sceneName(); }

  eng::test::Harness h_{50};
  eng::InputInjector in_{h_.world()};
};

TEST_F(FrontEndFlow, BootShowsTheMenuWithinItsWaitWithTheLocksOfTheStoredProgress) {
  storeProgress(4);
  boot();
  ASSERT_EQ(scene(), "Menu");
  InitMenu* menu = h_.world().findComponent<InitMenu>();
  ASSERT_NE(menu, nullptr);
  ASSERT_FALSE(menu->btnLevelLock.empty());
  EXPECT_EQ(StoredData::version, "0.1");  // the menu has started
  for (size_t k = 0; k < menu->btnLevelLock.size(); ++k) {
    const eng::Object* lock = menu->btnLevelLock[k].get();
    ASSERT_NE(lock, nullptr) << k;
    EXPECT_EQ(lock->activeSelf(), k + 2 > 4) << "lock of level " << k + 2;
  }
}

TEST_F(FrontEndFlow, ATapOnLevelOneSavesAndThenLoadsItsMap) {
  storeProgress(2);
  boot();
  ASSERT_EQ(scene(), "Menu");
  StoredData::timeplayed = 77;
  ASSERT_TRUE(tap("loadLevel1"));
  EXPECT_EQ(scene(), "Menu");  // the wait is under way
  EXPECT_FLOAT_EQ(eng::PrefStore(h_.dataDir()).getFloat("timeplayed"), 77);  // saved already
  h_.runSeconds(0.34);
  EXPECT_EQ(scene(), "Niveau1");
  EXPECT_EQ(GestionJeu::niveau, 1);
}

TEST_F(FrontEndFlow, EscapeInAMatchReturnsToTheMenu) {
  storeProgress(2);  // no promotion panel over the menu at 2
  boot();
  ASSERT_TRUE(tap("loadLevel2"));
  h_.runSeconds(0.4);
  ASSERT_EQ(scene(), "Niveau2");
  h_.step(5);
  in_.keyPress(eng::KeyCode::Escape);
  h_.runSeconds(0.6);
  EXPECT_EQ(scene(), "Menu");
  EXPECT_EQ(Loading::niveau, 0);
}

TEST_F(FrontEndFlow, TheVillagesLeadIntoEachOtherAndBackToTheMenu) {
  storeProgress(2);  // no promotion panel over the menu at 2
  boot();
  ASSERT_TRUE(tap("loadVillage"));
  h_.runSeconds(0.4);
  ASSERT_EQ(scene(), "Village");
  EXPECT_EQ(GestionJeu::niveau, 100);
  EXPECT_TRUE(GestionJeu::isVillageStatic);

  GestionJeu::nbWarriorActif =
      std::max(GestionJeu::nbWarriorActif, 1);  // one fighter to attack with
  h_.runSeconds(0.3);
  ASSERT_TRUE(tap("attackVillage"));
  h_.runSeconds(0.3);
  ASSERT_EQ(scene(), "VillageEnemy");
  EXPECT_EQ(GestionJeu::niveau, 101);
  EXPECT_TRUE(GestionJeu::isVillageEnemyStatic);

  h_.step(5);
  in_.keyPress(eng::KeyCode::Escape);  // the way back from an attack is the own village
  h_.runSeconds(0.6);
  ASSERT_EQ(scene(), "Village");
  EXPECT_EQ(GestionJeu::niveau, 100);

  h_.step(5);
  in_.keyPress(eng::KeyCode::Escape);
  h_.runSeconds(0.6);
  EXPECT_EQ(scene(), "Menu");
}

}  // namespace

// The player's language from the device, through the menu into the first
// level: the menu's labels, its settings title and the tutorial's first words.
TEST(FrontEndLanguage, TheMenuAndTheTutorialSpeakTheDevicesFrenchOrSpanishAndRussianReadsEnglish) {
  struct Case {
    const char* locale;
    const char* settingsTitle;
    const char* village;  // the village button's label
    const char* firstStep;
  };
  const Case cases[] = {{"fr_FR.UTF-8", "OPTIONS", "VILLAGE", "Creer un Peon"},
                        {"es_ES.UTF-8", "OPCIONES", "ALDEA", "Crear Peon"},
                        {"ru_RU.UTF-8", "SETTINGS", "VILLAGE", "Create a Peon"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.locale);
    eng::Device::setLanguage(c.locale);
    eng::test::Harness h{50};
    StoredData::init = true;  // a fresh start of the game, on a fresh store
    Loading::niveau = 0;
    h.load("Boot");
    h.runSeconds(0.4);
    ASSERT_EQ(h.world().sceneName(), "Menu");
    h.world().findComponent<InitMenu>()->inverserSettings();
    h.step(2);
    bool titleSeen = false, villageSeen = false;
    const eng::TypeInfo& texts = eng::TypeRegistry::instance().of<positionText>();
    for (eng::Behaviour* b : h.world().componentsOfType(texts)) {
      const auto* p = static_cast<positionText*>(b);
      if (p->type == 101 && p->instruction) {
        EXPECT_EQ(p->instruction->text, c.settingsTitle);
        titleSeen = true;
      }
    }
    const eng::TypeInfo& labels = eng::TypeRegistry::instance().of<LocalizedText>();
    for (eng::Behaviour* b : h.world().componentsOfType(labels)) {
      const auto* l = static_cast<LocalizedText*>(b);
      if (l->english == "VILLAGE" && l->instruction) {
        EXPECT_EQ(l->instruction->text, c.village);
        villageSeen = true;
      }
    }
    EXPECT_TRUE(titleSeen);
    EXPECT_TRUE(villageSeen);
    h.world().findComponent<Loading>()->loadLevel1();
    h.runSeconds(0.6);
    ASSERT_EQ(h.world().sceneName(), "Niveau1");
    const GestionJeu* m = h.component<GestionJeu>("GestionJeu");
    ASSERT_TRUE(m && m->instruction);
    EXPECT_EQ(m->instruction->text, c.firstStep);
  }
  eng::Device::setLanguage("");
}
