#pragma once
// What the level holder (GameInfoHolder) plays from: the level list and the
// chapters of the current language, and the notice that the language
// changed (the lists are rebuilt by then). StoredPlayContent reads them
// from the game's content stores; tests give their own lists.
#include <memory>
#include <vector>

#include "content/ChapterData.h"
#include "content/ContentStores.h"
#include "content/LanguageService.h"
#include "content/WordLevel.h"
#include "engine/Signal.h"

namespace letterfall {

class PlayContent {
 public:
  virtual ~PlayContent() = default;
  // Element N-1 is level N.
  virtual const std::vector<std::shared_ptr<WordLevel>>& Levels() const = 0;
  virtual ChapterData& Chapters() const = 0;
  virtual engine::Sink<void()> LanguageChanged() = 0;
};

// The content stores' lists; the stores outlive it.
class StoredPlayContent final : public PlayContent {
 public:
  explicit StoredPlayContent(ContentStores& content) : content_(content) {}
  const std::vector<std::shared_ptr<WordLevel>>& Levels() const override {
    return content_.Levels().allLevelsData();
  }
  ChapterData& Chapters() const override { return content_.Chapters(); }
  engine::Sink<void()> LanguageChanged() override {
    return content_.Language().ChangeLanguageEvent();
  }

 private:
  ContentStores& content_;
};

}  // namespace letterfall
