/*
 * Lays out the settings popup as a tree of scene JSON. Small builders turn a row number into a
 * placed label or control, settingsPanel appends their results to one child array, and that array
 * moves into the hidden panel at the end. Clicks go two ways: the switches and the close button
 * call the menu object, the other controls call the SettingsPanel component on the popup itself.
 * That component is given its value texts by path, so the names passed to the builders and the
 * paths listed last have to agree.
 */
#include "SettingsCanvas.h"

#include "FrontEndStyle.h"
#include "Widgets.h"

namespace levelgen {
namespace {

using namespace ui;

// The panel, on the reference screen: centred a little above the middle, so
// that the settings button in the bottom right corner stays free beside it.
constexpr float kWidth = 640, kHeight = 340, kAbove = 24;
// Two columns of up to five rows; a row holds a label at the left and its control.
constexpr float kRowTop = 256, kRowStep = 56, kControlHeight = 48;
// Positions are centres, not left edges: the left label covers 20 to 170, and a 112 wide control
// at 250 covers 194 to 306, short of the right label's start at 330.
constexpr float kLeftLabel = 95, kLeftLabelWidth = 150, kLeftControl = 250;
constexpr float kRightLabel = 395, kRightLabelWidth = 130;
// Centres of a stepper's three parts: with widths 48, 52 and 48 they cover 466 to 514, 518 to 570
// and 574 to 622, leaving gaps of 4.
constexpr float kMinus = 490, kValue = 544, kPlus = 598;
constexpr int kLabelSize = 14;

// Holds only while the panel keeps the name "Settings" and is placed directly under "/Canvas".
const char* const kOwn = "/Canvas/Settings";

// Centre height of a row above the panel's bottom, row 0 on top: row 4 gives 256 - 224 = 32, so
// its 48 high control ends 8 above the edge. A row 5 would fall at -24, outside the panel.
float rowY(int row) {
  return kRowTop - kRowStep * static_cast<float>(row);
}

Json rowLabel(const std::string& name, const Words& words, float x, float width, int row) {
  return label(name, words, kLabelSize, rect(x, rowY(row), width, kControlHeight), style::kCream,
               "MiddleLeft");
}

Json own(const char* operation) {
  return Json::array({call(kOwn, "SettingsPanel", operation)});
}

// The place counts from the button's own corner, so half of each size centres the text: (56, 24)
// in a button 112 wide.
Json valueText(const std::string& name, float width) {
  return text(name, "-", 16, rect(width / 2, kControlHeight / 2, width, kControlHeight),
              style::kButtonLabel);
}

// A switch: its two faces lie on it, one of them hidden.
Json switchButton(const std::string& name, const std::string& menu, const char* operation,
                  const std::string& on, const std::string& off, int row) {
  const float w = 96;
  // Each face's name is also its picture's name, and the path constants in the header repeat both
  // names. The on face is stored visible, the off face inactive at the same spot.
  return button(name, rect(kLeftControl, rowY(row), w, kControlHeight),
                Json::array({call(menu, "InitMenu", operation)}),
                Json::array({icon(on, on, rect(w / 2, kControlHeight / 2, 44, 44)),
                             icon(off, off, rect(w / 2, kControlHeight / 2, 44, 44), false)}),
                style::kButton);
}

// A button that shows the option's current value.
Json valueButton(const std::string& name, const char* operation, const std::string& value, float x,
                 float width, int row) {
  return button(name, rect(x, rowY(row), width, kControlHeight), own(operation),
                Json::array({valueText(value, width)}), style::kButton);
}

// An option set in steps: minus, the value, plus.
void addStepper(Json& children, const std::string& name, const Words& words, const char* down,
                const char* up, int row) {
  children.push_back(rowLabel(name + "Label", words, kRightLabel, kRightLabelWidth, row));
  children.push_back(button(name + "Down", rect(kMinus, rowY(row), 48, kControlHeight), own(down),
                            Json::array({text("Label", "-", 26, fill(), style::kButtonLabel)}),
                            style::kButton));
  // The value lies on the panel itself, between the two buttons, so its path has no button part.
  children.push_back(
      text(name + "Value", "-", 16, rect(kValue, rowY(row), 52, kControlHeight), style::kCream));
  children.push_back(button(name + "Up", rect(kPlus, rowY(row), 48, kControlHeight), own(up),
                            Json::array({text("Label", "+", 26, fill(), style::kButtonLabel)}),
                            style::kButton));
}

}  // namespace

Json settingsPanel(const std::string& menu) {
  Json children = Json::array();
  // The title's texts in the four languages come with its type.
  constexpr int kTitleSize = 30;
  Json title =
      text("Titre", "SETTINGS", kTitleSize, rect(kWidth / 2, kHeight - 32, 360, 44), style::kCream);
  // Takes the place of the LocalizedText that label would add; the font size comes from the same
  // constant as the Text component's, so the two agree.
  title["components"]["positionText"] = {
      {"type", 101}, {"changePolice", true}, {"taillePolice", kTitleSize}};
  children.push_back(std::move(title));
  // Covers 280 to 332 in height, so its lower edge just meets the top of row 0 at 256 + 24 = 280.
  children.push_back(button("BtnFermer", rect(kWidth - 34, kHeight - 34, 52, 52),
                            Json::array({call(menu, "InitMenu", "fermerSettings")}),
                            Json::array({text("Label", "X", 24, fill(), style::kButtonLabel)}),
                            style::kButton));

  // Left column: the two switches, then the window, edge scrolling and the minimap.
  children.push_back(
      rowLabel("SoundLabel", {"SOUND", "SON", "SONIDO", "ЗВУК"}, kLeftLabel, kLeftLabelWidth, 0));
  children.push_back(switchButton("BtnSound", menu, "inverserSound", "SoundON", "SoundOFF", 0));
  children.push_back(rowLabel("MusicLabel", {"MUSIC", "MUSIQUE", "MÚSICA", "МУЗЫКА"}, kLeftLabel,
                              kLeftLabelWidth, 1));
  children.push_back(switchButton("BtnMusic", menu, "inverserMusic", "MusicON", "MusicOFF", 1));
  children.push_back(rowLabel("FullScreenLabel", {"DISPLAY", "AFFICHAGE", "PANTALLA", "ЭКРАН"},
                              kLeftLabel, kLeftLabelWidth, 2));
  children.push_back(
      valueButton("BtnFullScreen", "toggleFullScreen", "FullScreenValue", kLeftControl, 112, 2));
  children.push_back(rowLabel(
      "EdgeScrollLabel",
      {"EDGE SCROLLING", "DÉFILEMENT AU BORD", "DESPLAZAR POR EL BORDE", "ПРОКРУТКА У КРАЯ"},
      kLeftLabel, kLeftLabelWidth, 3));
  children.push_back(
      valueButton("BtnEdgeScroll", "toggleEdgeScroll", "EdgeScrollValue", kLeftControl, 112, 3));
  children.push_back(rowLabel("MinimapLabel", {"MINIMAP", "MINI-CARTE", "MINIMAPA", "МИНИКАРТА"},
                              kLeftLabel, kLeftLabelWidth, 4));
  children.push_back(
      valueButton("BtnMinimap", "toggleMinimap", "MinimapValue", kLeftControl, 112, 4));

  // Right column: the volumes and the interface size in steps, then the language.
  addStepper(children, "EffectsVolume",
             {"EFFECTS VOLUME", "VOLUME DES EFFETS", "VOLUMEN DE EFECTOS", "ГРОМКОСТЬ ЭФФЕКТОВ"},
             "effectsVolumeDown", "effectsVolumeUp", 0);
  addStepper(children, "MusicVolume",
             {"MUSIC VOLUME", "VOLUME DE LA MUSIQUE", "VOLUMEN DE MÚSICA", "ГРОМКОСТЬ МУЗЫКИ"},
             "musicVolumeDown", "musicVolumeUp", 1);
  addStepper(
      children, "InterfaceScale",
      {"INTERFACE SIZE", "TAILLE DE L'INTERFACE", "TAMAÑO DE LA INTERFAZ", "РАЗМЕР ИНТЕРФЕЙСА"},
      "interfaceScaleDown", "interfaceScaleUp", 2);
  children.push_back(rowLabel("LanguageLabel", {"LANGUAGE", "LANGUE", "IDIOMA", "ЯЗЫК"},
                              kRightLabel, kRightLabelWidth, 3));
  // Centred at (490 + 598) / 2 = 544 and 156 wide, it covers 466 to 622, the same span as a whole
  // stepper.
  children.push_back(
      valueButton("BtnLanguage", "nextLanguage", "LanguageValue", (kMinus + kPlus) / 2, 156, 3));

  Json panelObject = panel("Settings", false, anchored(0.5f, 0.5f, 0, kAbove, kWidth, kHeight),
                           style::kPopup, std::move(children));
  // Paths start at the panel: a stepper's value is a direct child, the others sit inside their
  // button. Renaming a control above means changing its path here too.
  panelObject["components"]["SettingsPanel"] = {{"effectsVolumeText", "EffectsVolumeValue"},
                                                {"musicVolumeText", "MusicVolumeValue"},
                                                {"fullScreenText", "BtnFullScreen/FullScreenValue"},
                                                {"interfaceScaleText", "InterfaceScaleValue"},
                                                {"edgeScrollText", "BtnEdgeScroll/EdgeScrollValue"},
                                                {"minimapText", "BtnMinimap/MinimapValue"},
                                                {"languageText", "BtnLanguage/LanguageValue"}};
  return panelObject;
}

}  // namespace levelgen
