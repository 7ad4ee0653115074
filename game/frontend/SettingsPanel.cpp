/*
 * Each button handler follows one path: it changes a static value in PlayerOptions, saves it, for
 * some options puts it into effect, and calls refresh, which rewrites the labels from those
 * values. The panel keeps no copy of the options; it only remembers the langue its labels were
 * written in. onUpdate compares that with the match state's langue each frame and refreshes when
 * they differ.
 */
#include "game/frontend/SettingsPanel.h"

#include <algorithm>
#include <string>

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/match/MatchState.h"
#include "game/persistence/PlayerOptions.h"

namespace {

using Language = PlayerOptions::Language;

// The labels' words by langue: English, French, Russian, Spanish.
struct Words {
  const char* on;
  const char* off;
  const char* window;
  const char* fullScreen;
  const char* automatic;
};
constexpr Words kWords[] = {
    {"ON", "OFF", "WINDOW", "FULL SCREEN", "AUTO"},
    {"OUI", "NON", "FENÊTRE", "PLEIN ÉCRAN", "AUTO"},
    {"ВКЛ", "ВЫКЛ", "ОКНО", "ВЕСЬ ЭКРАН", "АВТО"},
    {"SÍ", "NO", "VENTANA", "PANTALLA COMPLETA", "AUTO"},
};

// A langue outside 1 to 3, negative ones included, reads row 0, so the index stays inside the
// table. A fifth row needs this range widened too.
const Words& wordsFor(int32_t langue) {
  return langue >= 1 && langue <= 3 ? kWords[langue] : kWords[0];
}

// Each language is named in itself, so a player who cannot read the current
// one still finds their own.
const char* languageName(Language language, const Words& words) {
  // Automatic has no name of its own, so it leaves the switch and takes its word from the current
  // language.
  switch (language) {
    case Language::English:
      return "ENGLISH";
    case Language::French:
      return "FRANÇAIS";
    case Language::Spanish:
      return "ESPAÑOL";
    case Language::Russian:
      return "РУССКИЙ";
    case Language::Automatic:
      break;
  }
  return words.automatic;
}

std::string percent(int32_t value) {
  return std::to_string(value) + "%";
}

// The next step down or up from any value, within [low, high]: a value off
// the steps goes to the nearest step that way.
int32_t stepDown(int32_t value, int32_t step, int32_t low) {
  // Taking 1 off first makes a value already on a step move: with a step of 10, 47 gives 46 / 10 *
  // 10 = 40, and 40 gives 39 / 10 * 10 = 30. At 0 the division of -1 truncates to 0.
  return std::max(low, (value - 1) / step * step);
}
int32_t stepUp(int32_t value, int32_t step, int32_t high) {
  // The integer division drops the remainder before one step is added: with a step of 10, 47 and
  // 40 both give 50. At 100 the sum is 110 and a high of 100 holds it there.
  return std::min(high, (value / step + 1) * step);
}

void setLabel(eng::Ref<eng::Text>& label, const std::string& text) {
  if (label) label->text = text;
}

}  // namespace

void SettingsPanel::effectsVolumeDown() {
  PlayerOptions::effectsVolume =
      stepDown(PlayerOptions::effectsVolume, PlayerOptions::kVolumeStep, 0);
  PlayerOptions::save();
  refresh();
}

void SettingsPanel::effectsVolumeUp() {
  PlayerOptions::effectsVolume =
      stepUp(PlayerOptions::effectsVolume, PlayerOptions::kVolumeStep, 100);
  PlayerOptions::save();
  refresh();
}

void SettingsPanel::musicVolumeDown() {
  PlayerOptions::musicVolume = stepDown(PlayerOptions::musicVolume, PlayerOptions::kVolumeStep, 0);
  PlayerOptions::save();
  refresh();
}

void SettingsPanel::musicVolumeUp() {
  PlayerOptions::musicVolume = stepUp(PlayerOptions::musicVolume, PlayerOptions::kVolumeStep, 100);
  PlayerOptions::save();
  refresh();
}

// The flag is flipped before requestFullScreen, which takes no argument and so is not told the new
// choice by the call.
void SettingsPanel::toggleFullScreen() {
  PlayerOptions::fullScreen = !PlayerOptions::fullScreen;
  PlayerOptions::save();
  PlayerOptions::requestFullScreen();
  refresh();
}

void SettingsPanel::interfaceScaleDown() {
  PlayerOptions::interfaceScale =
      stepDown(PlayerOptions::interfaceScale, PlayerOptions::kScaleStep, PlayerOptions::kMinScale);
  PlayerOptions::save();
  // Comes after the new scale is set, since apply() is not handed the value; the volume handlers
  // do not call it.
  PlayerOptions::apply();
  refresh();
}

void SettingsPanel::interfaceScaleUp() {
  PlayerOptions::interfaceScale =
      stepUp(PlayerOptions::interfaceScale, PlayerOptions::kScaleStep, PlayerOptions::kMaxScale);
  PlayerOptions::save();
  PlayerOptions::apply();
  refresh();
}

void SettingsPanel::toggleEdgeScroll() {
  // Starts from edgeScrolling(), which the label shows too, and not from the field itself, so the
  // press reverses what the player sees.
  PlayerOptions::edgeScroll = !PlayerOptions::edgeScrolling();
  PlayerOptions::loaded = true;  // the player's choice now decides
  PlayerOptions::save();
  refresh();
}

void SettingsPanel::toggleMinimap() {
  PlayerOptions::minimap = !PlayerOptions::minimap;
  PlayerOptions::save();
  refresh();
}

void SettingsPanel::nextLanguage() {
  // After Russian, numbered n, (n + 1) % (n + 1) gives 0 and the round starts again. A language
  // numbered after Russian would be left out unless this bound moves with it.
  const auto next = (static_cast<int32_t>(PlayerOptions::language) + 1) %
                    (static_cast<int32_t>(Language::Russian) + 1);
  PlayerOptions::language = static_cast<Language>(next);
  PlayerOptions::save();
  // The open screen changes at once.
  MatchState::langue = PlayerOptions::langue();
  refresh();
}

void SettingsPanel::refresh() {
  // Read once, so the words and shownLangue_ belong to the same langue.
  const int32_t langue = MatchState::langue;
  const Words& words = wordsFor(langue);
  setLabel(effectsVolumeText, percent(PlayerOptions::effectsVolume));
  setLabel(musicVolumeText, percent(PlayerOptions::musicVolume));
  setLabel(fullScreenText, PlayerOptions::fullScreen ? words.fullScreen : words.window);
  setLabel(interfaceScaleText, percent(PlayerOptions::interfaceScale));
  setLabel(edgeScrollText, PlayerOptions::edgeScrolling() ? words.on : words.off);
  setLabel(minimapText, PlayerOptions::minimap ? words.on : words.off);
  setLabel(languageText, languageName(PlayerOptions::language, words));
  // Without this, onUpdate would go on refreshing every frame after a change of language.
  shownLangue_ = langue;
}

void SettingsPanel::onStart() {
  // A scene opened without the game's start (a test, a tool) still shows the stored options.
  if (!PlayerOptions::loaded) PlayerOptions::load();
  refresh();
}

void SettingsPanel::onUpdate() {
  if (MatchState::langue != shownLangue_) refresh();
}

// refresh is not registered as an op; the handlers above call it themselves.
ENG_COMPONENT(SettingsPanel, order::Interface) {
  t.field("effectsVolumeText", &SettingsPanel::effectsVolumeText, "label of the effects volume");
  t.field("musicVolumeText", &SettingsPanel::musicVolumeText, "label of the music volume");
  t.field("fullScreenText", &SettingsPanel::fullScreenText, "label of the window choice");
  t.field("interfaceScaleText", &SettingsPanel::interfaceScaleText, "label of the interface size");
  t.field("edgeScrollText", &SettingsPanel::edgeScrollText, "label of edge scrolling");
  t.field("minimapText", &SettingsPanel::minimapText, "label of the minimap switch");
  t.field("languageText", &SettingsPanel::languageText, "label of the language");
  t.op("effectsVolumeDown", &SettingsPanel::effectsVolumeDown);
  t.op("effectsVolumeUp", &SettingsPanel::effectsVolumeUp);
  t.op("musicVolumeDown", &SettingsPanel::musicVolumeDown);
  t.op("musicVolumeUp", &SettingsPanel::musicVolumeUp);
  t.op("toggleFullScreen", &SettingsPanel::toggleFullScreen);
  t.op("interfaceScaleDown", &SettingsPanel::interfaceScaleDown);
  t.op("interfaceScaleUp", &SettingsPanel::interfaceScaleUp);
  t.op("toggleEdgeScroll", &SettingsPanel::toggleEdgeScroll);
  t.op("toggleMinimap", &SettingsPanel::toggleMinimap);
  t.op("nextLanguage", &SettingsPanel::nextLanguage);
}
