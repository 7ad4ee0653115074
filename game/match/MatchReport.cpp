#include "game/match/MatchReport.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/World.h"
#include "game/match/MatchState.h"
#include "game/persistence/StoredData.h"

std::string matchReport(const eng::World& world) {
  using M = MatchState;
  // Whole milliseconds, so two identical runs print the same text.
  const double time = std::round(double(world.time().timeSinceLevelLoad()) * 1000.0) / 1000.0;
  nlohmann::ordered_json report = {
      {"scene", world.sceneName()},
      {"niveau", M::niveau},
      {"fin", M::fin},
      {"time", time},
      {"gold", M::ressourceOR},
      {"wood", M::ressourceBOIS},
      {"score", M::score},
      {"unitsKilled", M::unitsKilled},
      {"unitsLost", M::unitsLost},
      {"nbPersoEquipe1", M::nbPersoEquipe1},
      {"nbPersoEquipe2", M::nbPersoEquipe2},
      {"nbBatimentEquipe1", M::nbBatimentEquipe1},
      {"nbBatimentEquipe2", M::nbBatimentEquipe2},
      {"maxLevel", StoredData::maxLevel},
      {"tutorial", StoredData::tutorial},
  };
  // A scene name that is not valid UTF-8 is written with replacement marks, never thrown.
  return report.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}
