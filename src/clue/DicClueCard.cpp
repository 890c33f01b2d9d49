/*
 * Builds a card of fixed height with two labels, the word in a strip along the top and the clue in
 * the area below. The constructor makes both labels, so Init only swaps their texts and can be
 * called again.
 */
#include "clue/DicClueCard.h"

#include "clue/CardLetter.h"
#include "engine/Palette.h"

namespace letterfall {

DicClueCard::DicClueCard(float width)
    : RoundedRect(
          "DicClueCard",
          engine::Paint::Gradient(engine::GradientKind::Vertical, engine::palette::kClueCardTop,
                                  engine::palette::kClueCardBottom),
          28) {
  SetSize({width, kHeight});
  engine::TextStyle word;
  word.face = engine::FontFace::Display;
  word.fontSize = 52;
  word.color = engine::palette::kClueCardWord;
  word.align = engine::TextAlign::MiddleLeft;
  wordText = CreateChild<engine::Label>("Word", "", word);
  wordText->SetAnchors({0, 1}, {1, 1});
  wordText->pivot = {0.5f, 1};
  // The anchors span the card's width, so -60 leaves 30 free at each side, while 70 is the plain
  // height.
  wordText->sizeDelta = {-60, 70};
  wordText->anchoredPosition = {0, -14};
  engine::TextStyle clue;
  clue.fontSize = 40;
  clue.color = CardLetter::textOriginColor;
  clue.align = engine::TextAlign::UpperLeft;
  clue.wrap = true;
  clue.bestFit = true;
  clue.minFontSize = 24;
  ClueText = CreateChild<engine::Label>("Clue", "", clue);
  ClueText->SetAnchors({0, 0}, {1, 1});
  // Here both axes stretch: the label is 250 - 100 = 150 tall. Moved down by 42 from the centre,
  // it starts 92 below the top, clear of the word strip that ends at 84.
  ClueText->sizeDelta = {-60, -100};
  ClueText->anchoredPosition = {0, -42};
}

void DicClueCard::Init(const std::string& word, const std::string& clueStr) {
  wordText->text = word;
  ClueText->text = clueStr;
}

}  // namespace letterfall
