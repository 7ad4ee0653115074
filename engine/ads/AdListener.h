#pragma once
// What the advertising service reports to the components listening to it.
// Reports arrive on the main thread in the service's input phase, in the
// order they arose: those a call causes in the next frame (never inside the
// call), those of the clock (a placement ready, a video's end) in the frame
// the clock reaches them.
#include <string>

namespace eng {

// How a full-screen video ended.
enum class AdResult {
  Failed,    // not shown: unknown or unready placement, or another video showing
  Skipped,   // the player closed it before its end
  Finished,  // watched to its end
};

// The name of a result as written in logs ("Failed", "Skipped", "Finished").
const char* adResultName(AdResult result);

// A component that hears the service's reports: derive from Behaviour and
// AdListener and pass the component to Ads::addListener. Every hook is optional.
class AdListener {
 public:
  virtual ~AdListener() = default;
  // The placement can be shown at once (after initialisation, and again after
  // each video of it, once the next one has loaded).
  virtual void onAdReady(const std::string& /*placementId*/) {}
  // A video of the placement began to play.
  virtual void onAdStarted(const std::string& /*placementId*/) {}
  // Something went wrong; the message says what, in English.
  virtual void onAdError(const std::string& /*message*/) {}
  // A video asked for with Ads::show ended, or could not be shown (Failed).
  virtual void onAdFinished(const std::string& /*placementId*/, AdResult /*result*/) {}
};

}  // namespace eng
