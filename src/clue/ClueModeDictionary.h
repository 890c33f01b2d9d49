#pragma once
// ClueModeDictionary: the dictionary page of the clue mode: the board words
// found so far in this level, in the order found, each with its clue. Built
// anew at every opening; the list scrolls by dragging once the page has
// opened. A popup of the play screen's popup layer, closed through the
// popup stack like the others.
#include <functional>
#include <string>
#include <vector>

#include "clue/DicClueCard.h"
#include "dictionary/DictionaryPopupState.h"
#include "screens/GUIShadowViewController.h"

namespace letterfall {

class MatchedWordHandler;

class ClueModeDictionary : public GUIShadowViewController, public IDictionaryPopup {
 public:
  static constexpr double kScrollLock = 0.5;
  static constexpr double kCloseFade = 0.3;
  static constexpr float kGap = 22;

  using TextLookup =
      std::function<std::string(const std::string& key, const std::string& fallback)>;

  // `record` holds the level's words, the found ones and their clues; it
  // outlives the page.
  ClueModeDictionary(const MatchedWordHandler& record, TextLookup text);

  engine::Node* ScrolCtr = nullptr;  // the list's viewport
  engine::Node* cardPanelTrans = nullptr;
  bool scrolling = false;
  bool didCloseView = false;

  // (word, clue) of the entries shown, top first.
  const std::vector<std::pair<std::string, std::string>>& Entries() const { return entries_; }
  void ScrollTo(float offset);
  float ScrollOffset() const { return offset_; }
  float MaxOffset() const;
  void CloseView() override;

  DictionaryPopupState State() const override;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnUpdate(float dt) override;

 private:
  void BuildEntries();
  void Place();
  std::string Text(const std::string& key, const std::string& fallback) const;

  const MatchedWordHandler& record_;
  TextLookup text_;
  engine::Label* empty_ = nullptr;
  std::vector<DicClueCard*> cards_;
  std::vector<std::pair<std::string, std::string>> entries_;
  float offset_ = 0;
  bool dragging_ = false;
  float lastY_ = 0;
};

}  // namespace letterfall
