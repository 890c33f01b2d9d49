// The word dictionary: the main dictionary of the found words, the small
// dictionary of a tapped board cell, the bonus-word list and its detail, the
// completion screen's dictionary button, and the English-only rule for the
// buttons. Meanings come from the meanings table the content workers publish.
#include "app/wiring/WiringUnits.h"
#include "content/ContentStores.h"
#include "dictionary/BonusDictionaryDetailViewController.h"
#include "dictionary/BonusDictionaryViewController.h"
#include "dictionary/DictionaryActive.h"
#include "dictionary/DictionaryViewController.h"
#include "dictionary/SimpleDictionaryViewController.h"
#include "engine/Palette.h"
#include "play/LetterGridLayout.h"
#include "play/MatchedWordHandler.h"
#include "play/PlayGameView.h"
#include "play/PlayGameViewController.h"
#include "screens/UIViewAnimatableButton.h"
#include "screens/UIViewController.h"

namespace letterfall::app {

namespace {

constexpr int kCompleteDictionarySlot = 7;  // the completion screen's button row

// The content's meanings, texts and found bonus words, and the level's
// found words.
class ContentBook final : public DictionaryBook {
 public:
  ContentBook(ContentStores& content, const MatchedWordHandler& record)
      : content_(content), record_(record) {}
  std::string Meaning(const std::string& lowerWord) const override {
    auto meaning = content_.Dictionary().FindMeaning(lowerWord);
    return meaning ? meaning->Description() : std::string();
  }
  std::string Text(const std::string& key, const std::string& fallback) const override {
    return content_.Language().GetStringByKey(key, fallback);
  }
  std::vector<std::string> FoundWords() const override { return record_.matchedLevelWord; }
  std::vector<std::string> FoundBonusWords() const override {
    return content_.Dictionary().playerDiscoveredBonusWord();
  }

 private:
  ContentStores& content_;
  const MatchedWordHandler& record_;
};

std::function<bool()> HasMeanings(ContentStores* content) {
  return [content] { return content->Language().CurrentLanguage() == LanguageType::EN; };
}

// Slot 7: the dictionary button of the completion screen, routed through the
// screen's state machine like the play screen's.
UIViewButton* AddCompletionButton(UIViewController& views) {
  auto* slot = views.CreateChild<UIViewAnimatableButton>("CompleteDictionarySlot");
  slot->SetAnchors({0, 1}, {0, 1});  // the top bar, on screens of any height
  slot->SetSize({0, 0});
  slot->homePosition = {90, -80};
  slot->slideOffset = {0, 300};
  slot->SetEntered(false);
  views.ButtonAnimationController[kCompleteDictionarySlot] = slot;
  auto* button = slot->CreateChild<UIViewButton>("DictionaryButton", engine::Vector2{116, 116},
                                                 engine::palette::kShuffleButton,
                                                 "\xEF\x80\xAD");  // U+F02D book
  UIViewController* target = &views;
  button->onTap.Connect([target] { target->OpenDictionary(); }).Release();
  return button;
}

}  // namespace

void DictionaryWiring::Build(Wiring& w) {
  ContentStores* content = w.content;
  UIViewController* views = w.views;
  engine::Node* popups = w.popupsLayer;

  const auto& book = w.Keep<ContentBook>(*content, *w.play->FindOfType<MatchedWordHandler>());
  auto* main = popups->CreateChild<DictionaryViewController>(book);
  main->SetActive(false);  // each one off before the next: a popup opens on activation
  auto* simple = popups->CreateChild<SimpleDictionaryViewController>(book);
  simple->SetActive(false);
  auto* bonus = popups->CreateChild<BonusDictionaryViewController>(book);
  bonus->SetActive(false);
  auto* detail = popups->CreateChild<BonusDictionaryDetailViewController>(book);
  detail->SetActive(false);
  bonus->detailObject = detail;
  views->MainDictionaryPage = main;
  views->simpleDictionary = simple;
  // A tap on a shown cell opens the meanings of its words.
  w.connections +=
      w.board->WordsToExplain().Connect([views](const std::vector<std::string>& words) {
        SimpleDictionaryViewController::lookupWords = words;
        views->OpenSimpleDictionary();
      });
  views->BonusWordDictionaryPage = bonus;

  // The dictionary buttons exist only where meanings do (English).
  UIViewButton* completeButton = AddCompletionButton(*views);
  for (engine::Node* button : {static_cast<engine::Node*>(w.playView->AaBtn),
                               static_cast<engine::Node*>(completeButton)}) {
    button->Parent()->CreateChild<DictionaryActive>(button, HasMeanings(content),
                                                    content->Language().ChangeLanguageEvent());
  }
}

}  // namespace letterfall::app
