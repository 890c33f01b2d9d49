/*
 * Builds a scene of shapes, texts and a round letter tray that exercises the engine's drawing,
 * layering and touch input. OnCreate makes the nodes once; after that the pointer handlers change
 * a small state: the selected key indices, the pressed flag, the found words and the click count.
 * OnUpdate polls for the end of a swipe and hands it to Release, which judges the word. Refresh
 * derives the highlights, stroke and labels from that state, so code that changes the state calls
 * it afterwards. FillDump and TrayKeys let tools read the result and find the keys.
 */
#include "app/tools/TestScene.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/Circle.h"
#include "engine/Image.h"
#include "engine/InputDispatcher.h"
#include "engine/Log.h"
#include "engine/Ring.h"
#include "engine/RoundedRect.h"
#include "engine/Star.h"
#include "presentation/AFXButton.h"
#include "presentation/SoundManager.h"

namespace letterfall::app {

namespace {

using engine::Color;
using engine::GradientKind;
using engine::Paint;
using engine::TextStyle;
using engine::Vector2;

// Places a node by its centre in canvas units (origin bottom-left, y up).
template <typename T>
T* Place(T* node, float x, float y, float width, float height) {
  // Anchors and pivot sit at the parent's centre, so half of the 1080 by 1920 canvas is
  // subtracted: x 150, y 1480 becomes an offset of (-390, 520). This holds only for a parent that
  // covers the canvas. Returning the node with its own type lets callers set a field such as
  // softness in the same statement.
  node->anchorMin = node->anchorMax = node->pivot = Vector2::Half();
  node->anchoredPosition = {x - 540.0f, y - 960.0f};
  node->sizeDelta = {width, height};
  return node;
}

// A child centred in its parent with an offset.
template <typename T>
T* Inside(T* node, float dx, float dy, float width, float height) {
  node->anchorMin = node->anchorMax = node->pivot = Vector2::Half();
  node->anchoredPosition = {dx, dy};
  node->sizeDelta = {width, height};
  return node;
}

// Sets only these four fields; callers switch on wrapping or best fit on the returned copy.
TextStyle Style(engine::FontFace face, float size, Color color,
                engine::TextAlign align = engine::TextAlign::MiddleCenter) {
  TextStyle style;
  style.face = face;
  style.fontSize = size;
  style.color = color;
  style.align = align;
  return style;
}

const Color kInk = Color::FromBytes(40, 36, 72);
const Color kGold = Color::FromBytes(255, 196, 64);
const Color kCoral = Color::FromBytes(255, 112, 112);
const Color kTeal = Color::FromBytes(56, 200, 190);
const Color kViolet = Color::FromBytes(120, 92, 230);
// Any layer above the tree: the scene shows the engine's layering, not the game's layers.
constexpr int kBadgeLayer = 10;

// The words Release accepts, compared whole and with exact case. None repeats a letter, which
// suits a swipe that can hold each key only once.
const char* const kWords[] = {"WORD", "WORDS", "SWORD", "ROW", "ROWS", "SOW", "ROD", "RODS", "DOS"};

// Without a SoundManager the scene stays usable and is merely silent.
void PlaySound(const std::string& name) {
  if (SoundManager::Instance) SoundManager::Instance->PlayAudioEffect(name);
}

}  // namespace

// Stretching to the parent gives Place the full area its centre-based offsets count on.
TestScene::TestScene() : engine::Node("TestScene") { StretchToParent(); }

// Siblings draw in the order they are created, so the backdrop comes first. BuildTray ends with
// the first Refresh, which needs the labels and the stroke made there.
void TestScene::OnCreate() {
  BuildBackdrop();
  BuildShapes();
  BuildTexts();
  BuildTray();
}

void TestScene::BuildBackdrop() {
  auto* sky = CreateChild<engine::RoundedRect>(
      "Backdrop", Paint::Gradient(GradientKind::Vertical, Color::FromBytes(28, 92, 120),
                                  Color::FromBytes(70, 40, 130)));
  sky->StretchToParent();
  // Soft glowing discs give the backdrop depth.
  const float bokeh[][4] = {{150, 1480, 300, 0.10f}, {940, 260, 260, 0.09f}};
  // A row holds centre x, centre y, diameter and alpha. Softness grows with the size: the 300 disc
  // gets 90, the 260 disc 78.
  for (const auto& b : bokeh) {
    auto* disc = CreateChild<engine::Circle>("Glow", Paint::Solid(Color(1, 1, 1, b[3])));
    Place(disc, b[0], b[1], b[2], b[2])->softness = b[2] * 0.3f;
  }
  auto* title = CreateChild<engine::Label>("Title", "Letterfall",
                                           Style(engine::FontFace::Display, 120, Color::White()));
  auto* shadow = CreateChild<engine::Label>(
      "TitleShadow", "Letterfall", Style(engine::FontFace::Display, 120, Color(0, 0, 0, 0.25f)));
  // The shadow lies 6 units to the right of the title and 6 below it. It was created after the
  // title and would cover it, so it then takes over the title's sibling index.
  Place(shadow, 546, 1784, 1000, 160);
  Place(title, 540, 1790, 1000, 160);
  shadow->SetSiblingIndex(title->SiblingIndex());  // behind the title
}

void TestScene::BuildShapes() {
  // A panel with a soft shadow: every script, icons and a size tag.
  auto* panelShadow =
      CreateChild<engine::RoundedRect>("PanelShadow", Paint::Solid(Color(0, 0, 0, 0.35f)), 48);
  // The shadow is 20 units larger than the panel and 18 lower. It reaches down to y 1082 while the
  // panel ends at 1110, so 28 units show below the panel and 10 on either side.
  Place(panelShadow, 540, 1372, 980, 580)->softness = 36;
  auto* panel = CreateChild<engine::RoundedRect>(
      "Panel",
      Paint::Gradient(GradientKind::Vertical, Color::FromBytes(236, 232, 250), Color::White()), 44);
  Place(panel, 540, 1390, 960, 560);

  // Row of shapes.
  float y = 875;
  auto* star = CreateChild<engine::Star>(
      "Star", Paint::Gradient(GradientKind::Radial, Color::FromBytes(255, 240, 150), kGold));
  Place(star, 130, y, 170, 170);
  // Kept so that OnUpdate can turn the star.
  spinner_ = star;
  auto* ball = CreateChild<engine::Circle>(
      "Ball", Paint::Gradient(GradientKind::Radial, Color::FromBytes(255, 190, 190), kCoral));
  Place(ball, 330, y, 160, 160);
  auto* ring = CreateChild<engine::Ring>(
      "Ring", Paint::Gradient(GradientKind::Horizontal, kTeal, kViolet), 22);
  Place(ring, 530, y, 160, 160);
  auto* pill = CreateChild<engine::RoundedRect>(
      "Pill", Paint::Gradient(GradientKind::Horizontal, kViolet, kTeal), 40);
  Place(pill, 750, y + 40, 220, 80);
  auto* square = CreateChild<engine::RoundedRect>("Square", Paint::Solid(kGold), 0);
  Place(square, 700, y - 60, 70, 70)->localRotation = 30;
  // Three points with the inner corners as far out as the tips (ratio 1) give six even corners.
  auto* hexagon = CreateChild<engine::Star>("Hexagon", Paint::Solid(kTeal), 3);
  hexagon->innerRatio = 1.0f;
  Place(hexagon, 820, y - 60, 90, 90);

  // An opacity group: the whole group at half opacity.
  auto* group = CreateChild<engine::Node>("OpacityGroup");
  Place(group, 960, y, 200, 200)->opacity = 0.5f;
  // The discs are 110 wide with centres 50 apart, so they overlap by 60. The overlap is where
  // fading the group as a whole looks different from fading each disc by itself.
  Inside(group->CreateChild<engine::Circle>("GroupA", Paint::Solid(kCoral)), -25, 0, 110, 110);
  Inside(group->CreateChild<engine::Circle>("GroupB", Paint::Solid(kTeal)), 25, 0, 110, 110);

  // Lines of several widths and a zig-zag with round joins.
  auto* lines = CreateChild<engine::Line>("Lines");
  Place(lines, 540, 745, 1080, 100);
  // Points are relative to the node's centre at (540, 745), so the first one lands at canvas (80,
  // 725).
  lines->points = {{-460, -20}, {-340, 30}, {-220, -20}, {-100, 30}};
  lines->width = 14;
  lines->lineColor = kGold;
  auto* thin = CreateChild<engine::Line>("ThinLine");
  Place(thin, 540, 745, 1080, 100);
  thin->points = {{-20, -30}, {200, 30}};
  thin->width = 2;
  thin->lineColor = Color::White();

  // Progress bar (fill amount) and a picture with a radial fill.
  auto* track =
      CreateChild<engine::RoundedRect>("BarTrack", Paint::Solid(Color(0, 0, 0, 0.3f)), 22);
  Place(track, 700, 745, 300, 44);
  auto* bar = CreateChild<engine::RoundedRect>(
      "Bar", Paint::Gradient(GradientKind::Horizontal, kTeal, kGold), 22);
  // The bar has the same box as its track; a fill of 0.65 shows 195 of the 300 units and leaves
  // the rest of the track visible.
  Place(bar, 700, 745, 300, 44)->fillAmount = 0.65f;
  auto* coin = CreateChild<engine::Image>("Coin", "Textures/coin");
  Place(coin, 920, 745, 96, 96);
  auto* timer = CreateChild<engine::Image>("CoinTimer", "Textures/coin");
  Place(timer, 1020, 745, 80, 80);
  timer->fillMethod = engine::FillMethod::Radial360;
  timer->fillAmount = 0.7f;

  // A badge early in the tree but in its own sorting layer, so it shows on top of the panel.
  auto* badge = CreateChild<engine::Circle>("Badge", Paint::Solid(kCoral));
  Place(badge, 990, 1640, 90, 90);
  badge->overrideSorting = true;
  badge->sortingOrder = kBadgeLayer;
  // Index 2 puts the badge before the panel, which reaches x 1020 and y 1670 and would cover much
  // of a badge that starts at x 945 and y 1595. Only the sorting override brings it to the front.
  badge->SetSiblingIndex(2);
  auto* badgeText = badge->CreateChild<engine::Label>(
      "BadgeText", "9", Style(engine::FontFace::Bold, 50, Color::White()));
  badgeText->StretchToParent();

  // Not drawn: a red block that must never show.
  auto* hidden = CreateChild<engine::RoundedRect>("HiddenNode", Paint::Solid(Color(1, 0, 0, 1)));
  // It spans the whole canvas, so an engine that ignored the visible flag would cover the shapes
  // in red.
  Place(hidden, 540, 960, 1080, 1920)->visible = false;
}

void TestScene::BuildTexts() {
  struct Line {
    const char* name;
    const char* text;
    engine::FontFace face;
    float size;
  };
  const Line lines[] = {
      {"LatinText", "Ärger · Øl · Świat · Příliš · Őrült · Ñandú", engine::FontFace::Bold, 50},
      {"CyrillicText", "Привет, мир! Ёжик в тумане", engine::FontFace::Regular, 50},
      {"JapaneseText", "ことばパズル・単語を見つけよう", engine::FontFace::Bold, 50},
      {"IconText", "\uf005  \uf0eb  \uf074  \uf013  \uf015  \uf02d  \uf028  \uf00d",
       engine::FontFace::Icons, 56},
      {"RichText", "Level <size=84>12</size> of 40  \uf005", engine::FontFace::Bold, 46},
  };
  // Five rows, 88 apart, run from y 1610 down to 1258 and stay inside the panel, which spans 1110
  // to 1670. Another row has to keep within that range.
  float y = 1610;
  for (const Line& line : lines) {
    TextStyle style = Style(line.face, line.size, kInk);
    style.bestFit = true;  // the widest language must still fit the panel
    auto* label = CreateChild<engine::Label>(line.name, line.text, style);
    Place(label, 540, y, 900, 90);
    y -= 88;
  }
  TextStyle wrapped =
      Style(engine::FontFace::Regular, 30, Color::White(), engine::TextAlign::UpperLeft);
  wrapped.wrap = true;
  auto* paragraph = CreateChild<engine::Label>(
      "WrappedText",
      "Swipe across the round keys to spell a word. Long lines wrap at spaces "
      "and 日本語の文も折り返します。",
      wrapped);
  Place(paragraph, 540, 1040, 900, 80);
  TextStyle fit = Style(engine::FontFace::Display, 60, kGold);
  fit.bestFit = true;
  // Best fit may shrink the text from 60 down to this size, no further.
  fit.minFontSize = 20;
  auto* fitted =
      CreateChild<engine::Label>("BestFitText", "Best fit shrinks a long title to its box", fit);
  Place(fitted, 540, 970, 600, 50);
}

// Creation order sets the layering here: the tray, then the picked word and the stroke, then the
// keys, so the stroke runs over the tray but under the highlights and letters.
void TestScene::BuildTray() {
  // The button: a glossy pill with an icon label and a click sound.
  auto* button = CreateChild<engine::RoundedRect>(
      "TestButton",
      Paint::Gradient(GradientKind::Vertical, Color::FromBytes(40, 170, 90),
                      Color::FromBytes(110, 230, 140)),
      50);
  Place(button, 540, 645, 360, 90);
  button->touchable = true;
  auto* caption = button->CreateChild<engine::Label>(
      "Caption", "\uf04b  Play", Style(engine::FontFace::Bold, 48, Color::White()));
  caption->StretchToParent();
  button->CreateChild<AFXButton>(UIAFX::play_click);
  // The handler captures the scene, so its connection is kept in a member of the scene, as are
  // those of the keys below.
  connections_.push_back(button->onClick.Connect([this](const engine::PointerEvent&) {
    ++clicks_;
    Refresh();
  }));

  status_ = CreateChild<engine::Label>("Status", "",
                                       Style(engine::FontFace::Bold, 30, Color(1, 1, 1, 0.85f)));
  Place(status_, 540, 20, 1000, 40);

  Vector2 center{540, 292};
  auto* trayShadow = CreateChild<engine::Circle>("TrayShadow", Paint::Solid(Color(0, 0, 0, 0.3f)));
  Place(trayShadow, center.x, center.y - 12, 540, 540)->softness = 30;
  auto* tray = CreateChild<engine::Circle>(
      "Tray", Paint::Gradient(GradientKind::Radial, Color(1, 1, 1, 0.95f),
                              Color(0.86f, 0.88f, 0.98f, 0.95f)));
  Place(tray, center.x, center.y, 520, 520);
  auto* rim = CreateChild<engine::Ring>("TrayRim", Paint::Solid(Color(1, 1, 1, 0.6f)), 8);
  Place(rim, center.x, center.y, 536, 536);

  picked_ = CreateChild<engine::Label>("Picked", "", Style(engine::FontFace::Display, 64, kViolet));
  Place(picked_, center.x, center.y, 300, 90);
  stroke_ = CreateChild<engine::Line>("Stroke");
  stroke_->StretchToParent();
  stroke_->width = 22;
  stroke_->lineColor = kViolet.WithAlpha(0.85f);

  std::string letters = kTrayLetters;
  for (size_t i = 0; i < letters.size(); ++i) {
    // The first letter sits at the top and the others follow clockwise, since the angle falls
    // while y points up. With five letters the step is 72 degrees: the first key is at (540, 462),
    // the second at about (702, 344). A key reaches 170 + 75 = 245 units from the centre, inside
    // the tray's radius of 260.
    float angle =
        std::numbers::pi_v<float> / 2 - 2 * std::numbers::pi_v<float> * i / letters.size();
    Vector2 at = center + Vector2{std::cos(angle), std::sin(angle)} * 170.0f;
    std::string letter(1, letters[i]);
    // The disc itself is fully transparent and serves as the touch area; what shows is the
    // highlight, made first, and the letter on top of it.
    auto* key = CreateChild<engine::Circle>("Key_" + letter, Paint::Solid(Color(1, 1, 1, 0)));
    Place(key, at.x, at.y, 150, 150);
    key->touchable = true;
    auto* highlight = key->CreateChild<engine::Circle>(
        "Highlight",
        Paint::Gradient(GradientKind::Radial, Color::FromBytes(160, 130, 255), kViolet));
    highlight->StretchToParent();
    highlight->visible = false;
    auto* label = key->CreateChild<engine::Label>("Letter", letter,
                                                  Style(engine::FontFace::Display, 96, kInk));
    label->StretchToParent();
    keys_.push_back({key, highlight, letter});
    // Handlers refer to a key by its index in keys_, as selected_ does, so the order of keys_ must
    // not change once they are connected.
    connections_.push_back(
        key->onPointerDown.Connect([this, i](const engine::PointerEvent&) { KeyPressed(i); }));
    connections_.push_back(
        key->onPointerEnter.Connect([this, i](const engine::PointerEvent&) { KeyEntered(i); }));
  }
  Refresh();
}

// The flag has to be set first, because KeyEntered ignores keys while nothing is pressed. That
// also keeps a pointer that merely passes over the tray from selecting letters.
void TestScene::KeyPressed(size_t index) {
  pressed_ = true;
  KeyEntered(index);
}

void TestScene::KeyEntered(size_t index) {
  if (!pressed_) return;
  // A new key is appended; going back to the one before last undoes the last step. With W, O, R
  // selected, entering O drops R and plays "unletter2", while entering W or R again changes
  // nothing. The sound number is the length after the change.
  auto it = std::find(selected_.begin(), selected_.end(), index);
  if (it == selected_.end()) {
    selected_.push_back(index);
    PlaySound("letter" + std::to_string(selected_.size()));
  } else if (selected_.size() >= 2 && selected_[selected_.size() - 2] == index) {
    selected_.pop_back();
    PlaySound("unletter" + std::to_string(selected_.size()));
  }
  Refresh();
}

// Ends the swipe. The word becomes lastWord_ even when it is unknown, but joins found_ only when
// it is known and new, so found_ holds no duplicates. A plain tap on one key gives a one-letter
// word, which counts as wrong.
void TestScene::Release() {
  std::string word;
  for (size_t i : selected_) word += keys_[i].letter;
  if (!word.empty()) {
    lastWord_ = word;
    bool known = std::find(std::begin(kWords), std::end(kWords), word) != std::end(kWords);
    bool again = std::find(found_.begin(), found_.end(), word) != found_.end();
    if (known && !again) found_.push_back(word);
    const char* sound = !known ? "word_wrong" : again ? "word_already" : "word_right";
    engine::LogInfo("test scene: swiped " + word + " (" + sound + ")");
    PlaySound(sound);
  }
  // State is cleared before Refresh, so that the highlights, the stroke and the picked word
  // disappear with it.
  selected_.clear();
  pressed_ = false;
  Refresh();
}

// The release is polled here because the finger may lift anywhere, also away from the keys, which
// listen only for down and enter. The star's turn is scaled by dt, so its speed does not depend on
// the frame rate.
void TestScene::OnUpdate(float dt) {
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  if (input && pressed_) {
    // The stroke follows the finger while the keys handle entering.
    if (input->PointerWentUp())
      Release();
    else
      Refresh();
  }
  if (spinner_) spinner_->localRotation += dt * 30.0f;
}

// Rebuilds everything from the state instead of patching it, so calling it again without a change
// is harmless.
void TestScene::Refresh() {
  std::vector<Vector2> points;
  std::string word;
  for (size_t k = 0; k < keys_.size(); ++k) {
    bool on = std::find(selected_.begin(), selected_.end(), k) != selected_.end();
    keys_[k].highlight->visible = on;
  }
  for (size_t i : selected_) {
    // The line takes points in its own space, hence the conversion from world positions.
    points.push_back(stroke_->InverseTransformPoint(keys_[i].node->WorldPosition()));
    word += keys_[i].letter;
  }
  engine::InputDispatcher* input = engine::InputDispatcher::Current();
  // While pressed, the pointer is added as a last, loose end: two selected letters give three
  // points. Without a dispatcher the stroke ends at the last key.
  if (input && pressed_ && !points.empty())
    points.push_back(stroke_->InverseTransformPoint(input->PointerPosition()));
  stroke_->points = points;
  picked_->text = word;
  std::string found;
  // Joins the words as "WORD, ROW"; with none found the status shows a dash.
  for (const std::string& w : found_) found += (found.empty() ? "" : ", ") + w;
  status_->text = "Found: " + (found.empty() ? std::string("-") : found) +
                  "    Clicks: " + std::to_string(clicks_);
}

// Adds the scene's fields to the caller's dump. The words come in the order they were found, and a
// swipe still in progress is not included.
void TestScene::FillDump(DumpValue& dump) const {
  dump["scene"] = "TestScene";
  std::vector<std::string> letters;
  for (const Key& key : keys_) letters.push_back(key.letter);
  dump["tray"] = DumpValue::ArrayOf(letters);
  dump["found"] = DumpValue::ArrayOf(found_);
  dump["lastWord"] = lastWord_;
  dump["clicks"] = clicks_;
}

// Lists the keys clockwise from the top. The node pointers still belong to the scene's tree, so
// they must not be used after the scene is gone.
std::vector<TrayKeyInfo> TestScene::TrayKeys() const {
  std::vector<TrayKeyInfo> keys;
  for (const Key& key : keys_) keys.push_back({key.letter, key.node});
  return keys;
}

}  // namespace letterfall::app
