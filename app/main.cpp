// The game's entry point: parses the command line and runs a scene in a
// window, or headless on a simulated clock.
#include <CLI/CLI.hpp>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Assets.h"
#include "engine/core/ExitHooks.h"
#include "engine/core/Graphics.h"
#include "engine/core/Random.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/input/InputRecorder.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "engine/notify/Notifications.h"
#include "engine/platform/Device.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Settings.h"
#include "engine/platform/UserDataDir.h"
#include "engine/sdl/Renderer.h"
#include "engine/sdl/Window.h"
#include "game/bot/Bot.h"
#include "game/match/MatchReport.h"
#include "game/match/MatchState.h"
#include "game/persistence/PlayerOptions.h"

namespace fs = std::filesystem;

namespace {

struct Options {
  bool headless = false;
  std::string scene;
  double seconds = 0.0;
  int fps = 60;
  std::optional<uint64_t> seed;
  std::optional<fs::path> dataDir;
  std::optional<fs::path> assets;
  std::vector<fs::path> sceneDirs;
  std::string size = "800x480";
  float density = 160.0f;
  bool onScreenKeyboard = false;
  bool windowed = false;
  std::string screenshot;
  int atFrame = 1;
  bool digest = false;
  std::string report;       // "" none, "-" standard output, else a file
  std::string input;        // an input script to play, or ""
  std::string recordInput;  // where to write the input that reached the game, or ""
  bool secondsGiven = false;
  bool bot = false;       // the bot plays the match through the player's controls
  bool untilEnd = false;  // headless: stop in the frame the match's end menu shows
};

// The files a run writes, opened before it starts so that a bad path is told
// at once, and the input script it plays.
struct RunFiles {
  std::ofstream reportFile;
  std::ostream* report = nullptr;
  // Keeps its file up to date as input arrives, so a run that crashes still leaves it.
  std::optional<eng::InputRecorder> recorder;
  std::optional<eng::InputScript> script;
};

// Exit status 2 with a message when a file cannot be opened or the script is bad.
int openRunFiles(const Options& o, RunFiles& f) {
  // The script is read first: a recording may be written over the file it came from.
  if (!o.input.empty()) {
    try {
      f.script = eng::InputScript::load(o.input);
    } catch (const eng::InputScriptError& e) {
      std::fprintf(stderr, "vaskor: input script \"%s\": %s\n", o.input.c_str(), e.what());
      return 2;
    }
  }
  if (o.report == "-") {
    f.report = &std::cout;
  } else if (!o.report.empty()) {
    f.reportFile.open(o.report, std::ios::out | std::ios::trunc);
    if (!f.reportFile) {
      std::fprintf(stderr, "vaskor: cannot write the report to \"%s\"\n", o.report.c_str());
      return 2;
    }
    f.report = &f.reportFile;
  }
  if (!o.recordInput.empty()) {
    try {
      f.recorder.emplace(o.recordInput);
    } catch (const std::exception&) {
      std::fprintf(stderr, "vaskor: cannot write the input to \"%s\"\n", o.recordInput.c_str());
      return 2;
    }
  }
  return 0;
}

// Writes the report at the end of a run; 1 when it or the recorded input failed.
int finishRun(const Options& o, RunFiles& f, const eng::World& world) {
  int status = 0;
  if (f.recorder && !f.recorder->fileGood()) {
    std::fprintf(stderr, "vaskor: cannot write the input to \"%s\"\n", o.recordInput.c_str());
    status = 1;
  }
  if (f.report) {
    std::fflush(stdout);  // the report comes after the run's own lines
    *f.report << matchReport(world) << '\n';
    f.report->flush();
    if (!*f.report) {
      std::fprintf(stderr, "vaskor: cannot write the report to \"%s\"\n", o.report.c_str());
      status = 1;
    }
  }
  return status;
}

// The first scene a player sees: the level loader, as in the installed game.
constexpr const char* kFirstScene = "Boot";
// The windowed game's fastest pace, frames per second.
constexpr int kMaxFrameRate = 60;

// assets/ beside an installed binary, or the source tree's when run from a build.
std::optional<fs::path> findAssets(const std::optional<fs::path>& given, const char* argv0) {
  if (given) return fs::is_directory(*given) ? given : std::nullopt;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  if (ec) exe = fs::absolute(argv0);
  for (const fs::path& candidate :
       {exe.parent_path() / "assets", exe.parent_path().parent_path() / "share/vaskor/assets",
        fs::path(VASKOR_SOURCE_ASSETS)})
    if (fs::is_directory(candidate / "scenes")) return candidate;
  return std::nullopt;
}

bool parseSize(const std::string& text, int& w, int& h) {
  return std::sscanf(text.c_str(), "%dx%d", &w, &h) == 2 && w > 0 && h > 0;
}

// A short fingerprint of where every object is: two runs with the same seed
// and input must print the same one.
uint64_t digestOf(const eng::World& world) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t n) {
    for (size_t i = 0; i < n; ++i)
      h = (h ^ static_cast<const unsigned char*>(data)[i]) * 1099511628211ull;
  };
  std::vector<const eng::Object*> stack(world.roots().rbegin(), world.roots().rend());
  while (!stack.empty()) {
    const eng::Object* o = stack.back();
    stack.pop_back();
    mix(o->name().data(), o->name().size());
    const glm::vec3 p = o->transform().position();
    for (int i = 0; i < 3; ++i) {
      const auto millimetres = static_cast<int64_t>(std::llround(p[i] * 1000.0f));
      mix(&millimetres, sizeof millimetres);
    }
    for (auto it = o->children().rbegin(); it != o->children().rend(); ++it) stack.push_back(*it);
  }
  return h;
}

int runHeadless(const Options& o) {
  RunFiles files;
  if (const int status = openRunFiles(o, files)) return status;
  eng::AudioSystem::setOutput(eng::AudioOutput::Silent);  // no sound card needed
  eng::World world;
  eng::InputSystem::of(world);
  eng::Notifications::of(world);  // shows what fell due, from the first frame
  eng::InputScript::Playback playback;
  if (files.script) playback = files.script->play(world);
  try {
    world.loadSceneNow(o.scene);
  } catch (const std::exception& e) {  // a LoadError, or anything else a bad file leads to
    std::fprintf(stderr, "vaskor: cannot load scene \"%s\": %s\n", o.scene.c_str(), e.what());
    return 1;
  } catch (...) {
    std::fprintf(stderr, "vaskor: cannot load scene \"%s\"\n", o.scene.c_str());
    return 1;
  }
  std::optional<bot::Bot> player;
  if (o.bot) player.emplace(world);
  const float frame = 1.0f / static_cast<float>(o.fps);
  const auto frames = static_cast<long long>(std::ceil(o.seconds * o.fps - 1e-9));
  // Without --seconds a script's run lasts until all of it has reached the game.
  const bool untilPlayed = files.script && !o.secondsGiven;
  long long ran = 0;
  while ((untilPlayed ? !playback.finished() : ran < frames) && !eng::quitRequested()) {
    world.step(frame);
    eng::Graphics::dropScreenshotRequests();  // nothing is drawn
    ++ran;
    if (o.untilEnd && (MatchState::fin == 99 || MatchState::fin == 98)) break;
    if (player) {
      if (player->matchOver()) break;  // nothing is left to play once the match is decided
      player->afterFrame();
    }
  }
  std::printf("vaskor: ran scene %s for %g s (%lld frames)\n", o.scene.c_str(),
              world.time().unscaledTime(), ran);
  if (o.digest)
    std::printf("vaskor: digest %016llx\n", static_cast<unsigned long long>(digestOf(world)));
  return finishRun(o, files, world);
}

int runWindowed(const Options& o) {
  RunFiles files;
  if (const int status = openRunFiles(o, files)) return status;
  eng::WindowOptions wo;
  // --windowed and screenshots win over the player's stored choice.
  wo.fullscreen = !o.windowed && o.screenshot.empty() && PlayerOptions::fullScreen;
  parseSize(o.size, wo.width, wo.height);
  wo.vsync = o.screenshot.empty();
  std::unique_ptr<eng::Window> window;
  try {
    window = std::make_unique<eng::Window>(wo);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vaskor: %s\n", e.what());
    return 3;
  }
  eng::Device::setGraphicsDeviceName(window->graphicsDevice());
  eng::Device::setLinksOpen(o.screenshot.empty());  // a player's run opens links in the browser
  if (o.screenshot.empty()) eng::Notifications::setOutput(eng::NotificationOutput::Desktop);
  eng::World world;
  world.time().setRunsInRealTime(true);  // frames are measured on the wall clock
  eng::InputSystem::of(world);
  eng::Notifications::of(world);
  if (files.script) files.script->play(world);
  std::optional<bot::Bot> player;
  if (o.bot) player.emplace(world);
  try {
    eng::Renderer::install(world, *window);
    world.loadSceneNow(o.scene);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vaskor: cannot start scene \"%s\": %s\n", o.scene.c_str(), e.what());
    return 1;
  }
  // Whatever drives the window from outside (a test sending X events) waits for this line.
  std::printf("vaskor: scene %s running in a window\n", o.scene.c_str());
  std::fflush(stdout);
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  for (long long frame = 1; !eng::quitRequested(); ++frame) {
    window->pollEvents();
    window->applyDeviceRequests(o.windowed || !o.screenshot.empty());
    // At most kMaxFrameRate frames a second, fewer if the game asks: several
    // rules move things a fixed step each frame, so a fast display must not
    // run them faster. Vertical sync alone would allow 144 on a 144 Hz screen.
    const int asked = eng::Device::targetFrameRate();
    const int pace = asked > 0 && asked < kMaxFrameRate ? asked : kMaxFrameRate;
    std::this_thread::sleep_until(last + std::chrono::duration<double>(1.0 / pace));
    const auto now = Clock::now();
    const float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    const bool shoot = !o.screenshot.empty() && frame == o.atFrame;
    if (shoot) eng::Graphics::requestScreenshot(o.screenshot);
    world.step(dt);
    if (player) player->afterFrame();
    window->swap();
    if (shoot) break;
  }
  return finishRun(o, files, world);
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  CLI::App app{"Vaskor RTS"};
  app.add_flag("--headless", o.headless, "Run without a window, on a simulated clock");
  app.add_option("--scene", o.scene,
                 "Scene to start (a name under assets/scenes; Boot unless given)");
  auto* seconds = app.add_option("--seconds", o.seconds,
                                 "Headless: seconds of game time to run (with --input: until "
                                 "the script has played, unless given)")
                      ->check(CLI::NonNegativeNumber);
  app.add_option("--fps", o.fps, "Headless: frames per second of the simulated clock")
      ->check(CLI::Range(1, 1000));
  app.add_option("--seed", o.seed, "Seed of every random stream, to repeat a run");
  app.add_option("--data-dir", o.dataDir, "Folder for the stored progress and settings");
  app.add_option("--assets", o.assets, "Folder of the game's data (scenes, resources)");
  app.add_option("--scene-dir", o.sceneDirs, "A further folder of scenes (tests, tools)");
  app.add_option("--size", o.size, "Screen size WxH (headless: the virtual screen)");
  app.add_option("--density", o.density, "Headless: screen density in dots per inch (0: unknown)");
  app.add_flag("--onscreen-keyboard", o.onScreenKeyboard,
               "Headless: the device has an on-screen keyboard");
  app.add_flag("--windowed", o.windowed, "A window of --size instead of full screen");
  app.add_option("--screenshot", o.screenshot, "Write a PNG of frame --at-frame, then exit");
  app.add_option("--at-frame", o.atFrame, "The frame --screenshot captures (from 1)")
      ->check(CLI::PositiveNumber);
  app.add_flag("--digest", o.digest,
               "Headless: print a fingerprint of every object's place at the end");
  app.add_option("--report", o.report,
                 "Write a one-line JSON summary of the match to FILE when the run ends "
                 "(- for standard output)");
  app.add_option("--input", o.input,
                 "Play the input script FILE (timed taps, clicks, keys; see the README)");
  app.add_option("--record-input", o.recordInput,
                 "Write the input that reached the game to FILE as an input script");
  app.add_flag("--bot", o.bot,
               "The bot plays the level through the player's controls (headless: until the "
               "match is decided or --seconds have passed)");
  app.add_flag("--until-end", o.untilEnd,
               "Headless: end the run in the frame the match's end (won or lost) shows, or "
               "sooner by --seconds or the script's end");
  CLI11_PARSE(app, argc, argv);
  o.secondsGiven = seconds->count() > 0;

  auto assets = findAssets(o.assets, argv[0]);
  if (!assets) {
    std::fprintf(stderr, "vaskor: no assets folder found (use --assets DIR)\n");
    return 2;
  }
  eng::Assets::setRoot(*assets);
  for (const fs::path& dir : o.sceneDirs) eng::Assets::addSceneFolder(dir);

  eng::Screen& screen = eng::screen();
  if (!parseSize(o.size, screen.width, screen.height)) {
    std::fprintf(stderr, "vaskor: --size must be WIDTHxHEIGHT, such as 800x480\n");
    return 2;
  }
  screen.density = o.density;
  screen.hasOnScreenKeyboard = o.onScreenKeyboard;
  if (o.seed) eng::Random::setRunSeed(*o.seed);

  try {
    const fs::path dataDir = eng::userDataDir(o.dataDir);
    eng::setCurrentUserDataDir(dataDir);
    eng::PrefStore::open(dataDir);
    eng::Settings::load(*assets, dataDir);
    eng::Notifications::setStorageFolder(dataDir);
    // The interface scale and window choice hold from the first frame.
    PlayerOptions::load();
    PlayerOptions::apply();
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vaskor: cannot open the data folder: %s\n", e.what());
    return 2;
  }
  eng::installQuitSignals();

  // Headless runs start where a player's game does, unless told.
  if (o.scene.empty()) o.scene = kFirstScene;
  // The world and its objects are gone when these return.
  const int status = o.headless ? runHeadless(o) : runWindowed(o);
  eng::runExitHooks();
  return status;
}
