#include "ScreenCanvas.h"

#include <array>

namespace levelgen {
namespace {

using Json = nlohmann::ordered_json;

// The 800 x 480 reference screen, laid out for a thumb on a phone:
//   top 40 units      the counters (gold, wood, population, score)
//   top 40..90        the placement's confirm button, in the top fifth where the
//                     ghost ignores the pointer, so tapping it leaves the ghost in place
//   bottom 0..66      control groups at the left, the two menu buttons at the right;
//                     the centre stays free for a 320 x 50 banner
//   bottom 68..152    the open menu, above the banner; the map shows above it
// Every button is at least 44 units on its short side, the size of a fingertip.
constexpr float kMenuBottom = 68;    // the open menu's lower edge
constexpr float kMenuHeight = 84;    // the open menu's strip
constexpr float kButtonGap = 4;      // between neighbouring buttons
constexpr float kCornerHeight = 60;  // the bottom corners' buttons

const Json kButtonColour = {0.80, 0.66, 0.44, 1};
const Json kPanelColour = {0.10, 0.08, 0.06, 0.62};
const Json kLabelColour = {0.16, 0.10, 0.05, 1};
const Json kGoldColour = {0.55, 0.38, 0.0, 1};
const Json kWoodColour = {0.30, 0.17, 0.07, 1};

// An element whose centre sits at (x, y) from its anchor point, a fraction of
// the parent's rectangle: (0, 0) bottom left, (1, 1) top right.
Json anchored(float ax, float ay, float x, float y, float w, float h) {
  return {{"anchorMin", {ax, ay}},
          {"anchorMax", {ax, ay}},
          {"anchoredPosition", {x, y}},
          {"sizeDelta", {w, h}}};
}

// An element placed by its centre from the parent's bottom left corner.
Json rect(float x, float y, float w, float h) {
  return anchored(0, 0, x, y, w, h);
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
          const std::string& alignment = "MiddleCenter", const Json& colour = nullptr) {
  Json t = {{"text", value}, {"fontSize", size}, {"alignment", alignment}};
  if (!colour.is_null()) t["color"] = colour;
  return {{"name", name}, {"components", {{"RectTransform", std::move(place)}, {"Text", t}}}};
}

// A generated icon; the button beneath takes the pointer for it.
Json icon(const std::string& name, Json place) {
  return {{"name", name},
          {"components",
           {{"RectTransform", std::move(place)},
            {"Image", {{"texture", "Icons/" + name}, {"raycastTarget", false}}}}}};
}

// A panel behind a group of buttons: it also keeps taps between them off the map.
Json panel(const std::string& name, bool active, Json place, Json children) {
  Json o = {{"name", name}};
  if (!active) o["active"] = false;
  o["components"] = {{"RectTransform", std::move(place)}, {"Image", {{"color", kPanelColour}}}};
  o["children"] = std::move(children);
  return o;
}

// One call of a button's click. `known` lists the operations that exist in
// the scene's components: a call to another one is left out, since a scene
// naming a missing operation does not load.
Json calls(const std::string& target, const std::string& component, const char* op,
           const std::set<std::string>& known) {
  Json list = Json::array();
  if (known.count(op))
    list.push_back({{"target", target}, {"component", component}, {"operation", op}});
  return list;
}

Json managerCalls(const char* op, const std::set<std::string>& known) {
  return calls("/GestionJeu", "GestionJeu", op, known);
}

Json button(const std::string& name, Json place, Json onClick, Json children) {
  return {{"name", name},
          {"components",
           {{"RectTransform", std::move(place)},
            {"Image", {{"color", kButtonColour}}},
            {"Button", {{"onClick", std::move(onClick)}}}}},
          {"children", std::move(children)}};
}

// A button with a text label.
Json managerButton(const std::string& name, const std::string& label, Json place, const char* op,
                   const std::set<std::string>& known) {
  return button(name, std::move(place), managerCalls(op, known),
                Json::array({text("Label", label, 20, fill(), "MiddleCenter", kLabelColour)}));
}

// A price as two lines from `top` down: the gold icon and amount, then the
// wood icon and amount when there is wood.
void addPrice(Json& children, int gold, int wood, float left, float top, float width) {
  const float line = 13;
  const auto addLine = [&](const char* kind, const char* name, int amount, float y,
                           const Json& colour) {
    children.push_back(icon(kind, rect(left + 6, y, 12, 12)));
    children.push_back(text(name, std::to_string(amount), 12,
                            rect(left + 14 + (width - 14) / 2, y, width - 14, line), "MiddleLeft",
                            colour));
  };
  addLine("Gold", "Or", gold, top - line / 2, kGoldColour);
  if (wood > 0) addLine("Wood", "Bois", wood, top - line * 1.5f, kWoodColour);
}

struct Building {
  const char* button;  // object name
  const char* icon;
  const char* title;  // as the building panel names the kind
  int gold, wood;
  const char* operation;
};

// The construction menu, in the order of the building kinds 1 to 5.
constexpr std::array<Building, 5> kBuildings = {{
    {"ButtonHute", "Hute", "HUTE", 180, 50, "construireHute"},
    {"ButtonSawMill", "SawHill", "SAWMILL", 205, 50, "construireSawMill"},
    {"ButtonTower", "Tower", "TOWER", 250, 60, "construireTower"},
    {"ButtonForge", "Forge", "FORGE", 205, 50, "construireForge"},
    {"ButtonChaudron", "Chaudron", "CHAUDRON", 300, 150, "construireChaudron"},
}};

struct Unit {
  const char* kind;  // icon and object name
  int gold, wood;
  const char* operation;
};

// The training menu, in the order of the unit kinds 0 to 8.
constexpr std::array<Unit, 9> kUnits = {{
    {"Peon", 75, 0, "ajouterEntraintementPeon"},
    {"Warrior", 200, 0, "ajouterEntraintementWarrior"},
    {"Archer", 135, 20, "ajouterEntraintementArcher"},
    {"Brut", 400, 20, "ajouterEntraintementBrut"},
    {"Gort", 1000, 100, "ajouterEntraintementGort"},
    {"Tank", 2250, 100, "ajouterEntraintementTank"},
    {"Spy", 225, 0, "ajouterEntraintementSpy"},
    {"Mage", 2400, 50, "ajouterEntraintementMage"},
    {"Kaz", 2000, 50, "ajouterEntraintementKaz"},
}};

constexpr float kBuildingWidth = 140, kUnitWidth = 80;
constexpr float kMenuButtonHeight = kMenuHeight - 2 * kButtonGap;

float rowWidth(size_t count, float width) {
  return static_cast<float>(count) * (width + kButtonGap) + kButtonGap;
}

// Centre x of the i-th of a row of buttons inside a panel of rowWidth().
float rowX(size_t i, float width) {
  return kButtonGap + static_cast<float>(i) * (width + kButtonGap) + width / 2;
}

// Icon at the left, name and price at the right; the bottom right corner stays
// free for the built-and-allowed count.
Json constructionMenu(const std::set<std::string>& known) {
  Json buttons = Json::array();
  for (size_t i = 0; i < kBuildings.size(); ++i) {
    const Building& b = kBuildings[i];
    Json children =
        Json::array({icon(b.icon, rect(31, 38, 58, 58)),
                     text("Nom", b.title, 12, rect(100, 60, 78, 16), "MiddleLeft", kLabelColour)});
    addPrice(children, b.gold, b.wood, 62, 47, 50);
    buttons.push_back(button(
        b.button, rect(rowX(i, kBuildingWidth), kMenuHeight / 2, kBuildingWidth, kMenuButtonHeight),
        managerCalls(b.operation, known), std::move(children)));
  }
  const float width = rowWidth(kBuildings.size(), kBuildingWidth);
  return panel("MenuConstruction", false,
               anchored(0.5f, 0, 0, kMenuBottom + kMenuHeight / 2, width, kMenuHeight),
               std::move(buttons));
}

// Icon above the price; the icon's top corners stay free for the queued count
// and the training time.
Json trainingMenu(const std::set<std::string>& known) {
  Json buttons = Json::array();
  for (size_t i = 0; i < kUnits.size(); ++i) {
    const Unit& u = kUnits[i];
    Json children = Json::array({icon(u.kind, rect(kUnitWidth / 2, 51, 46, 46))});
    addPrice(children, u.gold, u.wood, 14, 28, 52);
    buttons.push_back(
        button(std::string("Button") + u.kind,
               rect(rowX(i, kUnitWidth), kMenuHeight / 2, kUnitWidth, kMenuButtonHeight),
               managerCalls(u.operation, known), std::move(children)));
  }
  const float width = rowWidth(kUnits.size(), kUnitWidth);
  return panel("MenuOrc", false,
               anchored(0.5f, 0, 0, kMenuBottom + kMenuHeight / 2, width, kMenuHeight),
               std::move(buttons));
}

constexpr float kGroupWidth = 72;

// Bottom left: the three control groups, each with its icon, its number and
// "txtGrp1" .. "txtGrp3", the group's size. Their calls go to the selection on
// the main camera once it carries one (its operations are then among `known`).
void addGroups(Json& children, const std::set<std::string>& known) {
  for (int g = 1; g <= 3; ++g) {
    const std::string n = std::to_string(g);
    const float x =
        kButtonGap + static_cast<float>(g - 1) * (kGroupWidth + kButtonGap) + kGroupWidth / 2;
    const std::string op = "AssignTo" + n;
    Json groupChildren = Json::array(
        {icon("Group" + n, rect(26, kCornerHeight / 2, 48, 48)),
         text("Numero", n, 16, rect(61, 45, 20, 20), "MiddleCenter", kLabelColour),
         text("txtGrp" + n, "-", 16, rect(60, 18, 24, 22), "MiddleCenter", kLabelColour)});
    children.push_back(button(
        "ButtonGrp" + n, rect(x, kButtonGap + kCornerHeight / 2, kGroupWidth, kCornerHeight),
        calls("/Main Camera", "MultiSelectToggle", op.c_str(), known), std::move(groupChildren)));
  }
}

constexpr float kOpenerWidth = 64;

// Centre x, from the right edge, of the i-th button of the bottom right corner.
float openerX(int i) {
  return -(kButtonGap + static_cast<float>(i) * (kOpenerWidth + kButtonGap) + kOpenerWidth / 2);
}

// Bottom right: the training menu's button, then the construction menu's in the corner.
void addMenuButtons(Json& children, const std::set<std::string>& known) {
  const float y = kButtonGap + kCornerHeight / 2;
  children.push_back(button("ButtonMenuOrc",
                            anchored(1, 0, openerX(1), y, kOpenerWidth, kCornerHeight),
                            managerCalls("inverserMenuOrc", known),
                            Json::array({icon("Training", rect(32, 30, 52, 52))})));
  children.push_back(button("ButtonConstruction",
                            anchored(1, 0, openerX(0), y, kOpenerWidth, kCornerHeight),
                            managerCalls("inverserMenuConstruction", known),
                            Json::array({icon("Construction", rect(32, 30, 52, 52))})));
}

// The tutorial's pointing fingers sit just above what they point at.
void addFingers(Json& children) {
  const float aboveCorner = kButtonGap + kCornerHeight + 24;
  children.push_back(plain("DoigtMenuOrc", true, anchored(1, 0, openerX(1), aboveCorner, 40, 40)));
  children.push_back(
      plain("DoigtMenuBatiment", true, anchored(1, 0, openerX(0), aboveCorner, 40, 40)));
  const float aboveMenu = kMenuBottom + kMenuHeight + 24;
  const float trainingLeft = -rowWidth(kUnits.size(), kUnitWidth) / 2;
  children.push_back(plain(
      "DoigtPeon", true, anchored(0.5f, 0, trainingLeft + rowX(0, kUnitWidth), aboveMenu, 40, 40)));
  const float constructionLeft = -rowWidth(kBuildings.size(), kBuildingWidth) / 2;
  children.push_back(
      plain("DoigtHute", true,
            anchored(0.5f, 0, constructionLeft + rowX(0, kBuildingWidth), aboveMenu, 40, 40)));
}

// The end-of-match menu: a title, a close button and a way back to the menu.
Json endMenu(const std::string& name, const std::string& title, const char* close,
             const std::set<std::string>& known) {
  return {{"name", name},
          {"active", false},
          {"components",
           {{"RectTransform", anchored(0.5f, 0.5f, 0, 0, 360, 220)},
            {"Image", {{"color", {0.12, 0.1, 0.08, 0.85}}}}}},
          {"children",
           Json::array({text("Title", title, 36, rect(180, 160, 340, 60)),
                        managerButton("ButtonClose", "OK", rect(95, 50, 140, 48), close, known),
                        managerButton("ButtonMenu", "MENU", rect(265, 50, 140, 48), "ReturnToMenu",
                                      known)})}};
}

// The right side, above the menus: the selected building's panel with its
// demolish button, and the headquarters' panel in the same place.
constexpr float kPanelWidth = 180, kPanelHeight = 150;

// Either panel takes the touches while it is open: its own button closes it.
Json panelCloseButton(const std::set<std::string>& known) {
  return managerButton("ButtonFermer", "X", rect(154, 124, 48, 48), "FermerInfoBatiment", known);
}

Json buildingPanel(const std::set<std::string>& known) {
  const Json place =
      anchored(1, 0.5f, -(kButtonGap + kPanelWidth / 2), 20, kPanelWidth, kPanelHeight);
  return panel(
      "InfoBatiment", true, place,
      Json::array({text("NomBatiment", "", 18, rect(68, 128, 126, 30)), panelCloseButton(known),
                   managerButton("ButtonDemolir", "DEMOLISH", rect(90, 32, 160, 48),
                                 "deleteBatiment", known)}));
}

Json headquartersPanel(const std::set<std::string>& known) {
  return panel(
      "QGCanvas", false,
      anchored(1, 0.5f, -(kButtonGap + kPanelWidth / 2), 20, kPanelWidth, kPanelHeight),
      Json::array({text("Titre", "QG", 18, rect(68, 128, 126, 30)), panelCloseButton(known)}));
}

}  // namespace

Json screenCanvas(const std::set<std::string>& operations) {
  Json children = Json::array();
  // Found by name at the manager's start, so active in the scene; it hides them.
  children.push_back(plain("LoadCanvas", true, fill()));
  children.push_back(buildingPanel(operations));
  children.push_back(text("TextToDisplay", "", 18, anchored(0.5f, 1, 0, -118, 560, 44)));
  children.push_back(text("TextFinPartie", "", 40, anchored(0.5f, 0.5f, 0, 60, 600, 80)));
  addFingers(children);
  addMenuButtons(children, operations);
  children.push_back(button("btnConfirm", anchored(0.5f, 1, 0, -65, 132, 50),
                            managerCalls("ConfirmBuild", operations),
                            Json::array({icon("Confirm", rect(66, 25, 44, 44))})));
  addGroups(children, operations);
  // Set in the scene: those that start hidden are inactive.
  children.push_back(headquartersPanel(operations));
  children.push_back(trainingMenu(operations));
  children.push_back(constructionMenu(operations));
  children.push_back(plain("MenuPause", false, fill()));
  children.push_back(plain("VillageName", false, anchored(0.5f, 0.5f, 0, 0, 360, 160)));
  children.push_back(plain("InfoAttack", false, anchored(0.5f, 0.5f, 0, 0, 360, 160)));
  children.push_back(plain("PanelAds", false, anchored(0.5f, 0.5f, 0, 0, 360, 160)));
  children.push_back(endMenu("MenuWIN", "VICTORY", "FermerWIN", operations));
  children.push_back(endMenu("MenuLOST", "DEFEAT", "FermerLOST", operations));
  return {{"name", "Canvas"}, {"components", {{"Canvas", Json::object()}}}, {"children", children}};
}

}  // namespace levelgen
