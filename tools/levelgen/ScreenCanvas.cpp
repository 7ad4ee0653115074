#include "ScreenCanvas.h"

#include "Widgets.h"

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

// Placement helpers shared with the menu scenes.
using ui::anchored;
using ui::fill;
using ui::rect;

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

// A fixed label in the player's language.
struct Words {
  const char* english;
  const char* french;
  const char* spanish;
  const char* russian;
};

Json localized(const std::string& name, const Words& w, int size, Json place,
               const std::string& alignment = "MiddleCenter", const Json& colour = nullptr) {
  Json o = text(name, w.english, size, std::move(place), alignment, colour);
  o["components"]["LocalizedText"] = {
      {"english", w.english}, {"french", w.french}, {"spanish", w.spanish}, {"russian", w.russian}};
  return o;
}

// A text that shows one of the game's counters (positionText's type).
Json counter(const std::string& name, int type, int size, Json place,
             const std::string& alignment = "MiddleCenter", const Json& colour = nullptr) {
  Json o = text(name, "", size, std::move(place), alignment, colour);
  o["components"]["positionText"] = {{"type", type}, {"taillePolice", size}};
  return o;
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
  int rule;  // which finished buildings make the button usable (positionImage's type)
};

// The training menu, in the order of the unit kinds 0 to 8. The Peon and the
// Warrior are always there; the workshops unlock the others: the SawMill the
// Archer and the Spy, the Forge the Brut and the Gort, both of them the Tank,
// the Chaudron the Mage and, away from the own village, the Kaz.
constexpr std::array<Unit, 9> kUnits = {{
    {"Peon", 75, 0, "ajouterEntraintementPeon", 107},
    {"Warrior", 200, 0, "ajouterEntraintementWarrior", 107},
    {"Archer", 135, 20, "ajouterEntraintementArcher", 103},
    {"Brut", 400, 20, "ajouterEntraintementBrut", 104},
    {"Gort", 1000, 100, "ajouterEntraintementGort", 105},
    {"Tank", 2250, 100, "ajouterEntraintementTank", 106},
    {"Spy", 225, 0, "ajouterEntraintementSpy", 103},
    {"Mage", 2400, 50, "ajouterEntraintementMage", 108},
    {"Kaz", 2000, 50, "ajouterEntraintementKaz", 109},
}};

// positionText's types: the queued count of a unit kind, its training time,
// the built-and-allowed count of a building kind.
constexpr int kQueuedType = 10, kTimeType = 20, kBuiltType = 1000;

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
    children.push_back(counter("Nombre", kBuiltType + static_cast<int>(i), 12,
                               rect(116, 11, 44, 14), "MiddleRight", kLabelColour));
    buttons.push_back(button(
        b.button, rect(rowX(i, kBuildingWidth), kMenuHeight / 2, kBuildingWidth, kMenuButtonHeight),
        managerCalls(b.operation, known), std::move(children)));
  }
  const float width = rowWidth(kBuildings.size(), kBuildingWidth);
  return panel("MenuConstruction", false,
               anchored(0.5f, 0, 0, kMenuBottom + kMenuHeight / 2, width, kMenuHeight),
               std::move(buttons));
}

// Icon above the price, and above the icon the queued count at the left and
// the training time at the right; the workshops the kind needs grey the button.
Json trainingMenu(const std::set<std::string>& known) {
  Json buttons = Json::array();
  for (size_t i = 0; i < kUnits.size(); ++i) {
    const Unit& u = kUnits[i];
    const int kind = static_cast<int>(i);
    Json children = Json::array({icon(u.kind, rect(kUnitWidth / 2, 47, 38, 38)),
                                 counter("Nombre", kQueuedType + kind, 12, rect(14, 70, 24, 12),
                                         "MiddleLeft", kLabelColour),
                                 counter("Temps", kTimeType + kind, 12, rect(58, 70, 40, 12),
                                         "MiddleRight", kLabelColour)});
    addPrice(children, u.gold, u.wood, 14, 28, 52);
    Json b = button(std::string("Button") + u.kind,
                    rect(rowX(i, kUnitWidth), kMenuHeight / 2, kUnitWidth, kMenuButtonHeight),
                    managerCalls(u.operation, known), std::move(children));
    b["components"]["positionImage"] = {{"type", u.rule}};
    buttons.push_back(std::move(b));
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

// The tutorial's pointing fingers sit just above what they point at, the tip
// toward it. They start hidden: the tutorial blinks them.
Json finger(const std::string& name, Json place) {
  return {{"name", name},
          {"active", false},
          {"components",
           {{"RectTransform", std::move(place)},
            {"Image", {{"texture", "Icons/Doigt"}, {"raycastTarget", false}}}}}};
}

void addFingers(Json& children) {
  const float aboveCorner = kButtonGap + kCornerHeight + 26;
  children.push_back(finger("DoigtMenuOrc", anchored(1, 0, openerX(1), aboveCorner, 48, 48)));
  children.push_back(finger("DoigtMenuBatiment", anchored(1, 0, openerX(0), aboveCorner, 48, 48)));
  const float aboveMenu = kMenuBottom + kMenuHeight + 26;
  const float trainingLeft = -rowWidth(kUnits.size(), kUnitWidth) / 2;
  children.push_back(finger(
      "DoigtPeon", anchored(0.5f, 0, trainingLeft + rowX(0, kUnitWidth), aboveMenu, 48, 48)));
  const float constructionLeft = -rowWidth(kBuildings.size(), kBuildingWidth) / 2;
  children.push_back(
      finger("DoigtHute",
             anchored(0.5f, 0, constructionLeft + rowX(0, kBuildingWidth), aboveMenu, 48, 48)));
}

const Json kLightText = {0.98, 0.94, 0.84, 1};
const Json kGoldText = {1.0, 0.84, 0.3, 1};
const Json kWoodText = {0.9, 0.72, 0.5, 1};
const Json kDim = {0.0, 0.0, 0.0, 0.6};
const Json kBoxColour = {0.12, 0.1, 0.08, 0.92};

const Words kMenuWords{"MENU", "MENU", "MENÚ", "МЕНЮ"};

// A button with a label in the player's language.
Json labelButton(const std::string& name, const Words& label, Json place, Json onClick,
                 int size = 20) {
  return button(
      name, std::move(place), std::move(onClick),
      Json::array({localized("Label", label, size, fill(), "MiddleCenter", kLabelColour)}));
}

// The top strip: gold, wood and the population against its cap on a dark
// plate, readable over any ground, each after its icon.
Json counters() {
  Json items = Json::array();
  const auto add = [&](const char* iconName, const char* name, int type, float left, float width,
                       const Json& colour) {
    items.push_back(icon(iconName, rect(left + 14, 16, 26, 26)));
    items.push_back(
        counter(name, type, 18, rect(left + 32 + width / 2, 16, width, 28), "MiddleLeft", colour));
  };
  add("Gold", "txtOr", 1, 0, 72, kGoldText);
  add("Wood", "txtBois", 2, 108, 64, kWoodText);
  add("Population", "txtPopulation", 4, 208, 76, kLightText);
  Json o = panel("Compteurs", true, anchored(0, 1, 4 + 160, -20, 320, 32), std::move(items));
  o["components"]["Image"]["raycastTarget"] = false;
  return o;
}

// The minimap: top right, beside the pause button, above the building panels
// and clear of the instruction plate.
constexpr float kMinimapSide = 88;

Json minimap() {
  const float fromRight = kButtonGap + 48 + kButtonGap + kMinimapSide / 2;
  return {{"name", "Minimap"},
          {"components",
           {{"RectTransform", anchored(1, 1, -fromRight, -(kButtonGap + kMinimapSide / 2),
                                       kMinimapSide, kMinimapSide)},
            {"Image", {{"color", {1, 1, 1, 1}}}},
            {"Minimap", Json::object()}}}};
}

// Below the top strip at the right, clear of the confirm button and the panels.
Json pauseButton(const std::set<std::string>& known) {
  return button("ButtonPause", anchored(1, 1, -(kButtonGap + 24), -68, 48, 48),
                managerCalls("Pause", known), Json::array({icon("Pause", rect(24, 24, 40, 40))}));
}

// A centred box on a dim that covers the screen and takes its touches.
Json modal(const std::string& name, float width, float height, Json children) {
  Json box = {{"name", "Cadre"},
              {"components",
               {{"RectTransform", anchored(0.5f, 0.5f, 0, 20, width, height)},
                {"Image", {{"color", kBoxColour}}}}},
              {"children", std::move(children)}};
  return {{"name", name},
          {"active", false},
          {"components", {{"RectTransform", fill()}, {"Image", {{"color", kDim}}}}},
          {"children", Json::array({std::move(box)})}};
}

Json pauseMenu(const std::set<std::string>& known) {
  return modal(
      "MenuPause", 320, 220,
      Json::array({localized("Title", {"PAUSE", "PAUSE", "PAUSA", "ПАУЗА"}, 34,
                             rect(160, 182, 300, 48), "MiddleCenter", kLightText),
                   labelButton("ButtonResume", {"RESUME", "REPRENDRE", "CONTINUAR", "ПРОДОЛЖИТЬ"},
                               rect(160, 110, 240, 54), managerCalls("ExitMenuPause", known)),
                   labelButton("ButtonMenu", kMenuWords, rect(160, 44, 240, 54),
                               managerCalls("ReturnToMenu", known))}));
}

Json adsPanel(const std::set<std::string>& known) {
  Json close = managerCalls("BtnClosePanelAds", known);
  for (Json& call : close) call["argument"] = false;
  return modal(
      "PanelAds", 400, 200,
      Json::array(
          {icon("Gold", rect(62, 44, 44, 44)), icon("Wood", rect(338, 44, 44, 44)),
           localized("Offre",
                     {"Watch a video for 500 gold and 200 wood",
                      "Regardez une vidéo pour 500 or et 200 bois",
                      "Mira un vídeo por 500 de oro y 200 de madera",
                      "Посмотрите видео и получите 500 золота и 200 дерева"},
                     20, rect(190, 124, 340, 70), "MiddleCenter", kLightText),
           labelButton("ButtonVideo", {"WATCH", "REGARDER", "VER", "СМОТРЕТЬ"},
                       rect(200, 44, 200, 54), managerCalls("showVideo", known)),
           button("ButtonFermer", rect(372, 172, 48, 48), std::move(close),
                  Json::array({text("Label", "X", 20, fill(), "MiddleCenter", kLabelColour)}))}));
}

// The end-of-match menu: a title, the match's tallies, a close button and a
// way back to the menu.
Json endMenu(const std::string& name, const Words& title, const char* close,
             const std::set<std::string>& known) {
  return {{"name", name},
          {"active", false},
          {"components",
           {{"RectTransform", anchored(0.5f, 0.5f, 0, 30, 380, 240)},
            {"Image", {{"color", kBoxColour}}}}},
          {"children",
           Json::array(
               {localized("Title", title, 36, rect(190, 206, 360, 50), "MiddleCenter", kLightText),
                counter("Score", 5, 20, rect(190, 160, 340, 26), "MiddleCenter", kGoldText),
                counter("Tues", 6, 16, rect(190, 133, 340, 24), "MiddleCenter", kLightText),
                counter("Perdus", 7, 16, rect(190, 108, 340, 24), "MiddleCenter", kLightText),
                managerButton("ButtonClose", "OK", rect(100, 44, 150, 52), close, known),
                labelButton("ButtonMenu", kMenuWords, rect(280, 44, 150, 52),
                            managerCalls("ReturnToMenu", known))})}};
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
                   labelButton("ButtonDemolir", {"DEMOLISH", "DÉMOLIR", "DERRIBAR", "СНЕСТИ"},
                               rect(90, 32, 160, 48), managerCalls("deleteBatiment", known), 18)}));
}

Json headquartersPanel(const std::set<std::string>& known) {
  return panel(
      "QGCanvas", false,
      anchored(1, 0.5f, -(kButtonGap + kPanelWidth / 2), 20, kPanelWidth, kPanelHeight),
      Json::array({text("Titre", "QG", 18, rect(68, 128, 126, 30)), panelCloseButton(known)}));
}

// Shown over everything before a scene change: a dark backdrop, the camp
// drawn large and the loading word beneath it.
Json loadCanvas() {
  Json word = text("Texte", "LOADING..", 36, anchored(0.5f, 0.5f, 0, -150, 600, 60), "MiddleCenter",
                   kLightText);
  word["components"]["positionText"] = {
      {"type", 100}, {"taillePolice", 36}, {"changePolice", true}};
  return {
      {"name", "LoadCanvas"},
      {"components", {{"RectTransform", fill()}, {"Image", {{"color", {0.13, 0.1, 0.07, 1}}}}}},
      {"children",
       Json::array({{{"name", "Image"},
                     {"components",
                      {{"RectTransform", anchored(0.5f, 0.5f, 0, 40, 300, 300)},
                       {"Image", {{"texture", "Icons/LoadingArt"}, {"raycastTarget", false}}}}}},
                    std::move(word)})}};
}

// The tutorial's instruction on a dark plate, so that it reads over any ground.
// Only the first level teaches; elsewhere it starts hidden.
Json instructionPlate(bool tutorial) {
  Json o = {{"name", "TextToDisplay"},
            {"components",
             {{"RectTransform", anchored(0.5f, 1, 0, -122, 580, 52)},
              {"Image", {{"color", {0.05, 0.04, 0.03, 0.7}}, {"raycastTarget", false}}}}},
            {"children", Json::array({text("Texte", "", 18, fill(), "MiddleCenter", kLightText)})}};
  if (!tutorial) o["active"] = false;
  return o;
}

// The own village: at the left, the attack button and the one that tells what it does.
void addVillage(Json& children, const std::set<std::string>& known) {
  Json attack = labelButton("ButtonAttack", {"ATTACK", "ATTAQUER", "ATACAR", "АТАКОВАТЬ"},
                            anchored(0, 0.5f, kButtonGap + 70, 40, 140, 56),
                            managerCalls("attackVillage", known), 17);
  attack["children"].push_back(icon("Warrior", rect(22, 28, 40, 40)));
  attack["children"][0]["components"]["RectTransform"] = rect(82, 28, 108, 56);
  children.push_back(std::move(attack));
  children.push_back(
      button("ButtonInfoAttack", anchored(0, 0.5f, kButtonGap + 140 + 8 + 24, 40, 48, 56),
             managerCalls("menuAttack", known),
             Json::array({text("Label", "?", 24, fill(), "MiddleCenter", kLabelColour)})));
}

// Top left, under the counters: the own village goes back to the menu, an
// enemy village back to the own one.
Json returnButton(const std::set<std::string>& known, bool home) {
  const Words village{"VILLAGE", "VILLAGE", "ALDEA", "ДЕРЕВНЯ"};
  return labelButton("ButtonReturn", home ? kMenuWords : village,
                     anchored(0, 1, kButtonGap + 60, -68, 120, 48),
                     managerCalls("ReturnToMenu", known), 18);
}

Json attackInfo(const std::set<std::string>& known) {
  return modal(
      "InfoAttack", 440, 220,
      Json::array(
          {localized("Texte",
                     {"Send your troops to attack an enemy village. Peons and Kaz stay "
                      "home: train Warriors, Archers or stronger units first.",
                      "Envoyez vos troupes attaquer un village ennemi. Les Peons et les "
                      "Kaz restent au village : entraînez d'abord des guerriers, des "
                      "archers ou des unités plus fortes.",
                      "Envía tus tropas a atacar una aldea enemiga. Los Peones y los Kaz "
                      "se quedan: entrena primero guerreros, arqueros o unidades más "
                      "fuertes.",
                      "Отправьте войска атаковать вражескую деревню. Пеоны и Казы "
                      "остаются дома: сначала обучите воинов, лучников или более "
                      "сильные отряды."},
                     17, rect(220, 130, 400, 130), "MiddleCenter", kLightText),
           managerButton("ButtonClose", "OK", rect(220, 40, 160, 52), "closeMenuAttack", known)}));
}

// The village name: a field that opens the keyboard when tapped, and a close button.
Json villageNamePanel(const std::set<std::string>& known) {
  Json field = {
      {"name", "NomVillage"},
      {"components",
       {{"RectTransform", rect(190, 80, 300, 56)},
        {"Image", {{"color", {0.3, 0.22, 0.14, 1}}}},
        {"Button",
         {{"onClick", Json::array({{{"target", "/Canvas/VillageName/Cadre/NomVillage/Texte"},
                                    {"component", "ChangeName"},
                                    {"operation", "OpenKeyboard"}}})}}}}},
      {"children", Json::array({[] {
         Json t = text("Texte", "ENTER YOUR NAME", 20, fill(), "MiddleCenter", kLabelColour);
         t["components"]["ChangeName"] = Json::object();
         return t;
       }()})}};
  return modal(
      "VillageName", 380, 200,
      Json::array({localized("Title", {"YOUR VILLAGE", "VOTRE VILLAGE", "TU ALDEA", "ВАША ДЕРЕВНЯ"},
                             26, rect(170, 164, 300, 40), "MiddleCenter", kLightText),
                   std::move(field),
                   managerButton("ButtonFermer", "X", rect(352, 172, 48, 48), "fermerVillageName",
                                 known)}));
}

}  // namespace

Json screenCanvas(const std::set<std::string>& operations, ScreenKind kind) {
  Json children = Json::array();
  // Found by name at the manager's start, so active in the scene; it hides them.
  children.push_back(loadCanvas());
  // Under everything that takes a tap: a panel that grows over it with a
  // larger interface still shows and takes its buttons' taps.
  children.push_back(minimap());
  children.push_back(buildingPanel(operations));
  children.push_back(instructionPlate(kind == ScreenKind::Tutorial));
  children.push_back(text("TextFinPartie", "", 40, anchored(0.5f, 0.5f, 0, 60, 600, 80)));
  children.push_back(counters());
  // Under the counters, above the village's buttons.
  children.push_back(ui::frameRateMeter(anchored(0, 1, 84, -44, 160, 14)));
  addFingers(children);
  addMenuButtons(children, operations);
  children.push_back(button("btnConfirm", anchored(0.5f, 1, 0, -65, 132, 50),
                            managerCalls("ConfirmBuild", operations),
                            Json::array({icon("Confirm", rect(66, 25, 44, 44))})));
  addGroups(children, operations);
  children.push_back(pauseButton(operations));
  if (kind == ScreenKind::Village) addVillage(children, operations);
  if (kind == ScreenKind::Village || kind == ScreenKind::VillageEnemy)
    children.push_back(returnButton(operations, kind == ScreenKind::Village));
  // Set in the scene: those that start hidden are inactive.
  children.push_back(headquartersPanel(operations));
  children.push_back(trainingMenu(operations));
  children.push_back(constructionMenu(operations));
  children.push_back(adsPanel(operations));
  children.push_back(kind == ScreenKind::Village
                         ? villageNamePanel(operations)
                         : plain("VillageName", false, anchored(0.5f, 0.5f, 0, 0, 360, 160)));
  children.push_back(kind == ScreenKind::Village
                         ? attackInfo(operations)
                         : plain("InfoAttack", false, anchored(0.5f, 0.5f, 0, 0, 360, 160)));
  children.push_back(
      endMenu("MenuWIN", {"VICTORY", "VICTOIRE", "VICTORIA", "ПОБЕДА"}, "FermerWIN", operations));
  children.push_back(
      endMenu("MenuLOST", {"DEFEAT", "DÉFAITE", "DERROTA", "ПОРАЖЕНИЕ"}, "FermerLOST", operations));
  children.push_back(pauseMenu(operations));
  return {{"name", "Canvas"}, {"components", {{"Canvas", Json::object()}}}, {"children", children}};
}

}  // namespace levelgen
