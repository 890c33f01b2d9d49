#pragma once
// Hands a web address, a store page or a file to whatever the system uses
// for it (browser, store app, mail program). Open answers whether the
// hand-over was made; what the player then does is not known to the game.
#include <string>
#include <vector>

namespace letterfall::platform {

class ExternalOpener {
 public:
  virtual ~ExternalOpener() = default;
  virtual bool Open(const std::string& target) = 0;
};

// Opens with the desktop's handler ("xdg-open"), started directly with the
// target as its one argument: no shell, so nothing in the target is ever
// read as a command. Children are reaped on later calls and at the end.
class DesktopOpener : public ExternalOpener {
 public:
  explicit DesktopOpener(std::string program = "xdg-open") : program_(std::move(program)) {}
  ~DesktopOpener() override;
  bool Open(const std::string& target) override;

 private:
  void Reap(bool wait);
  std::string program_;
  std::vector<int> children_;
};

// Headless runs and tests: nothing is started; each target is logged
// ("open: <target>") and kept in order.
class RecordingOpener : public ExternalOpener {
 public:
  bool Open(const std::string& target) override;
  std::vector<std::string> opened;
};

}  // namespace letterfall::platform
