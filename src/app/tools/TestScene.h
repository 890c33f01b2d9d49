#pragma once
// The renderer's test scene: one of every drawable
// (gradients, rounded rectangles, soft shadows, circles, rings, stars,
// lines, a picture with radial and bar fills, opacity groups, a sorting
// layer, a hidden node), text in Latin, Cyrillic and Japanese with icons and
// a size tag, a button with a click sound, and a tray of round letter keys
// that a swipe selects (with the letter sounds and a stroke line). It also
// answers the script driver as the game's probe. Owned by the World's tree.
#include <string>
#include <vector>

#include "app/tools/GameProbe.h"
#include "engine/Label.h"
#include "engine/Line.h"
#include "engine/Node.h"

namespace letterfall::app {

class TestScene : public engine::Node, public GameProbe {
 public:
  static constexpr const char* kTrayLetters = "WORDS";

  TestScene();

  void FillDump(DumpValue& dump) const override;
  std::vector<TrayKeyInfo> TrayKeys() const override;

  const std::string& LastWord() const { return lastWord_; }

 protected:
  void OnCreate() override;
  void OnUpdate(float dt) override;

 private:
  struct Key {
    engine::Node* node;
    engine::Node* highlight;
    std::string letter;
  };
  void BuildBackdrop();
  void BuildShapes();
  void BuildTexts();
  void BuildTray();
  void KeyPressed(size_t index);
  void KeyEntered(size_t index);
  void Release();
  void Refresh();

  std::vector<Key> keys_;
  std::vector<size_t> selected_;
  engine::Line* stroke_ = nullptr;
  engine::Label* picked_ = nullptr;
  engine::Label* status_ = nullptr;
  engine::Node* spinner_ = nullptr;
  std::vector<std::string> found_;
  std::string lastWord_;
  bool pressed_ = false;
  int clicks_ = 0;
  std::vector<engine::Connection> connections_;
};

}  // namespace letterfall::app
