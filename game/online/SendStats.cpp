#include "game/online/SendStats.h"

#include <optional>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"
#include "game/ExecutionOrder.h"
#include "game/match/GestionJeu.h"
#include "game/online/ServerAddress.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr const char* kServerSetting = "server.stats";
constexpr const char* kScript = "/Vaskor/playVaskor.php?&tick=";
constexpr int32_t kTickMax = 99999;

// One stream for every scene's report, apart from the match's streams: each
// report draws afresh and never moves a seeded run.
eng::Random& tickStream() {
  static eng::Random stream = eng::Random::forName("SendStats.tick");
  return stream;
}

}  // namespace

// Starts after the menu has set the version and the match its level.
ENG_COMPONENT(SendStats, order::Online) {}

void SendStats::onStart() {
  playVaskor();
}

eng::WebForm SendStats::statsForm() {
  eng::WebForm form;
  form.add("uid", StoredData::uid)
      .add("platform", eng::Device::platform())
      .add("gfxName", eng::Device::graphicsDeviceName())
      .add("niveau", GestionJeu::niveau)
      .add("version", StoredData::version)
      .add("language", eng::Device::languageName());
  return form;
}

// The request lives in the routine's frame and ends with it (also when the
// scene goes before the answer).
eng::Sequence SendStats::playVaskor() {
  const int32_t tick = tickStream().range_inclusive(0, kTickMax);
  const std::optional<std::string> url =
      serverAddress("SendStats", kServerSetting, kScript + std::to_string(tick));
  if (!url) co_return;
  eng::WebRequest request = eng::WebRequests::of(world()).post(*url, statsForm());
  co_await eng::wait_until([&request] { return !request.pending(); });
  // Read and dropped: a refused report changes nothing.
  [[maybe_unused]] const std::string& error = request.result().error;
}
