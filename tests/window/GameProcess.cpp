/*
 * Runs the game as a child process and drives it through signals, its log file and the xdotool
 * command. A PrivateDisplay has to exist before the GameProcess meant to use it, because the child
 * takes over DISPLAY when it is forked. Output is followed by rereading the log, and pid_ goes
 * back to -1 once the child has been reaped, so that later calls leave that process number alone.
 */
#include "tests/window/GameProcess.h"

#include <array>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace eng::test {

// The exec in the command replaces the shell with the game, so pid_ is the game's own and signals
// reach it directly. The arguments are parsed by the shell and may hold several words.
GameProcess::GameProcess(const std::string& arguments, std::filesystem::path log)
    : log_(std::move(log)) {
  // Mesa keeps some allocations until exit; they are not ours to chase.
  const std::string command = "ASAN_OPTIONS=detect_leaks=0 exec " VASKOR_BINARY " " + arguments +
                              " >'" + log_.string() + "' 2>&1";
  pid_ = fork();
  if (pid_ == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only when execl fails; _exit leaves without running the exit handlers copied from
    // the test process.
    _exit(127);
  }
}

GameProcess::~GameProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    // Collects the killed child, which would otherwise remain as a zombie.
    waitpid(pid_, nullptr, 0);
  }
}

std::string GameProcess::output() const {
  std::ifstream in(log_);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

bool GameProcess::waitForOutput(std::string_view text, double seconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (std::chrono::steady_clock::now() < end) {
    if (output().find(text) != std::string::npos) return true;
    // With WNOHANG, waitpid returns 0 while the game runs and its pid once it has ended, which
    // also reaps it.
    if (pid_ <= 0 || waitpid(pid_, nullptr, WNOHANG) == pid_) {
      pid_ = -1;
      // Reads once more, for text written between the check above and the exit.
      return output().find(text) != std::string::npos;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  }
  return false;
}

int GameProcess::quit() {
  if (pid_ <= 0) return -1;
  kill(pid_, SIGTERM);
  int status = 0;
  const pid_t done = waitpid(pid_, &status, 0);
  pid_ = -1;
  // A game ended by a signal gives -1, as does one already reaped; only a normal exit has a
  // status.
  return done > 0 && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

PrivateDisplay::PrivateDisplay() {
  if (const char* d = std::getenv("DISPLAY")) before_ = d;
  // Without Xvfb the name stays "" and DISPLAY is left as it was.
  if (std::system("command -v Xvfb >/dev/null 2>&1") != 0) return;
  char pattern[] = "/tmp/vaskor-display-XXXXXX";
  const int fd = mkstemp(pattern);
  if (fd < 0) return;
  close(fd);
  const std::string file = pattern;
  const std::string command = "exec " VASKOR_SOURCE_ASSETS
                              "/../scripts/with-display sh -c "
                              "'echo \"$DISPLAY\" >" +
                              file + "; exec sleep 100000'";
  group_ = fork();
  if (group_ == 0) {
    setsid();  // its own process group, so that the display goes with it
    unsetenv("DISPLAY");
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  // Polls until the shell has written the display's name into the file: 200 times 50 ms, about 10
  // seconds at most.
  for (int i = 0; i < 200 && name_.empty(); ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::ifstream in(file);
    std::getline(in, name_);
  }
  std::remove(file.c_str());
  if (!name_.empty()) setenv("DISPLAY", name_.c_str(), 1);
}

PrivateDisplay::~PrivateDisplay() {
  if (group_ > 0) {
    // The negative number addresses the whole process group that setsid made, so the display and
    // the sleeping shell end together.
    kill(-group_, SIGTERM);
    waitpid(group_, nullptr, 0);
  }
  if (before_.empty())
    unsetenv("DISPLAY");
  else
    setenv("DISPLAY", before_.c_str(), 1);
}

bool haveXdotool() {
  return std::system("command -v xdotool >/dev/null 2>&1") == 0;
}

bool xdotool(const std::string& arguments) {
  return std::system(("xdotool " + arguments + " >/dev/null 2>&1").c_str()) == 0;
}

std::string gameWindow() {
  FILE* pipe = popen("xdotool search --onlyvisible --name 'Vaskor RTS' 2>/dev/null", "r");
  if (!pipe) return "";
  std::array<char, 64> line{};
  std::string id;
  // Takes the first line only, so one id comes back when several windows match.
  if (fgets(line.data(), line.size(), pipe)) id = line.data();
  pclose(pipe);
  while (!id.empty() && (id.back() == '\n' || id.back() == ' ')) id.pop_back();
  return id;
}

// Rounds to whole pixels and flips y: (100.4, 30) in a window 480 high gives "100 450".
std::string windowPoint(glm::vec2 p, int height) {
  return std::to_string(std::lround(p.x)) + " " +
         std::to_string(std::lround(static_cast<float>(height) - p.y));
}

}  // namespace eng::test
