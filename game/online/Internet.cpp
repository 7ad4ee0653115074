#include "game/online/Internet.h"

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/platform/Device.h"
#include "engine/web/WebRequest.h"
#include "engine/web/WebRequests.h"
#include "game/ExecutionOrder.h"
#include "game/SoleInstance.h"
#include "game/online/ServerAddress.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr const char* kServerSetting = "server.game";
constexpr const char* kScript = "/vaskor/manageGame.php?tick=";
constexpr int32_t kTickMax = 9999;
// A server's answer goes into one log line, so it is cut to this many bytes.
constexpr size_t kLoggedAnswerMax = 512;

// The tick of each request, drawn from a stream no match uses, so a report
// never moves a seeded run.
eng::Random& tickStream() {
  static eng::Random stream = eng::Random::forName("Internet.tick");
  return stream;
}

// The endpoint with a fresh tick; nothing when the game server is off.
std::optional<std::string> endpoint() {
  const int32_t tick = tickStream().range_inclusive(0, kTickMax);
  return serverAddress("Internet", kServerSetting, kScript + std::to_string(tick));
}

// A server's text as one log line: control bytes shown as '?', cut when long,
// so that no answer can forge or flood the log.
std::string loggable(std::string_view text) {
  std::string line(text.substr(0, kLoggedAnswerMax));
  for (char& c : line)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
  if (text.size() > kLoggedAnswerMax) line += "... (" + std::to_string(text.size()) + " bytes)";
  return line;
}

std::string localid() {
  return StoredData::localid.value_or("");
}

}  // namespace

ENG_COMPONENT(Internet, order::Online) {}

void Internet::onCreate() {
  becomeSoleInstance(instance, *this);
}

void Internet::onStart() {
  if (destroyPending()) return;  // a copy removed at its creation
  StoredData::Init();
}

void Internet::GetUser() {
  RoutineGetUser();
}

void Internet::SendScore(int32_t score, int32_t coin, int32_t timePlayed) {
  eng::log("Internet#SendScore");
  RoutineSendScore(score, coin, timePlayed);
}

eng::WebForm Internet::userForm() {
  eng::WebForm form;
  form.add("localid", localid())
      .add("action", "user")
      .add("version", StoredData::version)
      .add("devicemodel", eng::Device::model());
  return form;
}

eng::WebForm Internet::scoreForm(int32_t score, int32_t coin, int32_t timePlayed) {
  eng::WebForm form;
  form.add("localid", localid())
      .add("action", "score")
      .add("score", score)
      .add("coin", coin)
      .add("timeplayed", timePlayed)
      .add("version", StoredData::version)
      .add("devicemodel", eng::Device::model());
  return form;
}

// The request lives in the routine's frame: it ends with the routine, also
// when the component goes while the answer is awaited.
eng::Sequence Internet::RoutineGetUser() {
  eng::log("RoutineGetUser");
  const std::optional<std::string> url = endpoint();
  if (!url) co_return;
  eng::WebRequest request = eng::WebRequests::of(world()).post(*url, userForm());
  co_await eng::wait_until([&request] { return !request.pending(); });
  if (!request.done()) co_return;  // dropped with its world
  const eng::WebResult& result = request.result();
  eng::log(loggable(result.ok ? result.body : result.error));
}

eng::Sequence Internet::RoutineSendScore(int32_t score, int32_t coin, int32_t timePlayed) {
  eng::log("Internet#RoutineSendScore");
  const std::optional<std::string> url = endpoint();
  if (!url) co_return;
  eng::WebRequest request =
      eng::WebRequests::of(world()).post(*url, scoreForm(score, coin, timePlayed));
  co_await eng::wait_until([&request] { return !request.pending(); });
  if (!request.done()) co_return;
  const eng::WebResult& result = request.result();
  if (result.ok)
    eng::log("Internet#RoutineSendScore:" + loggable(result.body));
  else
    eng::log(loggable(result.error));
}
