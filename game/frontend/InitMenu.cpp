/*
 * Runs the main menu: it sets up the panels from the stored progress at start, then answers the
 * buttons and the Back key. The button methods swap panels or flip a stored switch, and those that
 * leave the game start a routine that waits before it opens a link or quits. Links come from the
 * settings and pass through openLink, which copes with an empty one. The click sound comes from
 * _audio, which may be missing, so each use tests it.
 */
#include "game/frontend/InitMenu.h"

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/TypeRegistry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/KeyCode.h"
#include "engine/platform/Device.h"
#include "engine/platform/Settings.h"
#include "engine/ui/Text.h"
#include "engine/web/UrlEscape.h"
#include "game/ExecutionOrder.h"
#include "game/audio/GestionMusique.h"
#include "game/match/GestionJeu.h"
#include "game/persistence/StoredData.h"

namespace {

constexpr float kQuitDelay = 0.5f;          // seconds between the Back key and the quit
constexpr float kAdsAfterSeconds = 180.0f;  // match time between two interstitials
constexpr int32_t kAdsAfterTutorial = 10;   // no interstitial before the tutorial's end
constexpr int32_t kMenuTrack = 1;
constexpr const char* kPromotionStart = "t=48";  // the promotion video opens 48 s in
constexpr const char* kMailBody = "Email from game ";

// These are names of settings, not links; the values are read when they are needed.
constexpr const char* kSocialLink = "links.social";
constexpr const char* kVideoLink = "links.video";
constexpr const char* kReviewLink = "links.review";
constexpr const char* kStoreLink = "links.store";
constexpr const char* kContactMail = "links.contactMail";
constexpr const char* kMailSubject = "links.mailSubject";
constexpr const char* kPromotionLink = "links.promotionVideo";

// A reference that is empty or whose object is gone is passed over, so a panel left unset in the
// scene does no harm here.
void show(const eng::Ref<eng::Object>& ref, bool visible) {
  if (eng::Object* o = ref.get()) o->setActive(visible);
}

bool shown(const eng::Ref<eng::Object>& ref) {
  const eng::Object* o = ref.get();
  return o && o->activeSelf();
}

// Opens a link; an empty one is only logged (by its setting's name, never its value).
void openLink(const std::string& url, std::string_view setting) {
  if (url.empty()) {
    eng::log("InitMenu: no link in the setting " + std::string(setting));
    return;
  }
  eng::Device::openURL(url);
}

void openSetting(std::string_view setting) {
  openLink(eng::Settings::text(setting), setting);
}

}  // namespace

// Puts the level panel back in place of the rating panel that onStart may have shown. A value of 0
// only closes it; any other value goes on to the review page.
void InitMenu::BtnRate(int value) {
  show(panelRate, false);
  show(panelMission, true);
  if (value != 0) playSoundThenLoadReview();
}

void InitMenu::inverserSettings() {
  if (shown(Settings)) {
    show(Menu, true);
    show(Settings, false);
  } else {
    show(Menu, false);
    show(Settings, true);
  }
  if (StoredData::sound == 1 && _audio) _audio->play();
}

void InitMenu::fermerSettings() {
  show(Settings, false);
  show(Menu, true);
}

// Exactly 1 counts as on and any other value as off, the same test onStart uses to choose the
// visible face.
void InitMenu::inverserSound() {
  if (StoredData::sound == 1) {
    StoredData::sound = 0;
    show(SoundON, false);
    show(SoundOFF, true);
  } else {
    StoredData::sound = 1;
    show(SoundOFF, false);
    show(SoundON, true);
  }
  if (_audio) _audio->play();  // the click of the switch itself, also when turning sound off
  StoredData::Save();
}

void InitMenu::inverserMusic() {
  if (StoredData::music == 1) {
    StoredData::music = 0;
    show(MusicON, false);
    show(MusicOFF, true);
  } else {
    StoredData::music = 1;
    show(MusicOFF, false);
    show(MusicON, true);
  }
  if (StoredData::sound == 1 && _audio) _audio->play();
  StoredData::Save();
}

void InitMenu::BtnVaskor2(int open) {
  if (open != 0) {
    std::string url = eng::Settings::text(kPromotionLink);
    // The start time joins an existing query with '&' and otherwise opens one with '?': "page?v=a"
    // becomes "page?v=a&t=48". An empty link is left empty, so that openLink logs it instead of
    // opening a bare "?t=48".
    if (!url.empty())
      url.append(1, url.find('?') == std::string::npos ? '?' : '&').append(kPromotionStart);
    openLink(url, kPromotionLink);
  }
  show(panelVaskor2, false);
}

void InitMenu::ClickFacebook() {
  playSoundThenLoadFaceBook();
}

void InitMenu::ClickYoutube() {
  playSoundThenLoadYoutube();
}

void InitMenu::ClickContact() {
  playSoundThenLoadContact();
}

eng::Sequence InitMenu::playSoundThenQuitApp() {
  eng::log("playSoundThenQuitApp");
  co_await eng::wait_real(kQuitDelay);
  eng::log("Quit");
  eng::Device::quit();
}

// Each link routine lets the click be heard before the browser takes over.
eng::Sequence InitMenu::playSoundThenLoadFaceBook() {
  // With the sound off or no audio source there is nothing to wait for, and the link opens at
  // once.
  if (StoredData::sound == 1 && _audio) {
    _audio->play();
    co_await eng::wait_real(_audio->clip.length());
  }
  openSetting(kSocialLink);
}

eng::Sequence InitMenu::playSoundThenLoadYoutube() {
  if (StoredData::sound == 1 && _audio) {
    _audio->play();
    co_await eng::wait_real(_audio->clip.length());
  }
  openSetting(kVideoLink);
}

eng::Sequence InitMenu::playSoundThenLoadReview() {
  if (StoredData::sound == 1 && _audio) {
    _audio->play();
    co_await eng::wait_real(_audio->clip.length());
  }
  if (eng::Device::platform() != "Android") co_return;  // the store page is Android's
  // The review link is preferred and the store link is the fallback; when both are empty, the log
  // names the store setting.
  if (eng::Settings::text(kReviewLink).empty())
    openSetting(kStoreLink);
  else
    openSetting(kReviewLink);
}

eng::Sequence InitMenu::playSoundThenLoadContact() {
  if (StoredData::sound == 1 && _audio) {
    _audio->play();
    co_await eng::wait_real(_audio->clip.length());
  }
  eng::log("playSoundThenLoadContact");
  const std::string address = eng::Settings::text(kContactMail);
  if (address.empty()) {
    // The empty link makes openLink log the setting's name. Without this branch the text below
    // would never be empty, and a mail with no recipient would be opened.
    openLink({}, kContactMail);
    co_return;
  }
  const std::string body = kMailBody + eng::Device::languageName();
  // Subject and body are escaped because a space or an '&' in them would break up the mailto
  // query.
  openLink("mailto:" + address +
               "?subject=" + eng::percentEscape(eng::Settings::text(kMailSubject)) +
               "&body=" + eng::percentEscape(body),
           kContactMail);
}

void InitMenu::onStart() {
  // Comes first, since the choices below all read StoredData.
  StoredData::Init();
  ads = AdsManager::instance;
  if (ads) ads->ShowBanner(1);
  // Both limits must be exceeded: tutorial 11 or more, and over 180 s played. The time is reset
  // even when there is no ads manager.
  if (StoredData::tutorial > kAdsAfterTutorial && StoredData::timePlayedAds > kAdsAfterSeconds) {
    StoredData::timePlayedAds = 0;
    if (ads) ads->ShowVideo();
  } else if (StoredData::maxLevel > 2 && random().range_inclusive(0, 9) < 3) {
    show(panelVaskor2, true);
    StoredData::kickstarter = 1;
  }
  show(Menu, true);
  show(Settings, false);
  // Falls back to this object's own source only when the scene assigned none.
  if (!_audio) _audio = object().get<eng::AudioSource>();
  GestionMusique::askMusique = kMenuTrack;
  GestionJeu::width = eng::Device::screenWidth();
  GestionJeu::height = eng::Device::screenHeight();
  if (eng::Text* label = version.get()) StoredData::version = label->text;

  show(SoundON, StoredData::sound == 1);
  show(SoundOFF, StoredData::sound != 1);
  show(MusicON, StoredData::music == 1);
  show(MusicOFF, StoredData::music != 1);

  // Only moves review from 0 to 1, so any other stored value survives later visits to the menu.
  if (StoredData::maxLevel >= 4 && StoredData::review == 0) StoredData::review = 1;

  // Element k is shown when maxLevel is below k + 2: at maxLevel 3, elements 0 and 1 are left
  // alone and element 2, for level 4, is shown. Locks are never hidden here, so those of open
  // levels keep the state the scene gave them.
  for (size_t k = 0; k < btnLevelLock.size(); ++k)
    if (StoredData::maxLevel < static_cast<int32_t>(k) + 2) show(btnLevelLock[k], true);

  show(panelRate, false);
  // Only at exactly 3 does the rating panel replace the level panel, until BtnRate swaps them
  // back. The promotion panel can be open at the same time, as its test also passes at 3.
  if (StoredData::maxLevel == 3) {
    show(panelRate, true);
    show(panelMission, false);
  }
}

void InitMenu::onUpdate() {
  // The quit is delayed by kQuitDelay inside the routine, so the menu keeps updating until then.
  if (eng::Input::getKeyDown(eng::KeyCode::Escape)) playSoundThenQuitApp();
}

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
