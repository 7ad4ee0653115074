#pragma once
// The settings panel's controls beyond the two switches: effect and music
// volumes, full screen, interface scale, edge scrolling, the minimap and
// language. Each button changes one player option, stores it and refreshes
// the labels.
#include <cstdint>

#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"

namespace eng {
class Text;
}

class SettingsPanel : public eng::Behaviour {
 public:
  // Labels showing the current values (set in the scene; any may be empty).
  eng::Ref<eng::Text> effectsVolumeText, musicVolumeText, fullScreenText, interfaceScaleText,
      edgeScrollText, minimapText, languageText;

  void effectsVolumeDown();
  void effectsVolumeUp();
  void musicVolumeDown();
  void musicVolumeUp();
  void toggleFullScreen();
  void interfaceScaleDown();
  void interfaceScaleUp();
  void toggleEdgeScroll();
  void toggleMinimap();
  void nextLanguage();

  // Writes the current values into the labels.
  void refresh();

  void onStart() override;
  // Follows a language change made elsewhere while the panel is open.
  void onUpdate() override;

 private:
  int32_t shownLangue_ = -1;  // the langue the labels were written in; -1 none yet
};
