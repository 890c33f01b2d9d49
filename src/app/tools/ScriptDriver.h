#pragma once
// Runs a test script against the running game, one command per line,
// stepping frames of 1/60 s between and during commands (see --help for
// the commands). Blank lines and lines starting with '#' are skipped.
// A failed expect, an unknown command, a bad argument or a node that is not
// on screen stops the run with exit code 1 and a message naming the line.
#include <functional>
#include <istream>
#include <string>
#include <vector>

#include "app/hosts/GameHost.h"
#include "app/tools/DumpValue.h"
#include "app/tools/GameProbe.h"

namespace letterfall::app {

class ScriptDriver {
 public:
  static constexpr int kFramesPerMove = 3;
  // Longest `wait` and `frames`: one day of game time.
  static constexpr int kMaxWaitSeconds = 86400;
  static constexpr int kMaxFrames = kMaxWaitSeconds * 60;
  // How long `await FILE` waits for the file, in real seconds.
  static constexpr int kAwaitSeconds = 60;

  // `probe` may be null (only the driver's own dump fields are then filled).
  ScriptDriver(GameHost& host, const GameProbe* probe) : host_(host), probe_(probe) {}

  // 0 when every line passed (or `quit`), 1 on the first failure.
  int Run(std::istream& script);
  // The message of the failure, "line N: TEXT: reason".
  const std::string& Error() const { return error_; }

  // The dump as of now (also takes the sounds played since the last dump).
  DumpValue Dump();
  // The front-most visible touchable node of that name, or null.
  engine::Node* FindButton(const std::string& name) const;

  // Called after each command that passed, with its line number (may be empty).
  std::function<void(int line)> afterCommand;

 private:
  // False with `reason` set when the command fails.
  bool Execute(const std::vector<std::string>& words, const std::string& rest, bool* quit,
               std::string* reason);
  void Frames(int count);
  bool Tap(const std::vector<std::string>& words, std::string* reason);
  bool Swipe(const std::string& word, std::string* reason);
  bool Drag(const std::vector<std::string>& words, std::string* reason);
  bool Expect(const std::string& rest, std::string* reason);
  // `check layout`: fails listing the texts that do not fit and the touch
  // areas that overlap on the screen as it is (see LayoutCheck).
  bool CheckLayout(std::string* reason) const;
  DumpValue Build(bool takeSounds);
  std::vector<std::string> ButtonNames() const;
  // Where each of ButtonNames() is, front-most of a name, as `tap NAME` finds it.
  DumpValue ButtonRects() const;
  // Named layout parts and visible touchable nodes in window pixels
  // (origin top-left, y down).
  DumpValue ScreenRects() const;
  // The shown screen's scenery, behind everything else.
  std::vector<const engine::Node*> BackgroundNodes() const;

  GameHost& host_;
  const GameProbe* probe_;
  std::string error_;
};

}  // namespace letterfall::app
