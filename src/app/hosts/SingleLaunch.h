#pragma once
// One desktop game per data folder. The first launch claims the folder by
// binding a local socket named after it (Linux's abstract namespace: no file
// to leave behind, freed when the process ends); a later launch on the same
// folder finds the name taken, tells the running game to show its window and
// leaves. Owned by the game's main function for the whole run; the running
// game asks TakeRaiseRequest() once a frame (it never blocks).
#include <filesystem>

namespace letterfall::app {

class SingleLaunch {
 public:
  explicit SingleLaunch(const std::filesystem::path& dataDir);
  ~SingleLaunch();
  SingleLaunch(const SingleLaunch&) = delete;
  SingleLaunch& operator=(const SingleLaunch&) = delete;

  // Another game runs on this folder; it has been asked to raise its window.
  bool AnotherIsRunning() const { return another_; }
  // In the running game: has a later launch asked since the last call?
  bool TakeRaiseRequest();

 private:
  int listener_ = -1;
  bool another_ = false;
};

}  // namespace letterfall::app
