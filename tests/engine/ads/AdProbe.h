#pragma once
// A component that listens to the advertising service and notes each
// report with the frame it arrived in.
#include <string>
#include <vector>

#include "engine/ads/AdListener.h"
#include "engine/core/Behaviour.h"

namespace eng::test {

class AdProbe : public Behaviour, public AdListener {
 public:
  std::vector<std::string> reports;  // "ready video", "finished video Skipped" ...
  std::vector<uint64_t> frames;      // the frame of each report
  bool failOnReady = false;          // throws from onAdReady
  int pokes = 0;                     // calls of Poke, the operation of a game button

  void onAdReady(const std::string& placementId) override;
  void onAdStarted(const std::string& placementId) override;
  void onAdError(const std::string& message) override;
  void onAdFinished(const std::string& placementId, AdResult result) override;

  void Poke() { ++pokes; }

  // The reports so far, cleared.
  std::vector<std::string> take();

 private:
  void note(std::string report);
};

}  // namespace eng::test
