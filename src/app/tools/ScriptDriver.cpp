/*
 * Runs a text script against the game, one command per line, and stops at the first command that
 * fails. Run splits each line and passes it to Execute, which either acts on the host directly or
 * calls a helper such as Tap, Drag or Swipe; these send pointer events and then step frames so
 * that the game can react. For reading the state, Build joins the probe's fields with what the
 * driver finds in the node tree, and both `dump` and `expect` work on that result. Failures travel
 * back as a false return with the text in *reason, to which Run adds the line number.
 */
#include "app/tools/ScriptDriver.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/tools/LayoutCheck.h"
#include "engine/DateTime.h"
#include "engine/DrawOrder.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/RoundedRect.h"

namespace letterfall::app {

namespace {

// Splits at any run of whitespace and knows no quotes, so an argument with a space in it becomes
// two words. Commands that need the spaces use the rest of the line instead.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> words;
  for (std::string w; in >> w;) words.push_back(w);
  return words;
}

// The whole text must be a number: "12px" fails because parsing stops before the end, and "inf"
// and "nan" fail the finite test. *out may be overwritten even when the result is false.
bool ParseNumber(const std::string& text, double* out) {
  if (text.empty()) return false;
  char* end = nullptr;
  *out = std::strtod(text.c_str(), &end);
  return end == text.c_str() + text.size() && std::isfinite(*out);
}

// Canvas coordinates far outside any screen are a mistake in the script.
bool ParseCoordinate(const std::string& text, double* out) {
  return ParseNumber(text, out) && std::abs(*out) <= 100000.0;
}

// UTF-8 letters of a word, each as its own string, upper-cased for ASCII.
std::vector<std::string> Letters(const std::string& word) {
  std::vector<std::string> letters;
  for (size_t i = 0; i < word.size();) {
    size_t length = 1;
    unsigned char c = static_cast<unsigned char>(word[i]);
    // The lead byte tells the length: "é" starts with 0xC3 and takes 2 bytes. If the word ends too
    // early, substr returns what is left and the loop still ends.
    if (c >= 0xF0)
      length = 4;
    else if (c >= 0xE0)
      length = 3;
    else if (c >= 0xC0)
      length = 2;
    std::string letter = word.substr(i, length);
    // c is unsigned, as toupper is undefined for negative values other than EOF. Longer letters
    // keep their case, so the script must write them as the tray does.
    if (length == 1) letter[0] = static_cast<char>(std::toupper(c));
    letters.push_back(letter);
    i += length;
  }
  return letters;
}

// A file the script writes (dump, screenshot): its folder must exist (a typo
// there is a mistake, not a folder to make) and what stands at its path must be
// a regular file, never a device or FIFO that a write through a rename would
// replace. Empty when the write may go ahead, else why not.
std::string WriteTargetProblem(const std::string& file) {
  namespace fs = std::filesystem;
  // The overloads taking an error code do not throw for file system errors; a folder that cannot
  // be examined is then reported as missing.
  std::error_code ec;
  const fs::path path(file);
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (!fs::is_directory(folder, ec)) return "no folder " + folder.string();
  // Looks at the link itself and does not follow it, so a symbolic link is refused even when it
  // leads to a regular file. A path where nothing exists yet passes.
  const fs::file_status status = fs::symlink_status(path, ec);
  if (fs::exists(status) && !fs::is_regular_file(status)) return file + " is not a regular file";
  return {};
}

engine::Vector2 CenterOf(const engine::Node& node) {
  return node.TransformPoint(node.GetRect().Center());
}

// {x, y, width, height} in canvas units (y up): the node's rectangle as drawn,
// through every scale and turn of its parents.
DumpValue CanvasRect(const engine::Node& node) {
  engine::Rect local = node.GetRect();
  engine::Vector2 corners[] = {node.TransformPoint(local.Min()), node.TransformPoint(local.Max()),
                               node.TransformPoint({local.x, local.y + local.height}),
                               node.TransformPoint({local.x + local.width, local.y})};
  // All four corners are needed because a turned node can have its lowest or highest point at any
  // of them.
  engine::Vector2 low = corners[0], high = corners[0];
  for (const engine::Vector2& p : corners) {
    low = {std::min(low.x, p.x), std::min(low.y, p.y)};
    high = {std::max(high.x, p.x), std::max(high.y, p.y)};
  }
  DumpValue rect = DumpValue::Object();
  rect["x"] = static_cast<double>(low.x);
  rect["y"] = static_cast<double>(low.y);
  rect["width"] = static_cast<double>(high.x - low.x);
  rect["height"] = static_cast<double>(high.y - low.y);
  return rect;
}

// Drawn: active, and neither it nor an ancestor hidden.
bool Shown(const engine::Node& node) {
  // The active state is asked for the whole hierarchy at once, but the visible flag belongs to
  // each node, so the parents are walked up to the root.
  if (!node.ActiveInHierarchy() || node.IsDestroying()) return false;
  for (const engine::Node* n = &node; n; n = n->Parent())
    if (!n->visible) return false;
  return true;
}

// The nodes' rectangles as drawn, united, in output pixels (y down).
std::optional<engine::Rect> PixelRect(const std::vector<const engine::Node*>& nodes,
                                      const engine::CanvasMapping& mapping) {
  bool any = false;
  engine::Vector2 low, high;
  for (const engine::Node* node : nodes) {
    // Null entries are allowed and skipped, which lets callers pass on lookups that may have
    // failed.
    if (!node || !Shown(*node)) continue;
    engine::Rect local = node->GetRect();
    const engine::Vector2 corners[] = {local.Min(),
                                       local.Max(),
                                       {local.x, local.y + local.height},
                                       {local.x + local.width, local.y}};
    for (const engine::Vector2& corner : corners) {
      engine::Vector2 p = mapping.ToPixels(node->TransformPoint(corner));
      // The first corner seeds both ends, so that the zero point does not become part of the
      // union.
      if (!any) low = high = p;
      any = true;
      low = {std::min(low.x, p.x), std::min(low.y, p.y)};
      high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
  }
  // With no node shown there is no rectangle at all, which callers can tell from one of zero size.
  if (!any) return std::nullopt;
  return engine::Rect{low.x, low.y, high.x - low.x, high.y - low.y};
}

DumpValue RectValue(const engine::Rect& r) {
  DumpValue rect = DumpValue::Object();
  // Whole pixels read better and compare exactly in scripts.
  rect["x"] = static_cast<double>(std::lround(r.x));
  rect["y"] = static_cast<double>(std::lround(r.y));
  // The size comes from the rounded edges, not from rounding the width. For x 0.4 and width 10.2
  // the edges round to 0 and 11, giving 11 where the width alone would give 10; parts that share
  // an edge therefore still meet.
  rect["width"] = static_cast<double>(std::lround(r.x + r.width) - std::lround(r.x));
  rect["height"] = static_cast<double>(std::lround(r.y + r.height) - std::lround(r.y));
  return rect;
}

// Every character isspace() splits words at, so a line of them is blank.
constexpr const char* kWhitespace = " \t\r\n\v\f";

std::string Trim(const std::string& s) {
  size_t a = s.find_first_not_of(kWhitespace);
  if (a == std::string::npos) return {};
  size_t b = s.find_last_not_of(kWhitespace);
  return s.substr(a, b - a + 1);
}

}  // namespace

// Returns 0 when the script ends or the game quits, and 1 on the first failure, with the reason
// kept in error_ and logged.
int ScriptDriver::Run(std::istream& script) {
  std::string line;
  int number = 0;
  while (std::getline(script, line)) {
    ++number;
    if (line.find('\0') != std::string::npos) {
      error_ = "line " + std::to_string(number) + ": holds a NUL byte (is this a text file?)";
      engine::LogError("script " + error_);
      return 1;
    }
    // Trimming also drops the carriage return of a Windows line end. After the blank test, words
    // is sure to hold at least one entry.
    std::string text = Trim(line);
    if (text.empty() || text[0] == '#') continue;
    std::vector<std::string> words = Words(text);
    // Keeps the spacing inside the arguments, which the split words lose; file names, typed text
    // and `expect` values depend on it.
    std::string rest = Trim(text.substr(words[0].size()));
    bool quit = false;
    std::string reason;
    if (!Execute(words, rest, &quit, &reason)) {
      error_ = "line " + std::to_string(number) + ": " + text + ": " + reason;
      engine::LogError("script " + error_);
      return 1;
    }
    // Runs after each successful command, `quit` included, but not for blank lines, comments or a
    // command that failed.
    if (afterCommand) afterCommand(number);
    if (quit || host_.QuitRequested()) return 0;
  }
  return 0;
}

// Advances the game by fixed steps instead of measured time, so a script plays the same number of
// frames on a slow machine. Ends early once the game wants to quit.
void ScriptDriver::Frames(int count) {
  for (int i = 0; i < count && !host_.QuitRequested(); ++i) host_.Frame(engine::World::kFrameTime);
}

// w[0] must exist. On false *reason holds the explanation; *quit is set only by the `quit`
// command, and Run acts on it after the hook.
bool ScriptDriver::Execute(const std::vector<std::string>& w, const std::string& rest, bool* quit,
                           std::string* reason) {
  const std::string& command = w[0];
  auto argc = w.size() - 1;
  auto needs = [&](size_t count) {
    if (argc == count) return true;
    *reason = "expects " + std::to_string(count) + " argument" + (count == 1 ? "" : "s");
    return false;
  };
  double value = 0;
  if (command == "wait") {
    if (!needs(1)) return false;
    // The comma expression sets *reason and yields false in a single return; the other argument
    // checks below use the same form.
    if (!ParseNumber(w[1], &value) || value < 0 || value > kMaxWaitSeconds)
      return (*reason = "needs seconds from 0 to " + std::to_string(kMaxWaitSeconds), false);
    // Rounds up, so that a wait is never shorter than asked. The small subtraction absorbs
    // division error: a quotient of 6.0000000001 gives 6 frames, not 7.
    Frames(static_cast<int>(std::ceil(value / engine::World::kFrameTime - 1e-6)));
  } else if (command == "frames") {
    if (!needs(1)) return false;
    // The range test comes before the cast to int, which would be undefined for a value too large
    // to fit.
    if (!ParseNumber(w[1], &value) || value < 0 || value != std::floor(value) || value > kMaxFrames)
      return (*reason = "needs a whole number of frames from 0 to " + std::to_string(kMaxFrames),
              false);
    Frames(static_cast<int>(value));
  } else if (command == "swipe") {
    if (!needs(1)) return false;
    if (probe_) probe_->AwaitWordTables();
    return Swipe(w[1], reason);
  } else if (command == "drag") {
    if (probe_) probe_->AwaitWordTables();
    return Drag(w, reason);
  } else if (command == "tap") {
    return Tap(w, reason);
  } else if (command == "back") {
    if (!needs(0)) return false;
    host_.Input().BackKey();
    Frames(2);
  } else if (command == "type") {
    if (rest.empty()) return (*reason = "needs the text to type", false);
    if (probe_) probe_->AwaitWordTables();
    // One letter at a time, a few frames apart, as fingers on keys.
    for (const std::string& letter : Letters(rest)) {
      host_.TypeText(letter);
      Frames(kFramesPerMove);
    }
  } else if (command == "key") {
    if (!needs(1)) return false;
    if (!host_.PressKey(w[1])) return (*reason = "unknown key \"" + w[1] + "\"", false);
    Frames(kFramesPerMove);
  } else if (command == "pause" || command == "resume") {
    if (!needs(0)) return false;
    host_.SetPaused(command == "pause");
    Frames(1);
  } else if (command == "clock") {
    if (!needs(1)) return false;
    auto time = engine::DateTime::ParseIso(w[1]);
    if (!time) return (*reason = "needs YYYY-MM-DDTHH:MM:SS", false);
    host_.Clock().Set(*time);
    Frames(1);
  } else if (command == "await") {
    // A meeting point with a program outside the game (a test that changes
    // the disk under it): waits, in real time, until FILE exists.
    if (rest.empty()) return (*reason = "needs a file name", false);
    // Uses the steady clock, which neither the script's `clock` command nor a change of system
    // time can move. No frames run during this wait, so the game stands still.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(kAwaitSeconds);
    std::error_code ec;
    // An error while looking counts as not there yet, so the polling goes on until the deadline.
    while (!std::filesystem::exists(rest, ec)) {
      if (std::chrono::steady_clock::now() > deadline)
        return (*reason = rest + " did not appear within " + std::to_string(kAwaitSeconds) + " s",
                false);
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
  } else if (command == "screenshot") {
    if (rest.empty()) return (*reason = "needs a file name", false);
    // Checked before the host is asked to save, so the script gets the exact cause and not just a
    // failed write.
    if (std::string problem = WriteTargetProblem(rest); !problem.empty())
      return (*reason = "cannot write the screenshot: " + problem, false);
    if (!host_.SaveScreenshot(rest)) return (*reason = "cannot write the screenshot", false);
  } else if (command == "dump") {
    if (rest.empty()) return (*reason = "needs a file name", false);
    if (std::string problem = WriteTargetProblem(rest); !problem.empty())
      return (*reason = "cannot write " + problem, false);
    // Written whole or not at all: a reader never sees half a dump.
    if (!engine::WriteFileAtomically(rest, Dump().ToJson(2) + "\n"))
      return (*reason = "cannot write " + rest, false);
  } else if (command == "expect") {
    return Expect(rest, reason);
  } else if (command == "check") {
    if (argc != 1 || w[1] != "layout") return (*reason = "expects \"layout\"", false);
    return CheckLayout(reason);
  } else if (command == "quit") {
    *quit = true;
  } else {
    *reason = "unknown command";
    return false;
  }
  return true;
}

// Names in draw order, each listed once at its first appearance. Several nodes may share a name;
// FindButton then settles which of them is meant.
std::vector<std::string> ScriptDriver::ButtonNames() const {
  std::vector<std::string> names;
  for (const engine::DrawItem& item : engine::DrawOrder::Collect(host_.GetWorld().Root())) {
    if (!item.node->touchable || item.node->IsDestroying()) continue;
    if (std::find(names.begin(), names.end(), item.node->Name()) == names.end())
      names.push_back(item.node->Name());
  }
  return names;
}

DumpValue ScriptDriver::ButtonRects() const {
  DumpValue rects = DumpValue::Object();
  // The result of FindButton is used without a null test because ButtonNames applies the same
  // conditions to the same tree and no frame runs in between. Keep the two filters alike.
  for (const std::string& name : ButtonNames()) rects[name] = CanvasRect(*FindButton(name));
  return rects;
}

engine::Node* ScriptDriver::FindButton(const std::string& name) const {
  engine::Node* found = nullptr;
  // The front-most of that name: last in draw order.
  for (const engine::DrawItem& item : engine::DrawOrder::Collect(host_.GetWorld().Root())) {
    // No break here: a later match replaces an earlier one, which is how the front-most wins.
    if (item.node->touchable && !item.node->IsDestroying() && item.node->Name() == name)
      found = const_cast<engine::Node*>(item.node);
  }
  return found;
}

// Two arguments are taken as coordinates and one as a node name, so a name has to be a single
// word.
bool ScriptDriver::Tap(const std::vector<std::string>& w, std::string* reason) {
  engine::Vector2 point;
  double x = 0, y = 0;
  if (w.size() == 3 && ParseCoordinate(w[1], &x) && ParseCoordinate(w[2], &y)) {
    point = {static_cast<float>(x), static_cast<float>(y)};
  } else if (w.size() == 2) {
    engine::Node* node = FindButton(w[1]);
    if (!node) {
      std::string names;
      // Listing what could have been tapped lets a misspelled name be found from the error alone.
      for (const std::string& n : ButtonNames()) names += (names.empty() ? "" : ", ") + n;
      *reason = "no visible touchable node named \"" + w[1] +
                "\" (on screen: " + (names.empty() ? "none" : names) + ")";
      return false;
    }
    point = CenterOf(*node);
  } else {
    *reason = "expects a node name or X Y";
    return false;
  }
  // The press is sent as a point, not to the node found above. Frames run between down and up, so
  // the game sees the pointer held before it is released.
  host_.Input().PointerDown(point);
  Frames(2);
  host_.Input().PointerUp(point);
  Frames(2);
  return true;
}

bool ScriptDriver::Drag(const std::vector<std::string>& w, std::string* reason) {
  // Two points are four numbers, and with the command itself that makes five words. The remainder
  // test refuses an X without its Y.
  if (w.size() < 5 || (w.size() - 1) % 2 != 0) {
    *reason = "expects at least two X Y points";
    return false;
  }
  std::vector<engine::Vector2> points;
  // All points are parsed before the first press, so a bad one fails the command without leaving
  // the pointer down.
  for (size_t i = 1; i + 1 < w.size(); i += 2) {
    double x = 0, y = 0;
    if (!ParseCoordinate(w[i], &x) || !ParseCoordinate(w[i + 1], &y)) {
      *reason = "\"" + w[i] + " " + w[i + 1] + "\" is not a point";
      return false;
    }
    points.push_back({static_cast<float>(x), static_cast<float>(y)});
  }
  engine::InputDispatcher& input = host_.Input();
  input.PointerDown(points[0]);
  Frames(kFramesPerMove);
  for (size_t i = 1; i < points.size(); ++i) {
    // Through the segment in small steps, so every node on the way is entered.
    engine::Vector2 from = points[i - 1], to = points[i];
    // One step for each full 20 units: a segment of 100 takes 5 steps, one of 30 takes a single
    // step. The minimum of 1 also covers two equal points and avoids dividing by zero below.
    int steps = std::max(1, static_cast<int>(engine::Vector2::Distance(from, to) / 20.0f));
    for (int s = 1; s <= steps; ++s) {
      input.PointerMove(engine::Vector2::Lerp(from, to, static_cast<float>(s) / steps));
      // Every step sends a move, but on long segments only some are followed by a frame. The
      // divisor keeps this to fewer than twice kFramesPerMove frames per segment, however long it
      // is.
      if (s % std::max(1, steps / kFramesPerMove) == 0) Frames(1);
    }
    Frames(1);
  }
  input.PointerUp(points.back());
  Frames(kFramesPerMove);
  return true;
}

// Picks a key for every letter before touching anything, so a word the tray cannot spell fails
// without a half-made swipe.
bool ScriptDriver::Swipe(const std::string& word, std::string* reason) {
  std::vector<TrayKeyInfo> keys = probe_ ? probe_->TrayKeys() : std::vector<TrayKeyInfo>{};
  if (keys.empty()) {
    *reason = "no letter tray on screen";
    return false;
  }
  // Keys already used are skipped, so a word with two S needs two S keys on the tray. Among equal
  // free keys the first in slot order is taken.
  std::vector<engine::Node*> chosen;
  for (const std::string& letter : Letters(word)) {
    engine::Node* pick = nullptr;
    for (const TrayKeyInfo& key : keys) {
      if (key.letter == letter && key.node &&
          std::find(chosen.begin(), chosen.end(), key.node) == chosen.end()) {
        pick = key.node;
        break;
      }
    }
    if (!pick) {
      std::string shown;
      for (const TrayKeyInfo& key : keys) shown += key.letter;
      *reason = "no free tray key for \"" + letter + "\" (tray: " + shown + ")";
      return false;
    }
    chosen.push_back(pick);
  }
  engine::InputDispatcher& input = host_.Input();
  // chosen cannot be empty: the word comes from Words, which yields no empty strings, so Letters
  // gives at least one letter.
  input.PointerDown(CenterOf(*chosen[0]));
  Frames(kFramesPerMove);
  // Straight to each key's centre: a jump, so keys between two letters are not picked up.
  for (size_t i = 1; i < chosen.size(); ++i) {
    input.PointerMove(CenterOf(*chosen[i]));
    Frames(kFramesPerMove);
  }
  input.PointerUp(CenterOf(*chosen.back()));
  Frames(kFramesPerMove);
  return true;
}

std::vector<const engine::Node*> ScriptDriver::BackgroundNodes() const {
  // Whatever screen is shown, its scenery is what is drawn first: the large
  // rectangles and pictures before the first small one.
  std::vector<const engine::Node*> nodes;
  const engine::CanvasMapping& mapping = host_.Mapping();
  const engine::Vector2 window = host_.ScreenSize();
  for (const engine::DrawItem& item : engine::DrawOrder::Collect(host_.GetWorld().Root())) {
    const engine::Node& node = *item.node;
    // Other kinds of nodes, such as plain containers, are passed over and do not end the search.
    const bool fill = dynamic_cast<const engine::RoundedRect*>(&node) ||
                      dynamic_cast<const engine::Image*>(&node);
    if (!fill || item.opacity <= 0.01f) continue;
    std::optional<engine::Rect> rect = PixelRect({&node}, mapping);
    if (!rect) continue;
    // Anything under half the window's area ends the scenery: in a window of 1000 by 2000 that is
    // less than 1,000,000 square pixels. Large panels drawn after that point are not taken for
    // background.
    if (rect->width * rect->height < 0.5f * window.x * window.y) break;
    nodes.push_back(&node);
  }
  return nodes;
}

DumpValue ScriptDriver::ScreenRects() const {
  DumpValue rects = DumpValue::Object();
  const engine::CanvasMapping& mapping = host_.Mapping();
  std::vector<LayoutPart> parts = probe_ ? probe_->LayoutParts() : std::vector<LayoutPart>{};
  auto background = PixelRect(BackgroundNodes(), mapping);
  // A part named Background from the probe replaces the guess, but only if at least one of its
  // nodes is shown.
  for (const LayoutPart& part : parts)
    if (part.name == "Background")
      if (auto rect = PixelRect(part.nodes, mapping)) background = rect;
  if (background) rects["Background"] = RectValue(*background);
  for (const LayoutPart& part : parts)
    if (part.name != "Background")
      if (auto rect = PixelRect(part.nodes, mapping)) rects[part.name] = RectValue(*rect);
  for (const std::string& name : ButtonNames()) {
    // A part given by the probe keeps its rectangle when a button has the same name.
    if (rects.Has(name)) continue;
    if (auto rect = PixelRect({FindButton(name)}, mapping)) rects[name] = RectValue(*rect);
  }
  return rects;
}

// Passes the coin counter as an obstacle, since text must not run under it even if it cannot be
// touched. Without a probe only the touchable nodes are checked.
bool ScriptDriver::CheckLayout(std::string* reason) const {
  std::vector<const engine::Node*> obstacles;
  if (probe_) {
    for (const LayoutPart& part : probe_->LayoutParts())
      if (part.name == "CoinCounter")
        obstacles.insert(obstacles.end(), part.nodes.begin(), part.nodes.end());
  }
  std::vector<std::string> problems =
      LayoutCheck::Problems(host_.GetWorld().Root(), host_.Mapping(), obstacles);
  // All problems go into one reason, one per line, so a single run shows the whole list.
  if (problems.empty()) return true;
  *reason =
      std::to_string(problems.size()) + " layout problem" + (problems.size() == 1 ? "" : "s") + ":";
  for (const std::string& problem : problems) *reason += "\n  " + problem;
  return false;
}

// Takes the played sounds, so each dump lists those since the one before; Expect builds its own
// copy without taking them.
DumpValue ScriptDriver::Dump() { return Build(true); }

// The order matters: defaults first, then the probe, then the driver's own fields, which replace
// anything the probe set under the same keys. The defaults let a script ask for "board.rows" or
// "popups.length" even when the probe leaves them out.
DumpValue ScriptDriver::Build(bool takeSounds) {
  DumpValue dump = DumpValue::Object();
  // Defaults for what no screen reports yet; the probe overwrites them.
  dump["scene"] = "Undefined";
  dump["level"] = 0;
  dump["mode"] = "Normal";
  dump["coins"] = 0;
  dump["points"] = 0;
  dump["popups"] = DumpValue::Array();
  dump["buttons"] = DumpValue::Array();
  DumpValue board = DumpValue::Object();
  board["rows"] = 0;
  board["columns"] = 0;
  board["cells"] = DumpValue::Array();
  // Assigning copies the object, so its fields have to be filled in before this.
  dump["board"] = board;
  dump["tray"] = DumpValue::Array();
  dump["found"] = DumpValue::Array();
  dump["bonus"] = DumpValue::Array();
  if (probe_) probe_->FillDump(dump);
  // Set again after the probe, so the list always comes from the node tree; the empty array above
  // only fixes its place in the key order.
  dump["buttons"] = DumpValue::ArrayOf(ButtonNames());
  dump["rects"] = ButtonRects();
  // The part of the canvas the screen shows, in the units of `rects`.
  engine::Vector2 low = host_.Mapping().VisibleMin(), size = host_.Mapping().VisibleSize();
  DumpValue canvas = DumpValue::Object();
  canvas["x"] = static_cast<double>(low.x);
  canvas["y"] = static_cast<double>(low.y);
  canvas["width"] = static_cast<double>(size.x);
  canvas["height"] = static_cast<double>(size.y);
  dump["canvas"] = canvas;
  dump["sounds"] =
      DumpValue::ArrayOf(takeSounds ? host_.Audio().TakePlayed() : host_.Audio().Played());
  dump["notice"] = host_.NoticeText();
  DumpValue window = DumpValue::Object();
  const engine::Vector2 screen = host_.ScreenSize();
  window["width"] = static_cast<double>(screen.x);
  window["height"] = static_cast<double>(screen.y);
  window["fullscreen"] = host_.Fullscreen();
  dump["window"] = window;
  dump["screenRects"] = ScreenRects();
  std::deque<std::string> log = engine::Log::RecentLines(20);
  dump["log"] = DumpValue::ArrayOf(std::vector<std::string>(log.begin(), log.end()));
  return dump;
}

// Reads PATH and OP as words and takes the remainder of the line as the value, which may therefore
// contain spaces.
bool ScriptDriver::Expect(const std::string& rest, std::string* reason) {
  std::istringstream in(rest);
  std::string path, op;
  in >> path >> op;
  std::string expected;
  std::getline(in, expected);
  expected = Trim(expected);
  // Quotes allow an empty value or one with blanks at its ends. The length test keeps a lone quote
  // character from being taken for a pair.
  if (expected.size() >= 2 && expected.front() == '"' && expected.back() == '"')
    expected = expected.substr(1, expected.size() - 2);
  static const char* const kOps[] = {"==", "!=", ">=", "<=", ">", "<"};
  if (path.empty() || std::find(std::begin(kOps), std::end(kOps), op) == std::end(kOps)) {
    *reason = "expects PATH OP VALUE with OP one of == != >= <= > <";
    return false;
  }
  // `expect` looks at the game as it is, leaving the sounds for the next dump.
  DumpValue dump = Build(false);
  // A missing field fails for every operator, != included, so a misspelled path cannot pass
  // unnoticed.
  std::optional<DumpValue> actual = dump.Find(path);
  if (!actual) {
    *reason = "no field \"" + path + "\" in the dump";
    return false;
  }
  std::string got = actual->ToText();
  double a = 0, b = 0;
  // Compares as numbers only if both sides are numbers: 10 == 10.0 holds, though the texts differ.
  // Otherwise the texts are compared, and the ordering operators are refused below.
  bool numeric = actual->IsNumber() && ParseNumber(expected, &b);
  if (numeric) a = actual->Number();
  bool ok = false;
  if (op == "==")
    ok = numeric ? a == b : got == expected;
  else if (op == "!=")
    ok = numeric ? a != b : got != expected;
  else if (!numeric) {
    *reason = "\"" + path + "\" is " + got + ", which cannot be compared with " + op;
    return false;
  } else if (op == ">=")
    ok = a >= b;
  else if (op == "<=")
    ok = a <= b;
  else if (op == ">")
    ok = a > b;
  else if (op == "<")
    ok = a < b;
  // Reports the actual value next to the expected one, so a failed script can be understood from
  // the log.
  if (!ok) *reason = "expected " + path + " " + op + " " + expected + ", but it is " + got;
  return ok;
}

}  // namespace letterfall::app
