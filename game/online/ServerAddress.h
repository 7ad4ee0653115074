#pragma once
// Where the game's servers are: a base address in the settings, followed by
// the script's path. An empty base switches that server off.
#include <optional>
#include <string>
#include <string_view>

// The address of `pathAndQuery` on the server whose base address is the
// setting `setting` (such as "server.game"); nothing when the setting is
// empty, which `client` (the component's name) logs once per process and
// setting. The scheme is the base address's own. Main thread only.
std::optional<std::string> serverAddress(std::string_view client, std::string_view setting,
                                         std::string_view pathAndQuery);
