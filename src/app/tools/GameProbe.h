#pragma once
// What the script driver asks the running game: the game's part of `dump`
// (scene, level, mode, coins, points, popups, board, tray, found, bonus) and
// the tray keys that `swipe` presses. The screens provide one; until they
// exist the test scene does. The driver itself adds buttons, sounds and log.
#include <string>
#include <vector>

#include "app/tools/DumpValue.h"
#include "engine/Node.h"

namespace letterfall::app {

// A named part of the layout for the dump's `screenRects`: the union of the
// rectangles of `nodes` that are shown (the board is the union of its cells).
struct LayoutPart {
  std::string name;
  std::vector<const engine::Node*> nodes;
};

struct TrayKeyInfo {
  std::string letter;            // upper case, as shown on the key
  engine::Node* node = nullptr;  // the key's touchable node
};

class GameProbe {
 public:
  virtual ~GameProbe() = default;
  // Sets the game's fields on the dump object.
  virtual void FillDump(DumpValue& dump) const = 0;
  // The keys of the letter tray in slot order (empty when no tray is shown).
  virtual std::vector<TrayKeyInfo> TrayKeys() const = 0;
  // Blocks, in real time only, until the word tables that judge a swipe are
  // built: scripts run far faster than real time, so a swipe soon after
  // the start would otherwise race the workers.
  virtual void AwaitWordTables() const {}
  // The named parts of the layout on screen (Board, Tray, LevelTitle, ...);
  // the driver adds every visible touchable node by its name.
  virtual std::vector<LayoutPart> LayoutParts() const { return {}; }
};

}  // namespace letterfall::app
