#include "ScreenCanvas.h"

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// An element placed in the 800 x 480 reference screen by its centre.
Json rect(float x, float y, float w, float h) {
  return {{"anchorMin", {0, 0}},
          {"anchorMax", {0, 0}},
          {"anchoredPosition", {x, y}},
          {"sizeDelta", {w, h}}};
}

Json fill() {
  return {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}};
}

// A named placeholder that a later part of the interface fills in.
Json plain(const std::string& name, bool active, Json place) {
  Json o = {{"name", name}};
  if (!active) o["active"] = false;
  o["components"] = {{"RectTransform", std::move(place)}};
  return o;
}

Json text(const std::string& name, const std::string& value, int size, Json place,
          const std::string& alignment = "MiddleCenter") {
  return {{"name", name},
          {"components",
           {{"RectTransform", std::move(place)},
            {"Text", {{"text", value}, {"fontSize", size}, {"alignment", alignment}}}}}};
}

// A button whose click calls the manager's operations by name.
Json managerButton(const std::string& name, const std::string& label, float x, float y,
                   const char* op, const std::set<std::string>& known) {
  Json calls = Json::array();
  if (known.count(op))
    calls.push_back({{"target", "/GestionJeu"}, {"component", "GestionJeu"}, {"operation", op}});
  return {{"name", name},
          {"components",
           {{"RectTransform", rect(x, y, 140, 44)},
            {"Image", {{"color", {0.55, 0.36, 0.16, 1}}}},
            {"Button", {{"onClick", calls}}}}},
          {"children", Json::array({text("Label", label, 20, fill())})}};
}

// The end-of-match menu: a title, a close button and a way back to the menu.
Json endMenu(const std::string& name, const std::string& title, const char* close,
             const std::set<std::string>& known) {
  return {{"name", name},
          {"active", false},
          {"components",
           {{"RectTransform", rect(400, 240, 360, 220)},
            {"Image", {{"color", {0.12, 0.1, 0.08, 0.85}}}}}},
          {"children",
           Json::array({text("Title", title, 36, rect(180, 160, 340, 60)),
                        managerButton("ButtonClose", "OK", 95, 50, close, known),
                        managerButton("ButtonMenu", "MENU", 265, 50, "ReturnToMenu", known)})}};
}

}  // namespace

Json screenCanvas(const std::set<std::string>& operations) {
  Json children = Json::array();
  // Found by name at the manager's start, so active in the scene; it hides them.
  children.push_back(plain("LoadCanvas", true, fill()));
  Json info = plain("InfoBatiment", true, rect(680, 90, 220, 160));
  info["children"] = Json::array({text("NomBatiment", "", 18, rect(110, 140, 200, 30))});
  children.push_back(std::move(info));
  children.push_back(text("TextToDisplay", "", 18, rect(400, 440, 600, 50)));
  children.push_back(text("TextFinPartie", "", 40, rect(400, 300, 600, 80)));
  for (const char* finger : {"DoigtMenuOrc", "DoigtMenuBatiment", "DoigtPeon", "DoigtHute"})
    children.push_back(plain(finger, true, rect(400, 240, 40, 40)));
  children.push_back(plain("ButtonConstruction", true, rect(760, 440, 60, 60)));
  children.push_back(plain("btnConfirm", true, rect(400, 60, 120, 50)));
  for (int g = 1; g <= 3; ++g)
    children.push_back(text("txtGrp" + std::to_string(g), "-", 16,
                            rect(30.0f + 40.0f * static_cast<float>(g - 1), 20, 36, 24)));
  // Set in the scene: those that start hidden are inactive.
  children.push_back(plain("QGCanvas", false, rect(680, 90, 220, 160)));
  children.push_back(plain("MenuOrc", false, rect(400, 60, 600, 100)));
  children.push_back(plain("MenuConstruction", false, rect(400, 60, 600, 100)));
  children.push_back(plain("MenuPause", false, fill()));
  children.push_back(plain("VillageName", false, rect(400, 240, 360, 160)));
  children.push_back(plain("InfoAttack", false, rect(400, 240, 360, 160)));
  children.push_back(plain("PanelAds", false, rect(400, 240, 360, 160)));
  children.push_back(endMenu("MenuWIN", "VICTORY", "FermerWIN", operations));
  children.push_back(endMenu("MenuLOST", "DEFEAT", "FermerLOST", operations));
  return {{"name", "Canvas"}, {"components", {{"Canvas", Json::object()}}}, {"children", children}};
}

}  // namespace levelgen
