#include "game/frontend/InitMenu.h"

#include "engine/core/TypeRegistry.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"

void InitMenu::BtnRate(int) {}
void InitMenu::inverserSettings() {}
void InitMenu::fermerSettings() {}
void InitMenu::inverserSound() {}
void InitMenu::inverserMusic() {}
void InitMenu::BtnVaskor2(int) {}
void InitMenu::ClickFacebook() {}
void InitMenu::ClickYoutube() {}
void InitMenu::ClickContact() {}
eng::Sequence InitMenu::playSoundThenQuitApp() {
  co_return;
}
eng::Sequence InitMenu::playSoundThenLoadFaceBook() {
  co_return;
}
eng::Sequence InitMenu::playSoundThenLoadYoutube() {
  co_return;
}
eng::Sequence InitMenu::playSoundThenLoadReview() {
  co_return;
}
eng::Sequence InitMenu::playSoundThenLoadContact() {
  co_return;
}
void InitMenu::onStart() {}
void InitMenu::onUpdate() {}

ENG_COMPONENT(InitMenu, order::Interface) {
  t.field("Settings", &InitMenu::Settings, "the settings panel");
  t.field("Menu", &InitMenu::Menu, "the main menu panel");
  t.field("version", &InitMenu::version, "the version label");
  t.field("SoundON", &InitMenu::SoundON, "sound switch, on face");
  t.field("SoundOFF", &InitMenu::SoundOFF, "sound switch, off face");
  t.field("MusicON", &InitMenu::MusicON, "music switch, on face");
  t.field("MusicOFF", &InitMenu::MusicOFF, "music switch, off face");
  t.field("panelRate", &InitMenu::panelRate, "the rating panel");
  t.field("panelMission", &InitMenu::panelMission, "the level panel");
  t.field("panelVaskor2", &InitMenu::panelVaskor2, "the promotion panel");
  t.field("_audio", &InitMenu::_audio, "own audio source (the click); this object's when empty");
  t.field("btnLevelLock", &InitMenu::btnLevelLock, "lock overlays: element k covers level k + 2");
  t.op("BtnRate", &InitMenu::BtnRate);
  t.op("inverserSettings", &InitMenu::inverserSettings);
  t.op("fermerSettings", &InitMenu::fermerSettings);
  t.op("inverserSound", &InitMenu::inverserSound);
  t.op("inverserMusic", &InitMenu::inverserMusic);
  t.op("BtnVaskor2", &InitMenu::BtnVaskor2);
  t.op("ClickFacebook", &InitMenu::ClickFacebook);
  t.op("ClickYoutube", &InitMenu::ClickYoutube);
  t.op("ClickContact", &InitMenu::ClickContact);
}
