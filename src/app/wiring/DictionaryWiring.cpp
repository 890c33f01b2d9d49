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

DictionaryTexts::Lookup MeaningLookup(ContentStores* content) {
  return [content](const std::string& lower) {
    auto meaning = content->Dictionary().FindMeaning(lower);
    return meaning ? meaning->Description() : std::string();
  };
}

DictionaryTexts::Text Texts(ContentStores* content) {
  return [content](const std::string& key, const std::string& fallback) {
    return content->Language().GetStringByKey(key, fallback);
  };
}

std::function<bool()> HasMeanings(ContentStores* content) {
  return [content] { return content->Language().CurrentLanguage() == LanguageType::EN; };
}

// Slot 7: the dictionary button of the completion screen, routed through the
// screen's state machine like the play screen's.
UIViewButton* AddCompletionButton(UIViewController& views) {
  auto* slot = views.CreateChild<UIViewAnimatableButton>("CompleteDictionarySlot");
  slot->SetAnchors({0, 0}, {0, 0});
  slot->SetSize({0, 0});
  slot->homePosition = {90, 1840};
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

void DictionaryWiring::Hooks(Wiring& w) {
  w.Pending<LetterGridLayout::Sources>().openSimpleDictionary =
      [](const std::vector<std::string>& words) {
        SimpleDictionaryViewController::lookupWords = words;
        if (UIViewController* views = UIViewController::Instance) views->OpenSimpleDictionary();
      };
}

void DictionaryWiring::Build(Wiring& w) {
  ContentStores* content = w.content;
  UIViewController* views = w.views;
  engine::Node* popups = w.popupsLayer;

  const MatchedWordHandler* record = w.play->FindOfType<MatchedWordHandler>();
  auto* main = w.Create<DictionaryViewController>(
      popups,
      DictionaryViewController::Sources{.foundWords = [record] { return record->matchedLevelWord; },
                                        .lookup = MeaningLookup(content),
                                        .text = Texts(content)});
  main->SetActive(false);  // each one off before the next: a popup opens on activation
  auto* simple = w.Create<SimpleDictionaryViewController>(
      popups, SimpleDictionaryViewController::Sources{.lookup = MeaningLookup(content),
                                                      .text = Texts(content)});
  simple->SetActive(false);
  auto* bonus = w.Create<BonusDictionaryViewController>(
      popups, BonusDictionaryViewController::Sources{
                  .foundBonusWords =
                      [content] { return content->Dictionary().playerDiscoveredBonusWord(); },
                  .text = Texts(content)});
  bonus->SetActive(false);
  auto* detail = w.Create<BonusDictionaryDetailViewController>(
      popups, BonusDictionaryDetailViewController::Sources{.lookup = MeaningLookup(content),
                                                           .text = Texts(content)});
  detail->SetActive(false);
  bonus->detailObject = detail;
  views->MainDictionaryPage = main;
  views->simpleDictionary = simple;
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
