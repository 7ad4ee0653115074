// The tutorial of level 1: its instructions and the display of its steps.
#include <array>
#include <string>

#include "engine/ui/Text.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr int32_t kTutorialLevel = 1;
constexpr int32_t kFrench = 1;
constexpr int32_t kSpanish = 3;
constexpr int32_t kSavedStep = 13;  // the step that saves, then ends the tutorial
constexpr int32_t kFinished = 21;

// The instructions of steps 0 to 12, one column a language; step 13 has none.
struct Instruction {
  const char* english;
  const char* french;
  const char* spanish;
};

constexpr std::array<Instruction, 13> kInstructions{{
    {"Create a Peon", "Creer un Peon", "Crear Peon"},
    {"Tap on the Peon to select it", "Toucher le Peon avec votre doigts pour le selectionner",
     "Toque el Peon con los dedos para seleccionar el"},
    {"Double clic on the screen to set the destination",
     "Double cliquer sur l'ecran pour y envoyer votre Peon",
     "Haga doble clic en la pantalla para enviar su Peon"},
    {"Find a gold mine with your Peon", "Trouver une mine avec votre Peon",
     "Encuentra una mina con su Peon"},
    {"Create a new Peon", "Creer un nouveau Peon", "Crear un nuevo Peon"},
    {"Select your new Peon and double clic on a Tree",
     "Selectionner votre nouveau Peon et double cliquer sur un arbre",
     "Seleccione su Peon y haga doble clic en un árbol"},
    {"To select multiple units, touch the screen 0.5s",
     "Pour selectionner plusieurs unites, toucher l'ecran avec un doigt 0.5s puis déplacez votre "
     "doigts",
     "Para seleccionar varias unidades, toque la pantalla con un dedo 0.5s luego mover los dedos"},
    {"Move your finger to enlarge the selection",
     "Deplacer maintenant votre doigts pour agrandir la selection",
     "Ahora mover los dedos para ampliar la selección"},
    {"Double clic on the screen to sel the destination",
     "Double cliquer sur l'ecran pour envoyer vos unites",
     "Haga doble clic en la pantalla para enviar sus unidades"},
    {"Build a new Hute", "Fabriquez une Hute", "Haciendo una Hutte"},
    {"Confirm to place your Hute", "Confirm pour valider", "Confirmar para validar"},
    {"Build a Sawmill to unlock Archer", "Construisez la Sawmill pour debloquer l Archer",
     "Construir Sawmill para desbloquear el Archer"},
    {"Build a Forge to unlock Brut and Gort", "Construisez la Forge pour débloquer Gort et Brut",
     "Construir Forge para desbloquear el Gort and Brut"},
}};

const char* inLanguage(const Instruction& text, int32_t langue) {
  if (langue == kFrench) return text.french;
  if (langue == kSpanish) return text.spanish;
  return text.english;  // every other language reads English
}

bool shown(const eng::Ref<eng::Object>& ref) {
  const eng::Object* o = ref.get();
  return o && o->activeSelf();
}

void flip(const eng::Ref<eng::Object>& ref) {
  if (eng::Object* o = ref.get()) o->setActive(!o->activeSelf());
}

}  // namespace

void GestionJeu::InitTutorial() {
  if (niveau != kTutorialLevel) return;
  std::string* texts[] = {&tuto0, &tuto1, &tuto2, &tuto3,  &tuto4,  &tuto5,  &tuto6,
                          &tuto7, &tuto8, &tuto9, &tuto10, &tuto11, &tuto12, &tuto13};
  for (size_t i = 0; i < kInstructions.size(); ++i)
    *texts[i] = inLanguage(kInstructions[i], langue);
  tuto13.clear();
}

void GestionJeu::showTutorialStep() {
  // The button to press blinks: the menu's button while the menu is closed, then
  // the unit's or building's button inside it.
  const auto blink = [](const eng::Ref<eng::Object>& menu, const eng::Ref<eng::Object>& menuHint,
                        const eng::Ref<eng::Object>& buttonHint) {
    if (shown(menu)) {
      show(menuHint, false);
      flip(buttonHint);
    } else {
      flip(menuHint);
      show(buttonHint, false);
    }
  };
  const auto write = [this](const std::string& text) {
    if (eng::Text* t = instruction.get()) t->text = text;
  };

  // Once the end menu shows, the hints would blink over it; only the last
  // step's save still has to happen.
  if (fin != 0 && StoredData::tutorial != kSavedStep) return;

  switch (StoredData::tutorial) {
    case 0:
      write(tuto0);
      blink(menuOrc, doigtMenuOrc, doigtPeon);
      break;
    case 1:
      write(tuto1);
      show(doigtMenuOrc, false);
      show(doigtPeon, false);
      break;
    case 2:
      write(tuto2);
      break;
    case 3:
      write(tuto3);
      break;
    case 4:
      write(tuto4);
      blink(menuOrc, doigtMenuOrc, doigtPeon);
      break;
    case 5:
      write(tuto5);
      show(doigtMenuOrc, false);
      show(doigtPeon, false);
      break;
    case 6:
      write(tuto6);
      show(equipe1Tutorial, true);
      break;
    case 7:
      write(tuto7);
      break;
    case 8:
      write(tuto8);
      break;
    case 9:
      write(tuto9);
      show(BoutonConstructionTutorial, true);
      blink(menuConstruction, doigtMenuBatiment, doigtHute);
      break;
    case 10:
      write(tuto10);
      show(doigtMenuBatiment, false);
      show(doigtHute, false);
      break;
    case 11:
      write(tuto11);
      break;
    case 12:
      write(tuto12);
      break;
    case kSavedStep:
      write(tuto13);
      show(textCanvas, false);  // no plate without a text
      // Saved at 13: the next visit of level 1 finishes it at its first step.
      StoredData::Save();
      StoredData::tutorial = kFinished;
      break;
    default:
      break;  // finished (21), skipped (100): nothing to show
  }
}
