#pragma once
// Moves the player between scenes by a level code: 0 the main menu, 1 to 15
// the campaign levels, 100 the own village, 101 an enemy village. With
// autoLoad set it is the game's first scene and goes straight to its level.
#include <cstdint>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Handle.h"
#include "engine/core/Object.h"
#include "engine/core/Sequence.h"

class Loading : public eng::Behaviour {
 public:
  static inline int32_t niveau = 0;  // code of the scene to load next

  bool autoLoad = false;  // load the scene of niveau as soon as this starts (set in the scene)
  bool debug1 = false;    // the first hidden debug button was pressed
  bool debug2 = false;    // the second one was pressed
  eng::Ref<eng::Object> loadingCanvas;  // the loading screen, or none (set in the scene)
  eng::Ref<eng::AudioSource> _audio;    // own audio source: the click

  // The scene of a level code ("Niveau7" for 7); empty for a code outside the table.
  static std::string sceneOf(int32_t code);

  void loadLevel1();
  void loadLevel2();
  void loadLevel3();
  void loadLevel4();
  void loadLevel5();
  void loadLevel6();
  void loadLevel7();
  void loadLevel8();
  void loadLevel9();
  void loadLevel10();
  void loadLevel11();
  void loadLevel12();
  void loadLevel13();
  void loadLevel14();
  void loadLevel15();
  void loadLevel(int32_t level);  // what loadLevel1 .. loadLevel15 do
  void loadMenu();
  void loadVillage();
  void clicDebug1();
  void clicDebug2();
  eng::Sequence playSoundThenLoad();

  void onStart() override;
};
