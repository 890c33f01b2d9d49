/*
 * Gives the level, chapter and dictionary stores callbacks for the current language, then fills
 * them in two steps, StartLoading before FinishLoading, which Load runs back to back.
 */
#include "content/ContentStores.h"

namespace letterfall {

ContentStores::ContentStores(const engine::Resources& resources, std::string archivePassword,
                             engine::KeyValueStore& store, std::string_view deviceLanguageName,
                             std::function<bool()> isShowClueGameMode, WordDictionaryHooks hooks)
    : archive_(resources, std::move(archivePassword)),
      language_(resources, store, deviceLanguageName) {
  // Captures `this`, so the object must stay at its address once built. The language is looked up
  // on each call, not fixed here.
  auto current = [this] { return language_.CurrentLanguage(); };
  auto clue = [show = std::move(isShowClueGameMode)] { return show && show(); };
  levels_ = std::make_unique<LevelData>(archive_, current, clue);
  chapters_ = std::make_unique<ChapterData>(archive_, current);
  hooks.currentLanguage = current;
  hooks.isShowClueGameMode = clue;
  dictionary_ = std::make_unique<WordDictionary>(archive_, std::move(hooks));
}

void ContentStores::Load() {
  StartLoading();
  FinishLoading();
}

void ContentStores::StartLoading() { levels_->StartReading(); }

void ContentStores::FinishLoading() {
  levels_->FinishReading();
  chapters_->CreateWordChapterArray();
  dictionary_->Start();
  // Connected last, so a language change can only rebuild stores that were already filled once.
  languageChanged_ = language_.ChangeLanguageEvent().Connect([this] {
    levels_->CreateWordLevelArray();
    chapters_->CreateWordChapterArray();
    dictionary_->OnLanguageChanged();
  });
}

}  // namespace letterfall
