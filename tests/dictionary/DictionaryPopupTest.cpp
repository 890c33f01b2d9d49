// The dictionary popups over a real popup stack: what each shows for found
// words with and without meanings, paging, the bonus-word list and detail,
// and the button that only English shows.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "../screens/TopLevelScreens.h"
#include "dictionary/BonusDictionaryDetailViewController.h"
#include "dictionary/BonusDictionaryViewController.h"
#include "dictionary/DictionaryActive.h"
#include "dictionary/DictionaryViewController.h"
#include "dictionary/SimpleDictionaryViewController.h"
#include "engine/InputDispatcher.h"
#include "engine/World.h"
#include "screens/UIViewController.h"

namespace letterfall {
namespace {

// Runs the dictionary popups on a real popup stack against a small in-memory book of two meanings.
// A test fills `found` or the static `lookupWords`, opens the popup through Open, and reads back
// its state, pages and buttons. The same meanings are also offered as plain functions for testing
// the page text without any popup. Words are found in upper case but looked up in lower case, so
// the code in between has to convert them. Later tests drive scrolling with pointer events, which
// take effect as the world is stepped.
struct DictionaryFixture : DictionaryBook {
  // The input dispatcher is bound to the world, and members are built in the order they are
  // declared, so `world` must stay above `input`. The first frame runs after the screens exist.
  DictionaryFixture() : input(world) {
    top = std::make_unique<testing::TopLevelScreens>(world.Root());
    views = top->views;
    world.StepFrames(1);
  }

  // The returned function keeps a pointer to this fixture and must not outlive it. An unknown word
  // gives an empty string, which is how a missing meaning is signalled.
  DictionaryTexts::Lookup Lookup() {
    return [this](const std::string& lower) {
      auto it = meanings.find(lower);
      return it == meanings.end() ? std::string() : it->second;
    };
  }
  // Only the notice has a text of its own here. Any other key returns its fallback, so a test sees
  // the default wording for the rest.
  DictionaryTexts::Text Text() {
    return [](const std::string& key, const std::string& fallback) {
      return key == "NoMeaning" ? std::string("No meaning here.") : fallback;
    };
  }
  std::string Meaning(const std::string& lower) const override {
    auto it = meanings.find(lower);
    return it == meanings.end() ? std::string() : it->second;
  }
  std::string Text(const std::string& key, const std::string& fallback) const override {
    return key == "NoMeaning" ? std::string("No meaning here.") : fallback;
  }
  std::vector<std::string> FoundWords() const override { return found; }
  // Bonus words come from the same list as board words, so a test fills `found` whichever popup it
  // opens.
  std::vector<std::string> FoundBonusWords() const override { return found; }
  // Switches the popup off, lets a frame pass, then switches it on and waits 0.5 s for the
  // opening. The same steps therefore serve a popup just created and one that is opened again with
  // new words.
  template <typename T>
  T* Open(T* popup) {
    popup->SetActive(false);
    world.StepFrames(1);
    popup->SetActive(true);
    world.StepSeconds(0.5);
    return popup;
  }

  engine::World world;
  engine::InputDispatcher input;
  UIViewController* views = nullptr;
  std::unique_ptr<testing::TopLevelScreens> top;
  // The keys are lower case to match what the popups ask for. "ate" is left out on purpose, as the
  // found word without a meaning.
  std::map<std::string, std::string> meanings{{"tea", "1.(n) a drink\n\n"},
                                              {"eat", "1.(v) take in food\n\n"}};
  std::vector<std::string> found;
};

TEST(DictionaryTexts, PageKeepsHeadwordAndNoticeForMissingMeaning) {
  DictionaryFixture f;
  EXPECT_EQ(DictionaryTexts::PageFor("TEA", f.Lookup(), f.Text()),
            "\n<size=70>tea</size>\n\n1.(n) a drink\n\n");
  EXPECT_EQ(DictionaryTexts::PageFor("ATE", f.Lookup(), f.Text()),
            "\n<size=70>ate</size>\n\nNo meaning here.");
  // Covers two edges at once: a letter outside ASCII is lowered too, and empty functions for
  // lookup and text lead to the built-in English notice instead of a failed call.
  EXPECT_EQ(DictionaryTexts::PageFor("ÄRA", {}, {}),
            "\n<size=70>ära</size>\n\nNo meaning is available for this word.");
}

TEST(DictionaryView, DotsAndButtonsFollowThePage) {
  DictionaryFixture f;
  f.found = {"TEA", "ATE", "EAT"};
  auto* view = f.Open(f.world.Root().CreateChild<DictionaryViewController>(f));
  ASSERT_EQ(view->indicatorList().size(), 3u);
  ASSERT_EQ(view->pages().size(), 3u);
  EXPECT_TRUE(view->operatePanel()->ActiveSelf());
  EXPECT_EQ(view->PageSize().y, DictionaryViewController::multipleWordsSize.y);
  EXPECT_EQ(f.views->FrontPopup(), view);

  struct Step {
    // A pointer to the method to call before checking. Null means that the state right after
    // opening is checked.
    void (DictionaryViewController::*move)();
    int index;
    bool previous, next;
    std::string word;
  };
  // The rows build on each other, as the view is not reopened between them. Moving back from index
  // 0 or on from index 2 leaves the index and the buttons as they were.
  const Step steps[] = {
      {nullptr, 0, false, true, "TEA"},
      {&DictionaryViewController::previousWord, 0, false, true, "TEA"},  // nothing before
      {&DictionaryViewController::nextWord, 1, true, true, "ATE"},
      {&DictionaryViewController::nextWord, 2, true, false, "EAT"},
      {&DictionaryViewController::nextWord, 2, true, false, "EAT"},  // nothing after
  };
  for (const Step& step : steps) {
    if (step.move) (view->*step.move)();
    // Gives the page change time to finish, because the loop below expects exactly one visible
    // page.
    f.world.StepSeconds(0.3);
    EXPECT_EQ(view->curIdx, step.index);
    EXPECT_EQ(view->previousBtn()->ActiveSelf(), step.previous);
    EXPECT_EQ(view->nextBtn()->ActiveSelf(), step.next);
    EXPECT_EQ(view->State().word, step.word);
    EXPECT_EQ(view->curIndicator(), view->indicatorList()[step.index]);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(view->pages()[i]->visible, i == step.index) << i;
  }
  EXPECT_EQ(view->State().text, "\n<size=70>eat</size>\n\n1.(v) take in food\n\n");
  view->OnScrollIndexChange(7);  // out of range: ignored
  EXPECT_EQ(view->curIdx, 2);
}

TEST(DictionaryView, OneWordHidesPagingAndNoWordShowsNothing) {
  DictionaryFixture f;
  f.found = {"TEA"};
  auto* view = f.Open(f.world.Root().CreateChild<DictionaryViewController>(f));
  EXPECT_FALSE(view->operatePanel()->ActiveSelf());
  EXPECT_EQ(view->PageSize().y, DictionaryViewController::oneWordSize.y);
  EXPECT_EQ(view->pages().size(), 1u);

  // Reopened with nothing found: an empty header and no page, no failure.
  f.found.clear();
  // Opening again has to throw away the page of the earlier word, or the empty list would still
  // show "TEA".
  f.Open(view);
  EXPECT_EQ(view->CurLookupWordText()->text, "");
  EXPECT_TRUE(view->pages().empty());
  EXPECT_EQ(view->State().text, "");
  // With no pages there is no index to move to. These calls have no check after them; the test
  // only needs them to return normally.
  view->nextWord();
  view->previousWord();
}

TEST(DictionaryView, SidewaysDragTurnsThePage) {
  DictionaryFixture f;
  f.found = {"TEA", "EAT"};
  auto* view = f.Open(f.world.Root().CreateChild<DictionaryViewController>(f));
  // The first value is the sideways distance, negative to the left, and the second tells whether
  // the drag has ended. A drag of 60 does not turn the page even when released, while 200 does:
  // left for the next word, right for the previous one.
  view->pages()[0]->onSideDrag.Raise(-60, false);
  view->pages()[0]->onSideDrag.Raise(-60, true);  // too short: stays
  EXPECT_EQ(view->curIdx, 0);
  view->pages()[0]->onSideDrag.Raise(-200, true);
  EXPECT_EQ(view->curIdx, 1);
  view->pages()[1]->onSideDrag.Raise(200, true);
  EXPECT_EQ(view->curIdx, 0);
}

TEST(SimpleDictionary, TwoWordsWhereOnlyTheSecondHasAMeaning) {
  DictionaryFixture f;
  // The word list is static and is read by whichever popup opens next, so it is set before Open
  // and every test here sets its own.
  SimpleDictionaryViewController::lookupWords = {"ATE", "EAT"};
  auto* view = f.Open(f.world.Root().CreateChild<SimpleDictionaryViewController>(f));
  EXPECT_TRUE(view->twoWordsObject()->ActiveSelf());
  EXPECT_EQ(view->wordButton(1)->iconLabel()->text, "EAT");
  // The first word is shown on opening even though only the second has a meaning. The popup does
  // not skip ahead; button 1, counted from 0, brings up the second.
  EXPECT_EQ(view->State().text, "\n<size=70>ate</size>\n\nNo meaning here.");
  view->lookupThisWord(1);
  EXPECT_EQ(view->State().word, "EAT");
  EXPECT_EQ(view->State().text, "\n<size=70>eat</size>\n\n1.(v) take in food\n\n");

  SimpleDictionaryViewController::lookupWords = {"TEA"};
  f.Open(view);
  EXPECT_FALSE(view->twoWordsObject()->ActiveSelf());
  EXPECT_EQ(view->singleWordObject()->Name(), "Title");
  EXPECT_EQ(view->Title()->text, "TEA");
}

TEST(SimpleDictionary, ScrollingWaitsAfterOpening) {
  DictionaryFixture f;
  SimpleDictionaryViewController::lookupWords = {"TEA"};
  // Open is not used here because its 0.5 s wait would eat into the time being measured. Scrolling
  // is still off 0.55 s after the popup is switched on and is on by 0.65 s.
  auto* view = f.world.Root().CreateChild<SimpleDictionaryViewController>(f);
  f.world.StepFrames(1);
  view->SetActive(false);
  f.world.StepFrames(1);
  view->SetActive(true);
  f.world.StepSeconds(0.55);
  EXPECT_FALSE(view->explanationText()->verticalScrolling);
  f.world.StepSeconds(0.1);
  EXPECT_TRUE(view->explanationText()->verticalScrolling);
}

TEST(MeaningText, LongTextScrollsInsideItsPage) {
  engine::World world;
  engine::InputDispatcher input(world);
  auto* view = world.Root().CreateChild<MeaningTextView>();
  // The page is made only 400 high so that twelve wrapped senses cannot fit on it.
  view->SetSize({800, 400});
  world.StepFrames(1);
  std::string text = "\n<size=70>long</size>\n\n";
  for (int i = 1; i <= 12; ++i)
    text += std::to_string(i) + ".(n) a sense of the word that is long enough to wrap\n\n";
  view->SetText(text);
  EXPECT_GT(view->ContentHeight(), 400);
  EXPECT_LT(view->VisibleLineCount(), view->LineCount());
  EXPECT_TRUE(view->ShowsMoreBelow());
  const size_t top = view->VisibleLineCount();
  // A drag upwards shows later lines; nothing drawn ever leaves the page.
  const engine::Vector2 start = view->WorldPosition();
  input.PointerDown(start);
  world.StepFrames(1);
  // Larger y is further up, so adding 300 drags the text upwards. The check asks for more than 250
  // and not the full 300, which leaves room for a part of the drag that does not scroll.
  input.PointerMove({start.x, start.y + 300});
  world.StepFrames(2);
  EXPECT_GT(view->ScrollOffset(), 250);
  input.PointerMove({start.x, start.y + 99999});
  world.StepFrames(2);
  // A drag far past the end stops exactly at the largest offset, where nothing more lies below.
  EXPECT_FLOAT_EQ(view->ScrollOffset(), view->MaxOffset());
  EXPECT_FALSE(view->ShowsMoreBelow());
  input.PointerUp({start.x, start.y + 99999});
  world.StepFrames(1);
  EXPECT_GT(view->VisibleLineCount(), 0u);
  // At another offset the lines fall differently on the page, so one line more than at the top is
  // allowed, but not more.
  EXPECT_LE(view->VisibleLineCount(), top + 1);
  view->ScrollToTop();
  EXPECT_EQ(view->ScrollOffset(), 0);
}

TEST(BonusDictionary, ListsFoundWordsAndOpensTheirDetail) {
  DictionaryFixture f;
  f.found = {"TEA", "ATE"};
  auto* detail = f.world.Root().CreateChild<BonusDictionaryDetailViewController>(f);
  // The detail popup is switched off before the list opens, so that it comes to the front only
  // when a word is tapped.
  detail->SetActive(false);
  auto* list = f.Open(f.world.Root().CreateChild<BonusDictionaryViewController>(f));
  list->detailObject = detail;
  ASSERT_EQ(list->Items().size(), 2u);
  EXPECT_EQ(list->Items()[1]->Name(), "BonusWord_ATE");
  EXPECT_EQ(list->State().words, f.found);

  list->Items()[0]->checkDetail();
  f.world.StepSeconds(0.5);
  EXPECT_EQ(f.views->FrontPopup(), detail);
  EXPECT_EQ(detail->State().word, "TEA");
  // The detail text is the bare meaning, without the large headword line that the other popups put
  // above it.
  EXPECT_EQ(detail->State().text, "1.(n) a drink\n\n");

  detail->CloseView();
  f.world.StepSeconds(0.5);
  list->Items()[1]->checkDetail();
  f.world.StepSeconds(0.5);
  EXPECT_EQ(detail->State().text, "No meaning here.");
}

TEST(BonusDictionary, LongListScrollsAndDragIsNoTap) {
  DictionaryFixture f;
  for (int i = 0; i < 40; ++i) f.found.push_back("W" + std::to_string(i));
  auto* list = f.Open(f.world.Root().CreateChild<BonusDictionaryViewController>(f));
  EXPECT_GT(list->MaxOffset(), 0);
  EXPECT_FALSE(list->Items().back()->visible);
  // The offset is far beyond the list, so this also checks that scrolling is held at the end: the
  // last word shows and the first is out of view.
  list->ScrollTo(1e6f);
  EXPECT_TRUE(list->Items().back()->visible);
  EXPECT_FALSE(list->Items().front()->visible);

  // The drag starts on the list itself and the move arrives through the dispatcher. After 200
  // units DragMoved reports true, which is what keeps a drag apart from a tap.
  list->BeginDrag({540, 900});
  f.input.PointerMove({540, 700});
  f.world.StepFrames(1);
  EXPECT_TRUE(list->DragMoved());
}

TEST(DictionaryActive, ShownOnlyInEnglish) {
  engine::World world;
  engine::Signal<void()> languageChanged;
  bool english = false;
  auto* button = world.Root().CreateChild<engine::Node>("DictionaryButton");
  auto* active = world.Root().CreateChild<DictionaryActive>(
      button, [&english] { return english; }, languageChanged.AsSink());
  world.StepFrames(1);
  EXPECT_FALSE(active->Shown());
  // The button is hidden by a scale of 0, so code that looks at its active flag would not notice
  // the change.
  EXPECT_EQ(button->localScale.x, 0);
  english = true;
  // The language is asked for again when the signal is raised, and the button is back without
  // another frame.
  languageChanged.Raise();
  EXPECT_EQ(button->localScale.x, 1);
}

}  // namespace
}  // namespace letterfall
