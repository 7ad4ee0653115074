#include "MenuCanvas.h"

#include "FrontEndStyle.h"
#include "LoadingScreen.h"
#include "SettingsCanvas.h"
#include "Widgets.h"

namespace levelgen {
namespace {

using namespace ui;

// The 800 x 480 reference screen, for a thumb on a phone:
//   top 56 units        the title, a hidden debug button in each corner
//   middle              the level panel (or the rating panel in its place)
//   bottom 0..64        the link buttons at the left, the village and the
//                       settings buttons at the right; the centre stays free
//                       for a 320 x 50 banner
// Every button is at least 48 units on its short side.
constexpr int kLevels = 15;
constexpr int kColumns = 5;
constexpr float kLevelSide = 68, kLevelGap = 12, kLevelRowStep = 78;
constexpr float kPanelPad = 14;
constexpr float kPanelWidth = 2 * kPanelPad + kColumns * kLevelSide + (kColumns - 1) * kLevelGap;
constexpr float kPanelHeight = 290;
constexpr float kPanelBelowMiddle = 18;
constexpr float kCorner = 56;  // the corner buttons
constexpr float kEdge = 4;     // from the screen's edge

const char* const kMenu = "/InitMenu";
const char* const kLoader = "/Loading";

Json menuCall(const char* operation) {
  return Json::array({call(kMenu, "InitMenu", operation)});
}

Json menuCall(const char* operation, int argument) {
  return Json::array({call(kMenu, "InitMenu", operation, argument)});
}

Json loaderCall(const std::string& operation) {
  return Json::array({call(kLoader, "Loading", operation)});
}

Json buttonLabel(const Words& words, int size = 18) {
  return label("Label", words, size, fill(), style::kButtonLabel);
}

// A level's shield with its number; the levels after the first start greyed
// and locked until the stored progress opens them.
Json levelButton(int level) {
  const int column = (level - 1) % kColumns, row = (level - 1) / kColumns;
  const float x =
      kPanelPad + kLevelSide / 2 + static_cast<float>(column) * (kLevelSide + kLevelGap);
  const float y = kPanelHeight - 76 - static_cast<float>(row) * kLevelRowStep;
  Json children =
      Json::array({text("Numero", std::to_string(level), 22,
                        rect(kLevelSide / 2, kLevelSide / 2 + 1, 48, 32), style::kButtonLabel)});
  if (level > 1) children.push_back(icon("Lock", "Lock", rect(54, 14, 34, 34), false));
  Json b = button("Level" + std::to_string(level), rect(x, y, kLevelSide, kLevelSide),
                  loaderCall("loadLevel" + std::to_string(level)), std::move(children), nullptr,
                  "LevelShield");
  if (level > 1) {
    b["components"]["Button"]["interactable"] = false;
    b["components"]["positionImage"] = {{"type", level}};
  }
  return b;
}

Json missionPanel() {
  Json children =
      Json::array({label("Titre", {"CAMPAIGN", "CAMPAGNE", "CAMPAÑA", "КАМПАНИЯ"}, 20,
                         rect(kPanelWidth / 2, kPanelHeight - 22, 300, 30), style::kCream)});
  for (int level = 1; level <= kLevels; ++level) children.push_back(levelButton(level));
  return panel("panelMission", true,
               anchored(0.5f, 0.5f, 0, -kPanelBelowMiddle, kPanelWidth, kPanelHeight),
               style::kPanel, std::move(children));
}

// Five stars in a row above the rating question.
Json stars() {
  Json row = Json::array();
  for (int i = 0; i < 5; ++i)
    row.push_back(icon("Star" + std::to_string(i + 1), "Star",
                       rect(36 + 52.0f * static_cast<float>(i), 26, 48, 48)));
  return group("Etoiles", true, rect(kPanelWidth / 2, 222, 280, 52), std::move(row));
}

// In the level panel's place: rating the game, or later.
Json ratingPanel() {
  return panel(
      "panelRate", false, anchored(0.5f, 0.5f, 0, -kPanelBelowMiddle, kPanelWidth, kPanelHeight),
      style::kPopup,
      Json::array(
          {stars(),
           label("Question",
                 {"DO YOU LIKE VASKOR?", "TU AIMES VASKOR ?", "¿TE GUSTA VASKOR?",
                  "ТЕБЕ НРАВИТСЯ VASKOR?"},
                 20, rect(kPanelWidth / 2, 150, kPanelWidth - 28, 30), style::kCream),
           label("Demande",
                 {"RATE IT IN THE STORE!", "DONNE-LUI UNE NOTE !", "¡CALIFÍCALO EN LA TIENDA!",
                  "ОЦЕНИ ИГРУ В МАГАЗИНЕ!"},
                 20, rect(kPanelWidth / 2, 118, kPanelWidth - 28, 30), style::kCream),
           button("BtnLater", rect(kPanelWidth / 2 - 96, 48, 168, 52), menuCall("BtnRate", 0),
                  Json::array({buttonLabel({"LATER", "PLUS TARD", "MÁS TARDE", "ПОЗЖЕ"})}),
                  style::kButton),
           button("BtnRateNow", rect(kPanelWidth / 2 + 96, 48, 168, 52), menuCall("BtnRate", 1),
                  Json::array({buttonLabel({"RATE", "NOTER", "CALIFICAR", "ОЦЕНИТЬ"})}),
                  style::kButton)}));
}

// The other game of the house, over the whole menu until closed.
Json promotionPanel() {
  // Wider and taller than the level panel, which it hides.
  const float w = kPanelWidth + 24, h = kPanelHeight + 20;
  return panel(
      "panelVaskor2", false, anchored(0.5f, 0.5f, 0, -kPanelBelowMiddle, w, h), style::kPopup,
      Json::array(
          {text("Titre", "VASKOR 2", 32, rect(w / 2, h - 70, 300, 44), style::kCream),
           label("Annonce",
                 {"A NEW ADVENTURE OF THE TRIBE!", "UNE NOUVELLE AVENTURE DE LA TRIBU !",
                  "¡UNA NUEVA AVENTURA DE LA TRIBU!", "НОВОЕ ПРИКЛЮЧЕНИЕ ПЛЕМЕНИ!"},
                 18, rect(w / 2, 166, w - 24, 28), style::kCream),
           label("Video", {"WATCH THE VIDEO", "REGARDE LA VIDÉO", "MIRA EL VÍDEO", "СМОТРИ ВИДЕО"},
                 18, rect(w / 2, 136, w - 24, 28), style::kCream),
           button("BtnClose", rect(w / 2 - 100, 64, 176, 52), menuCall("BtnVaskor2", 0),
                  Json::array({buttonLabel({"CLOSE", "FERMER", "CERRAR", "ЗАКРЫТЬ"})}),
                  style::kButton),
           button("BtnWatch", rect(w / 2 + 100, 64, 176, 52), menuCall("BtnVaskor2", 1),
                  Json::array({buttonLabel({"WATCH", "VOIR", "VER", "СМОТРЕТЬ"})}),
                  style::kButton)}));
}

// A square button of the bottom corners with its picture.
Json cornerButton(const std::string& name, float ax, float x, Json calls,
                  const std::string& picture) {
  return button(name, anchored(ax, 0, x, kEdge + kCorner / 2, kCorner, kCorner), std::move(calls),
                Json::array({icon("Icone", picture, rect(kCorner / 2, kCorner / 2, 48, 48))}),
                style::kButton);
}

// Invisible, in the top corners: the two together turn developer mode on.
Json debugButton(const std::string& name, float ax, const char* operation) {
  const float x = ax == 0 ? kCorner / 2 : -kCorner / 2;
  return button(name, anchored(ax, 1, x, -kCorner / 2, kCorner, kCorner), loaderCall(operation),
                Json::array(), style::kInvisible);
}

Json title() {
  Json shadow =
      text("TitreOmbre", "VASKOR", 46, anchored(0.5f, 1, 3, -35, 420, 56), style::kShadow);
  Json bright = text("Titre", "VASKOR", 46, anchored(0.5f, 1, 0, -32, 420, 56), style::kCream);
  return Json::array({std::move(shadow), std::move(bright)});
}

Json mainPanel(const std::string& version) {
  Json children = title();
  children.push_back(missionPanel());
  children.push_back(ratingPanel());
  // Bottom left: the game's social page, its video and a mail to the makers.
  const float step = kCorner + 6;
  children.push_back(
      cornerButton("BtnSocial", 0, kEdge + kCorner / 2, menuCall("ClickFacebook"), "Social"));
  children.push_back(
      cornerButton("BtnVideo", 0, kEdge + kCorner / 2 + step, menuCall("ClickYoutube"), "Video"));
  children.push_back(cornerButton("BtnContact", 0, kEdge + kCorner / 2 + 2 * step,
                                  menuCall("ClickContact"), "Mail"));
  // Bottom right, beside the settings button: the player's own village.
  const float villageWidth = 168;
  children.push_back(button(
      "BtnVillage",
      anchored(1, 0, -(kEdge + kCorner + 8 + villageWidth / 2), kEdge + kCorner / 2, villageWidth,
               kCorner),
      loaderCall("loadVillage"),
      Json::array({icon("Icone", "Village", rect(30, kCorner / 2, 48, 48)),
                   label("Label", {"VILLAGE", "VILLAGE", "ALDEA", "ДЕРЕВНЯ"}, 18,
                         rect(57 + (villageWidth - 60) / 2, kCorner / 2, villageWidth - 60, 40),
                         style::kButtonLabel)}),
      style::kButton));
  children.push_back(text("Version", version, 12, anchored(0, 1, 66, -12, 120, 18),
                          {0.98, 0.92, 0.78, 0.75}, "MiddleLeft"));
  children.push_back(debugButton("Debug1", 0, "clicDebug1"));
  children.push_back(debugButton("Debug2", 1, "clicDebug2"));
  return group("Menu", true, fill(), std::move(children));
}

}  // namespace

Json menuCanvas(const std::string& version) {
  Json children = Json::array();
  children.push_back(mainPanel(version));
  // Outside the main panel: it opens and closes the settings in turn.
  children.push_back(cornerButton("BtnSettings", 1, -(kEdge + kCorner / 2),
                                  menuCall("inverserSettings"), "Settings"));
  children.push_back(settingsPanel(kMenu));
  children.push_back(promotionPanel());
  // The loader shows it when a level is chosen; it covers everything.
  // Under the version, where no button is.
  children.push_back(frameRateMeter(anchored(0, 1, 86, -28, 160, 14)));
  children.push_back(loadingScreen(100, false));
  return {{"name", "Canvas"}, {"components", {{"Canvas", Json::object()}}}, {"children", children}};
}

Json menuManagers() {
  Json locks = Json::array();
  for (int level = 2; level <= kLevels; ++level)
    locks.push_back("/Canvas/Menu/panelMission/Level" + std::to_string(level) + "/Lock");
  Json menu = {{"Settings", "/Canvas/Settings"},
               {"Menu", "/Canvas/Menu"},
               {"version", "/Canvas/Menu/Version"},
               {"SoundON", kSoundOnPath},
               {"SoundOFF", kSoundOffPath},
               {"MusicON", kMusicOnPath},
               {"MusicOFF", kMusicOffPath},
               {"panelRate", "/Canvas/Menu/panelRate"},
               {"panelMission", "/Canvas/Menu/panelMission"},
               {"panelVaskor2", "/Canvas/panelVaskor2"},
               {"_audio", kMenu},
               {"btnLevelLock", std::move(locks)}};
  const Json click = {{"clip", style::kClickClip}};
  return Json::array(
      {{{"name", "InitMenu"}, {"components", {{"AudioSource", click}, {"InitMenu", menu}}}},
       {{"name", "Loading"},
        {"components",
         {{"AudioSource", click},
          {"Loading", {{"autoLoad", false}, {"loadingCanvas", "/Canvas/LoadCanvas"}}}}}}});
}

}  // namespace levelgen
