#pragma once
// The main menu: loads the stored data, sets the switches and the level locks
// from the stored progress, offers the rating and promotion panels, and opens
// the menu's links. The Back key (Escape) quits.
#include <cstdint>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"
#include "game/online/AdsManager.h"

namespace eng {
class Text;
}

class InitMenu : public eng::Behaviour {
 public:
  eng::Ref<eng::Object> Settings;           // the settings panel
  eng::Ref<eng::Object> Menu;               // the main menu panel
  eng::Ref<eng::Text> version;              // version label; its text becomes the stored version
  eng::Ref<eng::Object> SoundON, SoundOFF;  // faces of the sound switch
  eng::Ref<eng::Object> MusicON, MusicOFF;  // faces of the music switch
  eng::Ref<eng::Object> panelRate;          // rating panel
  eng::Ref<eng::Object> panelMission;       // level panel
  eng::Ref<eng::Object> panelVaskor2;       // promotion panel
  eng::Ref<eng::AudioSource> _audio;        // own audio source: the click
  std::vector<eng::Ref<eng::Object>> btnLevelLock;  // element k covers the button of level k + 2
  eng::Ref<AdsManager> ads;  // the advertising component, taken at start; empty without one

  void BtnRate(int value);
  void inverserSettings();
  void fermerSettings();
  void inverserSound();
  void inverserMusic();
  void BtnVaskor2(int open);
  void ClickFacebook();
  void ClickYoutube();
  void ClickContact();

  eng::Sequence playSoundThenQuitApp();
  eng::Sequence playSoundThenLoadFaceBook();
  eng::Sequence playSoundThenLoadYoutube();
  eng::Sequence playSoundThenLoadReview();
  eng::Sequence playSoundThenLoadContact();

  void onStart() override;
  void onUpdate() override;
};
