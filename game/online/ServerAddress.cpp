#include "game/online/ServerAddress.h"

#include <set>

#include "engine/core/Log.h"
#include "engine/platform/Settings.h"
#include "engine/web/WebRequests.h"

std::optional<std::string> serverAddress(std::string_view client, std::string_view setting,
                                         std::string_view pathAndQuery) {
  std::optional<std::string> url =
      eng::WebRequests::endpoint(eng::Settings::text(setting), pathAndQuery);
  if (!url) {
    // Said once: a game without a server would otherwise repeat it at every scene.
    static std::set<std::string, std::less<>> told;
    if (told.emplace(setting).second)
      eng::log(std::string(client) + "#no server address in the setting " + std::string(setting) +
               ": nothing is sent");
  }
  return url;
}
