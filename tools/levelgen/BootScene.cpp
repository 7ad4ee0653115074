#include "FrontEndScenes.h"
#include "FrontEndStyle.h"
#include "LoadingScreen.h"
#include "OnlineObjects.h"

namespace levelgen {

using Json = nlohmann::ordered_json;

// The loader and its screen, which opens the menu at once, the game server's
// client and the advertising component, made here first so that both live
// through every later scene.
Json buildBootScene() {
  Json objects = Json::array();
  objects.push_back(
      {{"name", "AdsManager"}, {"components", {{"AdsManager", {{"testMode", true}}}}}});
  objects.push_back({{"name", "Main Camera"},
                     {"tag", "MainCamera"},
                     {"components", {{"Camera", {{"background", style::kNight}}}}}});
  objects.push_back(
      {{"name", "Loading"},
       {"components",
        {{"AudioSource", {{"clip", style::kClickClip}}},
         {"Loading", {{"autoLoad", true}, {"loadingCanvas", "/Canvas/LoadCanvas"}}}}}});
  objects.push_back(internetObject());
  objects.push_back({{"name", "Canvas"},
                     {"components", {{"Canvas", Json::object()}}},
                     {"children", Json::array({loadingScreen(102, true)})}});
  return {{"objects", objects}};
}

}  // namespace levelgen
