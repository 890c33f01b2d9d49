// The input stack through the dispatcher over a real tree: which layer
// hears an event first, what a modal layer keeps from the screen, where a
// press may land, and a layer that closes itself (or opens another) while
// it handles an event.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/InputDispatcher.h"
#include "engine/RoundedRect.h"
#include "engine/World.h"

namespace engine {
namespace {

// A layer that records what reaches it and does what the test asks.
class Probe : public InputLayer {
 public:
  Probe(std::string name, std::vector<std::string>& heard, bool modal)
      : name_(std::move(name)), heard_(heard), modal_(modal) {}
  std::string_view LayerName() const override { return name_; }
  bool Modal() const override { return modal_; }
  bool OnKey(Key key) override {
    heard_.push_back(name_ + (key == Key::Back ? " back" : " key"));
    if (onKey) return onKey(key);
    return takes;
  }
  bool OnLetter(char32_t) override {
    heard_.push_back(name_ + " letter");
    return false;
  }
  PressRoute OnPress(Vector2 point) override {
    heard_.push_back(name_ + " press");
    return InputLayer::OnPress(point);
  }
  Node* LayerRoot() const override { return root; }
  Node* DefaultButton() const override { return button; }

  bool takes = false;
  std::function<bool(Key)> onKey;
  Node* root = nullptr;
  Node* button = nullptr;

 private:
  std::string name_;
  std::vector<std::string>& heard_;
  bool modal_;
};

class InputLayersTest : public ::testing::Test {
 protected:
  InputLayersTest() {
    screenKeys = input.onKey.Connect([this](KeyPress&) { heard.push_back("screen key"); });
    screenLetters =
        input.onLetterKey.Connect([this](char32_t) { heard.push_back("screen letter"); });
  }

  // A touchable square of side 200 centred on a canvas point, clicks journalled.
  RoundedRect* Button(Node& parent, const std::string& name, Vector2 center) {
    auto* button = parent.CreateChild<RoundedRect>(name, Paint::Solid(Color::White()));
    button->anchoredPosition = center - Vector2{540, 960};
    button->sizeDelta = {200, 200};
    button->touchable = true;
    clicks.push_back(button->onClick.Connect(
        [this, name](const PointerEvent&) { heard.push_back("click " + name); }));
    return button;
  }
  Node& Group(const std::string& name) {
    auto* group = world.Root().CreateChild<Node>(name);
    group->StretchToParent();
    return *group;
  }
  void Tap(Vector2 point) {
    input.PointerDown(point);
    input.PointerUp(point);
    world.StepFrames(2);
  }

  World world;
  InputDispatcher input{world};
  std::vector<std::string> heard;
  Connection screenKeys, screenLetters;
  std::vector<Connection> clicks;
};

TEST_F(InputLayersTest, EventsGoTopFirstByRankAndStopAtTheFirstModalLayer) {
  Probe popupA("popupA", heard, false), popupB("popupB", heard, true), guide("guide", heard, false),
      below("below", heard, true);
  InputLayers& layers = input.Layers();
  layers.Push(below, InputLayer::Rank::Popup);
  layers.Push(popupA, InputLayer::Rank::Popup);
  layers.Push(guide, InputLayer::Rank::Guide);
  world.StepFrames(1);
  // Pushed later but of a lower rank than the guide: beneath it, above popupA.
  layers.Push(popupB, InputLayer::Rank::Popup);
  EXPECT_FALSE(layers.Contains(popupB));  // not before the frame ends
  world.StepFrames(1);
  ASSERT_EQ(layers.TopFirst(), (std::vector<InputLayer*>{&guide, &popupB, &popupA, &below}));

  input.KeyDown(Key::Back);
  input.LetterKey(U'A');
  world.StepFrames(1);
  // The modal popupB keeps both from the layers beneath and from the screen.
  EXPECT_EQ(heard, (std::vector<std::string>{"guide back", "popupB back", "guide letter",
                                             "popupB letter"}));
  EXPECT_FALSE(input.BackWentDown());

  heard.clear();
  layers.Remove(popupB);
  layers.Remove(below);
  world.StepFrames(1);
  input.KeyDown(Key::Space);
  input.LetterKey(U'B');
  world.StepFrames(1);
  // No modal layer: every layer hears them, then the screen.
  EXPECT_EQ(heard, (std::vector<std::string>{"guide key", "popupA key", "screen key",
                                             "guide letter", "popupA letter", "screen letter"}));
}

TEST_F(InputLayersTest, ATakenKeyGoesNoFurtherAndUntakenBackReachesTheScreen) {
  Probe top("top", heard, false);
  input.Layers().Push(top, InputLayer::Rank::Overlay);
  world.StepFrames(1);
  top.takes = true;
  input.KeyDown(Key::Back);
  world.StepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"top back"}));
  EXPECT_FALSE(input.BackWentDown());

  heard.clear();
  top.takes = false;
  input.KeyDown(Key::Back);
  world.StepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"top back", "screen key"}));
  EXPECT_TRUE(input.BackWentDown());
}

TEST_F(InputLayersTest, AModalLayerConfinesThePressToItsNodesAndEnterPressesItsDefault) {
  Node& screen = Group("Screen");
  Button(screen, "Under", {540, 960});
  Button(screen, "Aside", {540, 300});
  Node& popup = Group("Popup");
  Node* ok = Button(popup, "Ok", {540, 960});
  Probe layer("popup", heard, true);
  layer.root = &popup;
  layer.button = ok;
  input.Layers().Push(layer, InputLayer::Rank::Popup);
  world.StepFrames(1);

  Tap({540, 300});  // a screen button outside the popup's nodes
  Tap({540, 960});  // the popup's button
  input.EnterKey();
  world.StepFrames(3);
  EXPECT_EQ(heard, (std::vector<std::string>{"popup press", "popup press", "click Ok", "popup key",
                                             "popup press", "click Ok"}));

  // A modal layer without nodes keeps the press from everything.
  heard.clear();
  layer.root = nullptr;
  Tap({540, 960});
  EXPECT_EQ(heard, (std::vector<std::string>{"popup press"}));
}

TEST_F(InputLayersTest, ALayerMayCloseItselfAndOpenAnotherWhileHandlingAKey) {
  Probe tip("tip", heard, true), next("next", heard, true);
  InputLayers& layers = input.Layers();
  layers.Push(tip, InputLayer::Rank::Guide);
  world.StepFrames(1);
  tip.onKey = [&](Key) {
    layers.Remove(tip);
    layers.Push(next, InputLayer::Rank::Guide);
    return true;
  };
  // Two keys in one frame: both reach the tip, whose changes wait for the frame's end.
  input.KeyDown(Key::Back);
  input.KeyDown(Key::Back);
  world.StepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"tip back", "tip back"}));
  EXPECT_EQ(layers.TopFirst(), (std::vector<InputLayer*>{&next}));

  heard.clear();
  next.takes = true;
  input.KeyDown(Key::Back);
  world.StepFrames(1);
  EXPECT_EQ(heard, (std::vector<std::string>{"next back"}));
}

TEST(InputLayerSlotTest, ADroppedSlotLeavesTheStackAtOnceAndOutlivingTheStackIsSafe) {
  std::vector<std::string> heard;
  Probe a("a", heard, true), b("b", heard, true);
  auto layers = std::make_unique<InputLayers>();
  {
    InputLayerSlot slot(*layers, a, InputLayer::Rank::Popup);
    slot.Push();
    layers->ApplyPending();
    ASSERT_TRUE(layers->Contains(a));
  }
  EXPECT_FALSE(layers->Contains(a));
  auto slot = std::make_unique<InputLayerSlot>(*layers, b, InputLayer::Rank::Popup);
  slot->Push();
  layers.reset();
  slot->Remove();  // the stack has gone: nothing to do
  slot.reset();
}

}  // namespace
}  // namespace engine
