/*
 * Records advertising reports as short texts, with the frame number of each in a parallel list.
 * The listener callbacks go through note, which keeps both lists the same length, and take empties
 * them together so that a test can check one stretch at a time.
 */
#include "tests/engine/ads/AdProbe.h"

#include <stdexcept>

#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"

namespace eng::test {

void AdProbe::note(std::string report) {
  reports.push_back(std::move(report));
  frames.push_back(world().time().frameCount());
}

void AdProbe::onAdReady(const std::string& placementId) {
  // Noted before the throw, so a failing probe still shows what it heard.
  note("ready " + placementId);
  if (failOnReady) throw std::runtime_error("no room for it");
}

void AdProbe::onAdStarted(const std::string& placementId) {
  note("started " + placementId);
}

void AdProbe::onAdError(const std::string& message) {
  note("error " + message);
}

void AdProbe::onAdFinished(const std::string& placementId, AdResult result) {
  note("finished " + placementId + " " + adResultName(result));
}

std::vector<std::string> AdProbe::take() {
  std::vector<std::string> out = std::move(reports);
  // A moved-from vector has no guaranteed content, so it is cleared explicitly.
  reports.clear();
  frames.clear();
  return out;
}

ENG_COMPONENT(AdProbe, 100) {
  t.op("Poke", &AdProbe::Poke);
}

}  // namespace eng::test
