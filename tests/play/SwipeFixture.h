#pragma once
// The swipe pieces on a tray of given letters in a world stepped frame by
// frame: the hub, the play screen controller, the swipe tracker, the
// selection, the stroke line and the picked-letters strip, with a fake popup
// stack whose two notifications the pieces listen to, and a judge that keeps
// the letters it is handed. Sounds are recorded.
#include <memory>
#include <string>
#include <vector>

#include "NoStandingReactions.h"
#include "PlainBoardParts.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"
#include "play/GUILinePath.h"
#include "play/GameEventController.h"
#include "play/GestureController.h"
#include "play/LetterTray.h"
#include "play/PickedUpLetterSelection.h"
#include "play/PickupLetterTextController.h"
#include "play/PlayGameViewController.h"
#include "play/WordGestureReceiver.h"

namespace letterfall::testing {

// The judge's side of the selection: keeps the letters; Clean() empties them
// as a judgement does.
struct KeptStrokeLetters final : StrokeLetters {
  void SetPickedLetters(std::vector<std::string> picked) override { letters = std::move(picked); }
  void ClearPickedLetters() override { letters.clear(); }
  engine::Sink<void()> LettersCleaned() override { return cleaned.AsSink(); }
  void Clean() {
    letters.clear();
    cleaned.Raise();
  }
  std::vector<std::string> letters;
  engine::Signal<void()> cleaned;
};

// The play screen's doors lead nowhere here.
struct ClosedPlayScreenDoors final : PlayScreenDoors {
  void ShowBackgroundCanvas() override {}
  void OpenMainDictionary() override {}
  void OpenBonusWordDictionary() override {}
};

class SwipeFixture {
 public:
  explicit SwipeFixture(std::string letters) : input(world), letters_(std::move(letters)) {
    engine::Node& root = world.Root();
    hub = root.CreateChild<GameEventController>(standing);
    view = root.CreateChild<PlayGameViewController>(doors);
    overlay.popupViewClear = &popupClear;
    overlay.popupViewOnScreen = &popupOnScreen;
    gesture = view->CreateChild<GestureController>(*hub, *view, overlay, boardClue);
    selection = view->CreateChild<PickedUpLetterSelection>(*hub, *view, judge, overlay);
    tray = view->CreateChild<LetterTray>(LetterTray::Sources{
        [this] { return letters_; }, [this](std::string_view name) { sounds.emplace_back(name); }});
    tray->anchoredPosition = {0, -500};
    line = tray->CreateChild<GUILinePath>(*hub, *view, overlay);
    line->SetSiblingIndex(tray->letterTransform->SiblingIndex());
    strip = view->CreateChild<PickupLetterTextController>(*view, overlay);
    gesture->targetRect = tray->letterTransform;
    world.StepFrames(1);
    tray->LayoutLetterAtTray();
  }

  // Canvas point of key `slot`'s centre.
  engine::Vector2 KeyPoint(size_t slot) const {
    return tray->letterObjectRects[slot]->WorldPosition();
  }
  void Down(engine::Vector2 p) {
    input.PointerDown(p);
    world.StepFrames(2);
  }
  void Move(engine::Vector2 p) {
    input.PointerMove(p);
    world.StepFrames(2);
  }
  void Up(engine::Vector2 p) {
    input.PointerUp(p);
    world.StepFrames(2);
  }
  std::string Selected() const {
    std::string word;
    for (WordGestureReceiver* key : selection->pickedUpWords()) word += key->character;
    return word;
  }
  // The stroke's anchors as slot numbers, "F" for the finger point.
  std::string LineSlots() const {
    std::string out;
    for (size_t i = 0; i < line->anchorPointsList.size(); ++i) {
      bool matched = false;
      for (size_t s = 0; s < tray->letterAnchorPositions.size(); ++s) {
        if (i + 1 < line->anchorPointsList.size() &&
            line->anchorPointsList[i] == tray->letterObjectRects[s]->LocalPosition()) {
          out += tray->letterObjectRects[s]->character;
          matched = true;
          break;
        }
      }
      if (!matched) out += "F";
    }
    return out;
  }

  ClosedPlayScreenDoors doors;  // outlives the screen: declared before the world
  KeptStrokeLetters judge;      // outlives the world's nodes
  NoStandingReactions standing;
  PlainBoardClue boardClue;  // plain mode: presses never wait for clue cards
  engine::World world;
  engine::InputDispatcher input;
  engine::Signal<void()> popupClear, popupOnScreen;
  PlayOverlaySignals overlay;
  GameEventController* hub = nullptr;
  PlayGameViewController* view = nullptr;
  GestureController* gesture = nullptr;
  PickedUpLetterSelection* selection = nullptr;
  LetterTray* tray = nullptr;
  GUILinePath* line = nullptr;
  PickupLetterTextController* strip = nullptr;
  std::vector<std::string> sounds;

 private:
  std::string letters_;
};

}  // namespace letterfall::testing
