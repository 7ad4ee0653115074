#include "game/layout/positionText.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/vec2.hpp>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ExecutionOrder.h"
#include "game/audio/SoundManager.h"
#include "game/layout/Language.h"
#include "game/match/MatchState.h"

namespace {

constexpr const char* kCyrillicFont = "Fonts/Cirilico";
constexpr const char* kLatinFont = "Fonts/ObelixProB-cyr";
constexpr float kSlideStart =
    500;  // the slide starts this far right of its target, reference units
constexpr float kSlideSpeed = 300;      // reference units a second
constexpr int32_t kScoreStep = 100;     // the shown score climbs this much a frame
constexpr int32_t kTicksPerSecond = 5;  // the training tick runs at every 0.2-second step

// The fixed texts of the loading and settings screens, by Language.
struct FixedText {
  int32_t type;
  const char* texts[4];  // English, French, Russian, Spanish
};
constexpr FixedText kFixedTexts[] = {
    {100, {"LOADING..", "CHARGEMENT..", "ZAGRUZKA..", "CARGANDO.."}},
    {101, {"SETTINGS", "OPTIONS", "OPTSII", "OPCIONES"}},
    {102, {"LOADING...", "CHARGEMENT...", "ZAGRUZKA...", "CARGANDO..."}},
};

const char* fixedText(int32_t type, int32_t langue) {
  for (const FixedText& f : kFixedTexts)
    if (f.type == type) return f.texts[static_cast<int>(languageOf(langue))];
  return nullptr;
}

// Types 10 to 18 and 20 to 28 by unit kind: the kind's queued count and its
// full training time in 0.2-second ticks, shown as the seconds they take.
struct UnitKind {
  const int32_t* queued;
  int32_t fullTicks;
};
const UnitKind kKinds[] = {
    {&MatchState::nbPeon, 15}, {&MatchState::nbWarrior, 30}, {&MatchState::nbArcher, 30},
    {&MatchState::nbBrut, 45}, {&MatchState::nbGort, 60},    {&MatchState::nbTank, 125},
    {&MatchState::nbSpy, 30},  {&MatchState::nbMage, 120},   {&MatchState::nbKaz, 120},
};

std::string trainingTime(int32_t kind) {
  const UnitKind& k = kKinds[kind];
  const auto& queue = MatchState::listEntraintement;
  if (*k.queued > 0 && !queue.empty() && queue.front().typePerso == kind)
    return std::to_string(positionText::secondsLeft(queue.front().tempsEntraintement)) + " sec";
  return std::to_string(positionText::secondsLeft(k.fullTicks)) + "s";
}

std::string ratio(int32_t a, int32_t b) {
  return std::to_string(a) + "/" + std::to_string(b);
}

// A tally that climbs by one a frame toward its target.
int32_t climb(int32_t shown, int32_t target) {
  return shown < target ? shown + 1 : target;
}

}  // namespace

int32_t positionText::russianPixelSize(int32_t screenHeight, int32_t base) {
  return static_cast<int32_t>(static_cast<double>(screenHeight) / 480.0 * base * 2.0);
}

int32_t positionText::russianFontSize(int32_t screenHeight, int32_t base, float canvasScale) {
  if (screenHeight <= 0 || canvasScale <= 0) return std::max(base, 1);
  // The pixel rule makes the interface grow with the screen height, while our
  // canvas grows by its scale factor (the height ratio on landscape screens 5:3
  // or wider, less on narrower ones): first the rule's pixels are put on our
  // canvas. They are then halved: the rule doubled the size because its old
  // Cyrillic face was drawn small, and our Cyrillic face (DejaVu Sans) is as
  // large as the Latin one. Last, the canvas factor brings the pixels back to
  // reference units, which the canvas scales again when it draws. So a Russian
  // text ends up at its base size, as large as the other languages on any screen.
  const double heightRatio = static_cast<double>(screenHeight) / eng::Canvas::referenceHeight;
  const double onCanvas = russianPixelSize(screenHeight, base) * (canvasScale / heightRatio);
  const double latinPixels = onCanvas / 2.0;
  return std::max(1, static_cast<int32_t>(std::lround(latinPixels / canvasScale)));
}

int32_t positionText::secondsLeft(int32_t ticksLeft) {
  // The entry goes once its count drops below 0: one tick more than it shows.
  const int32_t ticks = std::max(ticksLeft, 0) + 1;
  return (ticks + kTicksPerSecond - 1) / kTicksPerSecond;
}

void positionText::onStart() {
  if (!instruction) instruction = object().get<eng::Text>();
  if (!tmpTransform) tmpTransform = object().get<eng::RectTransform>();
  value = 0;
  posXDefil = static_cast<float>(posX) + kSlideStart;
  if (eng::Text* t = instruction.get()) sceneFontSize_ = t->fontSize;
  applyLanguage();
  if (eng::Text* t = instruction.get()) {
    if (type == 1000) t->text = ratio(MatchState::nbHute, MatchState::nbHuteMaxi);
    if (type == 1002) t->text = ratio(MatchState::nbTower, MatchState::nbTowerMaxi);
  }
}

void positionText::applyLanguage() {
  shownLangue_ = MatchState::langue;
  eng::Text* t = instruction.get();
  if (!t) return;
  if (const char* text = fixedText(type, shownLangue_)) t->text = text;
  if (!changePolice) return;
  if (languageOf(shownLangue_) == Language::Russian) {
    t->font = kCyrillicFont;
    t->fontSize =
        russianFontSize(eng::screen().height, taillePolice, eng::Canvas::screenScaleFactor());
  } else {
    t->font = kLatinFont;
    t->fontSize = sceneFontSize_;
  }
}

void positionText::onUpdate() {
  // The settings panel may change the language while the scene runs.
  if (MatchState::langue != shownLangue_) applyLanguage();
  slide();
  showCounter();
}

void positionText::slide() {
  if (!bouger || posXDefil <= static_cast<float>(posX)) return;
  posXDefil -= kSlideSpeed * world().time().deltaTime();
  eng::RectTransform* rt = tmpTransform.get();
  if (!rt) return;
  const float w = static_cast<float>(eng::screen().width);
  const float h = static_cast<float>(eng::screen().height);
  rt->setScreenPosition(
      glm::vec2(scale * posXDefil * w / eng::Canvas::referenceWidth,
                scale * (h * static_cast<float>(posY)) / eng::Canvas::referenceHeight));
}

void positionText::write(int32_t shown, int32_t shown2, const std::string& text) {
  // Counters are rewritten only when their value changes, and once at the
  // first frame so that the scene's placeholder never stands for a 0.
  if (written_ && shown == value && shown2 == value2) return;
  written_ = true;
  value = shown;
  value2 = shown2;
  if (eng::Text* t = instruction.get()) t->text = text;
}

void positionText::showCounter() {
  using S = MatchState;
  auto number = [this](int32_t n) { write(n, 0, std::to_string(n)); };
  switch (type) {
    case 1:
      number(S::ressourceOR);
      return;
    case 2:
      number(S::ressourceBOIS);
      return;
    case 3:
      number(S::ressourcePIERRE);
      return;
    case 4:
      write(S::nbPersoEquipe1, S::nbPersoMaxi, ratio(S::nbPersoEquipe1, S::nbPersoMaxi));
      return;
    case 5: {
      int32_t shown = value;
      if (shown < S::score) {
        shown = std::min(shown + kScoreStep, S::score);
        SoundManager::playScore();
      } else {
        shown = S::score;  // a loss lowers the score: shown at once, without a tick
      }
      write(shown, 0, "score : " + std::to_string(shown));
      return;
    }
    case 6: {
      const int32_t n = climb(value, S::unitsKilled);
      write(n, 0, "ENEMIES KILLED : " + std::to_string(n));
      return;
    }
    case 7: {
      const int32_t n = climb(value, S::unitsLost);
      write(n, 0, "UNITS LOST : " + std::to_string(n));
      return;
    }
    case 1000:
      write(S::nbHute, value2, ratio(S::nbHute, S::nbHuteMaxi));
      return;
    case 1001:
      write(S::sawmill, 0, std::to_string(S::sawmill) + "/1");
      return;
    case 1002:
      write(S::nbTower, value2, ratio(S::nbTower, S::nbTowerMaxi));
      return;
    case 1003:
      write(S::forge, 0, std::to_string(S::forge) + "/1");
      return;
    case 1004:
      write(S::chaudron, 0, std::to_string(S::chaudron) + "/1");
      return;
    default:
      break;
  }
  if (type >= 10 && type <= 18) {
    number(*kKinds[type - 10].queued);
  } else if (type >= 20 && type <= 28) {
    if (eng::Text* t = instruction.get()) t->text = trainingTime(type - 20);
  }
}

ENG_COMPONENT(positionText, order::Interface) {
  t.field("posX", &positionText::posX, "target x on the 800 x 480 reference screen");
  t.field("posY", &positionText::posY, "target y on the reference screen");
  t.field("taillePolice", &positionText::taillePolice, "base font size, used for Russian");
  t.field("bouger", &positionText::bouger, "slide in from the right");
  t.field("changePolice", &positionText::changePolice, "choose the font for the language");
  t.field("scale", &positionText::scale, "factor applied to the slid position");
  t.field("type", &positionText::type, "what the element shows");
}
