#include "game/audio/GestionMusique.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "game/ExecutionOrder.h"
#include "game/SoleInstance.h"
#include "game/persistence/PlayerOptions.h"
#include "game/persistence/StoredData.h"

namespace {

// Codes the player leaves behind once it has served a request.
constexpr int32_t kRemoved = -1;
constexpr int32_t kMenuTrackPlaying = 98;
constexpr int32_t kTrackPlaying = 99;

}  // namespace

ENG_COMPONENT(GestionMusique, order::Sound) {
  t.field("musique1", &GestionMusique::musique1, "track 1, the menu theme");
  t.field("musique2", &GestionMusique::musique2, "track 2, the match theme");
  t.field("musique3", &GestionMusique::musique3, "track 3");
  t.field("musique4", &GestionMusique::musique4, "track 4");
}

GestionMusique* GestionMusique::Instance() {
  return instance.get();
}

void GestionMusique::onCreate() {
  if (!becomeSoleInstance(instance, *this)) return;
  askMusique = 1;
  _audio = object().get<eng::AudioSource>();
  if (!_audio) eng::log("GestionMusique#no AudioSource on " + object().path() + ": no music");
}

void GestionMusique::onUpdate() {
  // A copy removed at its creation still sees this frame: it must not serve.
  if (destroyPending() || Instance() != this) return;
  // The switch silences whatever the player's volume.
  if (_audio)
    _audio->volume =
        StoredData::music != 0 ? static_cast<float>(PlayerOptions::musicVolume) / 100.0f : 0.0f;
  switch (askMusique) {
    case 0:
      world().destroy(object());
      askMusique = kRemoved;
      break;
    case 1:
      play(musique1);
      askMusique = kMenuTrackPlaying;
      break;
    case 2:
      play(musique2);
      askMusique = kTrackPlaying;
      break;
    case 3:
      play(musique3);
      askMusique = kTrackPlaying;
      break;
    case 4:
      play(musique4);
      askMusique = kTrackPlaying;
      break;
    default:
      break;
  }
}

// From the beginning, even when the same track is playing.
void GestionMusique::play(const eng::AudioClip& track) {
  if (!_audio) return;
  _audio->clip = track;
  _audio->play();
}
