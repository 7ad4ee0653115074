#include "game/frontend/SettingsPanel.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

void SettingsPanel::effectsVolumeDown() {}
void SettingsPanel::effectsVolumeUp() {}
void SettingsPanel::musicVolumeDown() {}
void SettingsPanel::musicVolumeUp() {}
void SettingsPanel::toggleFullScreen() {}
void SettingsPanel::interfaceScaleDown() {}
void SettingsPanel::interfaceScaleUp() {}
void SettingsPanel::toggleEdgeScroll() {}
void SettingsPanel::nextLanguage() {}
void SettingsPanel::refresh() {}
void SettingsPanel::onStart() {}

ENG_COMPONENT(SettingsPanel, order::Interface) {
  t.field("effectsVolumeText", &SettingsPanel::effectsVolumeText, "label of the effects volume");
  t.field("musicVolumeText", &SettingsPanel::musicVolumeText, "label of the music volume");
  t.field("fullScreenText", &SettingsPanel::fullScreenText, "label of the window choice");
  t.field("interfaceScaleText", &SettingsPanel::interfaceScaleText, "label of the interface size");
  t.field("edgeScrollText", &SettingsPanel::edgeScrollText, "label of edge scrolling");
  t.field("languageText", &SettingsPanel::languageText, "label of the language");
  t.op("effectsVolumeDown", &SettingsPanel::effectsVolumeDown);
  t.op("effectsVolumeUp", &SettingsPanel::effectsVolumeUp);
  t.op("musicVolumeDown", &SettingsPanel::musicVolumeDown);
  t.op("musicVolumeUp", &SettingsPanel::musicVolumeUp);
  t.op("toggleFullScreen", &SettingsPanel::toggleFullScreen);
  t.op("interfaceScaleDown", &SettingsPanel::interfaceScaleDown);
  t.op("interfaceScaleUp", &SettingsPanel::interfaceScaleUp);
  t.op("toggleEdgeScroll", &SettingsPanel::toggleEdgeScroll);
  t.op("nextLanguage", &SettingsPanel::nextLanguage);
}
