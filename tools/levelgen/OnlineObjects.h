#pragma once
// The objects of the online services: the game server's client, which the
// first scene makes and every later copy leaves to it, and the usage report
// that every scene a player starts sends.
#include <nlohmann/json.hpp>

namespace levelgen {

inline nlohmann::ordered_json internetObject() {
  return {{"name", "Internet"}, {"components", {{"Internet", nlohmann::ordered_json::object()}}}};
}

inline nlohmann::ordered_json statsObject() {
  return {{"name", "SendStats"}, {"components", {{"SendStats", nlohmann::ordered_json::object()}}}};
}

}  // namespace levelgen
