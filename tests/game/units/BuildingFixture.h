#pragma once
// A headless world for the building tests, with a fresh match state and no
// sound request raised. The templates under tests/resources stand in for the
// game's arrows and enemy warrior only while the game ships none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/World.h"
#include "game/audio/SoundManager.h"
#include "game/match/GestionJeu.h"
#include "game/units/ControlBatimentHandler.h"
#include "game/units/ControlObjHandler.h"
#include "tests/support/Harness.h"

namespace vaskor::test {

class BuildingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GestionJeu::ResetPartie();
    GestionJeu::isVillageStatic = false;
    GestionJeu::isVillageEnemyStatic = false;
    clearCues();
  }

  static void clearCues() {
    SoundManager::askComplete = false;
    SoundManager::askUnderAttack = false;
    SoundManager::askAttack = false;
    SoundManager::askBow = false;
    SoundManager::askDestruction = false;
  }

  // The building on the object of that name (before its registration renames it).
  ControlBatimentHandler& building(const char* name) {
    auto* b = h_.component<ControlBatimentHandler>(name);
    if (!b) throw std::runtime_error(std::string("no building named ") + name);
    return *b;
  }

  // A building from a template, placed now; it starts at the next frame.
  ControlBatimentHandler& place(const char* path, glm::vec3 at = {0, 0, 0}) {
    eng::Object& o = h_.world().instantiate(eng::Template::load(path), at, glm::quat(1, 0, 0, 0));
    return *o.get<ControlBatimentHandler>();
  }

  // A unit of the given side, registered and named as units name themselves;
  // its own behaviour is switched off so that only the buildings act.
  ControlObjHandler& unit(int32_t side, glm::vec3 at) {
    eng::Object& o = h_.world().create("unit");
    o.transform().setPosition(at);
    auto& u = o.add<ControlObjHandler>();
    u.setEnabled(false);
    u.numeroEquipe = side;
    u.ID = u.instanceId();
    o.setName("Player" + std::to_string(side) + std::to_string(u.ID));
    GestionJeu::addToTeam(side, u.ID, at);
    return u;
  }

  // What the proximity worker would answer the building with ID `asker`.
  static void answer(int32_t asker, int32_t opponent, glm::vec3 where) {
    auto answers = GestionJeu::listReponse.lock();
    std::erase_if(*answers, [asker](const Reponse& r) { return r.ID == asker; });
    answers->push_back(Reponse{asker, opponent, where});
  }

  static std::vector<int32_t> ids(const SharedList<Equipe>& team) {
    std::vector<int32_t> out;
    for (const Equipe& e : team.snapshot()) out.push_back(e.ID);
    return out;
  }

  eng::test::Harness h_;
};

}  // namespace vaskor::test
