#pragma once
// Work that must happen once on every orderly exit of the process: the window
// closed, a quit request, the end of a headless run, SIGINT or SIGTERM.
// Hooks run in registration order, after the scene's objects are destroyed.
#include <functional>
#include <string>

namespace eng {

// Registers a hook; a second registration under the same name replaces it.
void addExitHook(const std::string& name, std::function<void()> hook);
// Runs every hook once; later calls do nothing. Exceptions are logged.
void runExitHooks();
// Forgets every hook and allows them to run again (tests).
void clearExitHooks();

// An orderly quit was asked for (a quit button, a window close, a signal).
void requestQuit();
bool quitRequested();
// Makes SIGINT and SIGTERM request an orderly quit instead of ending at once.
void installQuitSignals();

}  // namespace eng
