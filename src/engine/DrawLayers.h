#pragma once
// The game's draw layers, back to front: the values a subtree drawn in its own
// layer (Node::overrideSorting) takes as its Node::sortingOrder. Layers of
// equal value draw in tree order. They live here, beside the draw order,
// because every drawing library agrees on them, from the platform's advert
// and store windows up to the host's notice.
namespace engine::layers {

// The tree itself: the scenery, the screens and everything not lifted.
inline constexpr int kBase = 0;
// A screen that has faded in, over the screens still fading out.
inline constexpr int kShownScreen = 1;
// The picked word over the clue cards in clue mode (the swipe line's resting value).
inline constexpr int kPickedWord = 2;
// A found word flying from the strip to the board, over the board and the tray.
inline constexpr int kFlyingWord = 3;
// The screen buttons and counters over the screens.
inline constexpr int kScreenButtons = 5;
// A guide's dimming canvas.
inline constexpr int kGuide = 11;
// The calendar's completion star, flying in over the calendar as it fades in.
inline constexpr int kCalendarStar = 11;
// What a guide points at, lifted over its dimming: board cells, the picked
// word, the swipe line, the shuffle and hint buttons.
inline constexpr int kGuideLifted = 12;
// Over those: the tray's keys, a lifted cell's star, the clue cards.
inline constexpr int kGuideLiftedTop = 13;
// The clue board's dots flying on over the completion screen.
inline constexpr int kCompleteDots = 14;
// Coins and other flights between the screens and the counters.
inline constexpr int kFlights = 15;
// The notification banner sliding over the screens and guides.
inline constexpr int kBanner = 18;
// The glow on a board cell that a hint fills, over the guides and flights,
// under any popup that opens while it plays.
inline constexpr int kHintEffect = 19;
// Popups (store, settings and the others) over the whole game.
inline constexpr int kPopups = 20;
// The advert windows, in front of the game, its popups and its coins.
inline constexpr int kAdverts = 40;
// A bonus star flying from its cell to the counter, in front of the popups.
inline constexpr int kBonusStarFlight = 40;
// The store's own window.
inline constexpr int kStoreWindow = 45;
// The loading screen.
inline constexpr int kLoading = 100;
// The host's notices, in front of everything.
inline constexpr int kScreenNotice = 10000;

}  // namespace engine::layers
