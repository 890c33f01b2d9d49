#pragma once
// A plain owner of the content stores of one run: the archive access, the
// language service, the level, chapter and dictionary stores, wired so that a
// language change rebuilds levels, then chapters, then the bonus words, in
// that order. Used by the game's start-up, the content commands and tests.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "content/ChapterData.h"
#include "content/ContentArchive.h"
#include "content/LanguageService.h"
#include "content/LevelData.h"
#include "content/WordDictionary.h"
#include "engine/KeyValueStore.h"
#include "engine/Resources.h"
#include "engine/Signal.h"

namespace letterfall {

class ContentStores {
 public:
  // `hooks` gives the dictionary its links upward; its language and clue
  // hooks are filled in here. `isShowClueGameMode` may be empty (never clue).
  ContentStores(const engine::Resources& resources, std::string archivePassword,
                engine::KeyValueStore& store, std::string_view deviceLanguageName,
                std::function<bool()> isShowClueGameMode, WordDictionaryHooks hooks = {});

  // Builds the level and chapter lists, starts the dictionary workers and
  // follows language changes from then on. Archive failures throw ContentReadError.
  void Load();
  // Load in two halves, for a start-up that keeps its frames: the level list
  // is read on a worker; once LoadingReady(), FinishLoading() installs it,
  // builds the chapters and starts the dictionary (it waits if called
  // earlier).
  void StartLoading();
  bool LoadingReady() const { return levels_->ReadingDone(); }
  void FinishLoading();

  const ContentArchive& Archive() const { return archive_; }
  LanguageService& Language() { return language_; }
  LevelData& Levels() { return *levels_; }
  ChapterData& Chapters() { return *chapters_; }
  WordDictionary& Dictionary() { return *dictionary_; }

 private:
  ContentArchive archive_;
  LanguageService language_;
  std::unique_ptr<LevelData> levels_;
  std::unique_ptr<ChapterData> chapters_;
  std::unique_ptr<WordDictionary> dictionary_;
  engine::Connection languageChanged_;
};

}  // namespace letterfall
