/*
 * Starts the desktop's handler as a child process, or just records the target. Each Open first
 * collects children that have ended, then adds the new one to the list, so finished handlers don't
 * pile up as zombies.
 */
#include "platform/ExternalOpener.h"

#include "engine/Log.h"

#if !defined(__EMSCRIPTEN__) && !defined(__ANDROID__)
#include <spawn.h>
#include <sys/wait.h>
extern char** environ;
#define LETTERFALL_CAN_SPAWN 1
#endif

namespace letterfall::platform {

DesktopOpener::~DesktopOpener() { Reap(false); }

bool DesktopOpener::Open(const std::string& target) {
  Reap(false);
#ifdef LETTERFALL_CAN_SPAWN
  std::string program = program_;
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // Returns an error number instead of setting errno. Success means the handler started, not that
  // it could show the target.
  int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ);
  if (failure != 0) {
    engine::LogWarning("open: no desktop handler (" + program_ + ") for " + target);
    return false;
  }
  children_.push_back(child);
  engine::LogInfo("open: " + target);
  return true;
#else
  engine::LogWarning("open: no desktop handler on this platform for " + target);
  return false;
#endif
}

void DesktopOpener::Reap(bool wait) {
#ifdef LETTERFALL_CAN_SPAWN
  std::vector<int> running;
  for (int child : children_) {
    int status = 0;
    // With WNOHANG, 0 means still running, so the child is kept; its pid or -1 drops it. The
    // destructor passes false too, so quitting doesn't wait for an open browser.
    if (waitpid(child, &status, wait ? 0 : WNOHANG) == 0) running.push_back(child);
  }
  children_ = std::move(running);
#endif
}

bool RecordingOpener::Open(const std::string& target) {
  opened.push_back(target);
  engine::LogInfo("open: " + target);
  return true;
}

}  // namespace letterfall::platform
