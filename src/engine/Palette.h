#pragma once
// The game's colours, named by what they paint. Colours that follow the
// series come from ColorConfig and the series' own fills; everything else
// takes its colour from here, so a colour used in several places is one
// name. They live beside the engine's colour type because every drawing
// library uses them, from the desktop stand-ins for the advert and store
// services up; the engine's own code keeps its neutral defaults.
#include "engine/Color.h"

namespace engine::palette {

// ---- Text on light panels
// Titles and text of the popups and dialogs.
inline constexpr Color kInk = Color::FromBytes(44, 52, 88);
// A dialog's message under its title.
inline constexpr Color kInkSoft = Color::FromBytes(60, 68, 90);
// Hints under a title; the calendar's weekday names.
inline constexpr Color kInkMuted = Color::FromBytes(90, 100, 140);
// The rating dialog's message.
inline constexpr Color kRateText = Color::FromBytes(72, 78, 104);
// The settings' keyboard line.
inline constexpr Color kSettingsKeysText = Color::FromBytes(86, 96, 124);
// The bonus word list.
inline constexpr Color kListText = Color::FromBytes(90, 98, 124);
// A word's meanings.
inline constexpr Color kMeaningText = Color::FromBytes(52, 58, 82);
// The clue mode's word list.
inline constexpr Color kClueListText = Color::FromBytes(110, 118, 150);
// A language's name in the language dialog.
inline constexpr Color kLanguageText = Color::FromBytes(71, 79, 84);
// A guide's text.
inline constexpr Color kGuideInk = Color::FromBytes(52, 48, 84);
// A guide message's text.
inline constexpr Color kGuideMessageInk = Color::FromBytes(48, 44, 80);
// A tray key's letter on a light tray.
inline constexpr Color kKeyInk = Color::FromBytes(40, 44, 62);
// Board and tray letters on the light series.
inline constexpr Color kDeepBlueText = Color::FromBytes(22, 38, 119);
// A past day's number.
inline constexpr Color kCalendarInk = Color::FromBytes(40, 50, 90);
// A coming day's number.
inline constexpr Color kCalendarFutureDay = Color::FromBytes(120, 130, 160);
// The calendar's month and year.
inline constexpr Color kCalendarYear = Color::FromBytes(255, 230, 170);
// Saturday and Sunday in the weekday row.
inline constexpr Color kCalendarWeekend = Color::FromBytes(236, 96, 110);
// "not enough coins" in the store.
inline constexpr Color kWarning = Color::FromBytes(220, 70, 80);

// ---- Buttons
// Close buttons.
inline constexpr Color kClose = Color::FromBytes(236, 88, 96);
// Confirming buttons, ticks and switches that are on.
inline constexpr Color kConfirm = Color::FromBytes(80, 190, 90);
// A switch that is off.
inline constexpr Color kSwitchOff = Color::FromBytes(170, 176, 190);
// Price buttons.
inline constexpr Color kBuy = Color::FromBytes(70, 180, 100);
// Buttons that play a reward video.
inline constexpr Color kVideo = Color::FromBytes(140, 90, 230);
// The home and calendar Play buttons.
inline constexpr Color kPlay = Color::FromBytes(255, 176, 46);
// The home Daily button and the settings' buttons.
inline constexpr Color kSecondaryButton = Color::FromBytes(86, 164, 238);
// The corner buttons (settings, back).
inline constexpr Color kCornerButton = Color::FromBytes(76, 110, 220);
// The clue mode button, clues off.
inline constexpr Color kModeButton = Color::FromBytes(132, 104, 222);
// The clue mode button, clues on.
inline constexpr Color kModeButtonOn = Color::FromBytes(46, 176, 112);
// The play screen's chapter list button.
inline constexpr Color kChapterButton = Color::FromBytes(120, 96, 214);
// The play screen's word meaning button.
inline constexpr Color kMeaningButton = Color::FromBytes(34, 168, 132);
// The dictionary's buttons.
inline constexpr Color kDictionaryFace = Color::FromBytes(90, 150, 230);
// A word of the bonus word list.
inline constexpr Color kBonusWordItem = Color::FromBytes(110, 170, 240);
// A row of the language dialog.
inline constexpr Color kLanguageRow = Color::FromBytes(240, 243, 250);
// The lock on the Daily button.
inline constexpr Color kLock = Color::FromBytes(60, 70, 90);
// The completion screen's collect button.
inline constexpr Color kNextCollect = Color::FromBytes(255, 170, 40);
// The completion screen's daily button.
inline constexpr Color kNextDaily = Color::FromBytes(150, 100, 230);
// The rating dialog's "later".
inline constexpr Color kLaterButton = Color::FromBytes(120, 126, 150);
// The shuffle button and the dictionary buttons of the screens.
inline constexpr Color kShuffleButton = Color::FromBytes(64, 150, 230);
// The hint button.
inline constexpr Color kHintButton = Color::FromBytes(246, 170, 32);
// The bonus word button.
inline constexpr Color kBonusButton = Color::FromBytes(226, 84, 160);
// The red count badges on the buttons.
inline constexpr Color kBadge = Color::FromBytes(236, 64, 80);
// The chosen dictionary tab; the meanings' chevrons.
inline constexpr Color kSelection = Color::FromBytes(246, 150, 40);
// A dictionary tab not chosen.
inline constexpr Color kTabIdle = Color::FromBytes(200, 205, 218);
// A tab of the simple dictionary not chosen.
inline constexpr Color kSimpleTabIdle = Color::FromBytes(186, 194, 214);
// A guide's "got it".
inline constexpr Color kGuideButton = Color::FromBytes(86, 178, 96);
// A calendar reward's gift button.
inline constexpr Color kGiftButton = Color::FromBytes(236, 92, 110);
// The daily gift's video button and blue box.
inline constexpr Color kRewardBlue = Color::FromBytes(86, 150, 240);
// The daily gift's red box.
inline constexpr Color kBoxRed = Color::FromBytes(236, 84, 110);
// The daily gift's green box.
inline constexpr Color kBoxGreen = Color::FromBytes(120, 196, 90);

// ---- Panels and cards
// A popup panel's top (white at the bottom).
inline constexpr Color kPanelTop = Color::FromBytes(232, 236, 246);
// The update dialog's panel.
inline constexpr Color kPanelPlain = Color::FromBytes(248, 250, 255);
// The store's first row (remove adverts).
inline constexpr Color kStoreRowFirst = Color::FromBytes(226, 236, 252);
// The store's coin rows.
inline constexpr Color kStoreRow = Color::FromBytes(244, 246, 252);
// The remove-adverts shield.
inline constexpr Color kShieldIcon = Color::FromBytes(70, 120, 220);
// A guide note's panel top (white at the bottom).
inline constexpr Color kNotePanelTop = Color::FromBytes(255, 250, 238);
// A guide message's panel.
inline constexpr Color kMessagePanel = Color::FromBytes(255, 252, 244);
// The tips panel.
inline constexpr Color kTipsPanel = Color::FromBytes(255, 252, 240);
// The calendar's month card top (white at the bottom).
inline constexpr Color kMonthCardTop = Color::FromBytes(236, 242, 252);
// The month card's shadow.
inline constexpr Color kMonthCardShadow = Color::FromBytes(10, 20, 60, 90);
// A calendar day's tile.
inline constexpr Color kDayTileTop = Color::FromBytes(226, 234, 248);
inline constexpr Color kDayTileBottom = Color::FromBytes(246, 249, 255);
// Today's tile.
inline constexpr Color kTodayTileTop = Color::FromBytes(255, 170, 60);
inline constexpr Color kTodayTileBottom = Color::FromBytes(255, 212, 110);
// A dictionary clue card.
inline constexpr Color kClueCardTop = Color::FromBytes(226, 232, 244);
inline constexpr Color kClueCardBottom = Color::FromBytes(246, 248, 252);
// The word on a clue card.
inline constexpr Color kClueCardWord = Color::FromBytes(46, 150, 96);
// A clue card's badge.
inline constexpr Color kClueBadgeLight = Color::FromBytes(120, 214, 140);
inline constexpr Color kClueBadgeDeep = Color::FromBytes(46, 160, 92);
// The notification banner.
inline constexpr Color kBannerTop = Color::FromBytes(58, 52, 112, 240);
inline constexpr Color kBannerBottom = Color::FromBytes(88, 72, 160, 240);
// The picked word's strip after a miss.
inline constexpr Color kWrongWordTop = Color::FromBytes(196, 46, 60);
inline constexpr Color kWrongWordBottom = Color::FromBytes(238, 84, 92);
// The offer ribbon of the store and the sale.
inline constexpr Color kOfferLight = Color::FromBytes(255, 150, 60);
inline constexpr Color kOfferDeep = Color::FromBytes(250, 90, 120);
// The daily gift's ribbon; the old price's strike.
inline constexpr Color kRibbonTop = Color::FromBytes(226, 70, 96);
inline constexpr Color kRibbonBottom = Color::FromBytes(255, 120, 130);

// ---- Coins, stars and rewards
// A coin's centre.
inline constexpr Color kCoinLight = Color::FromBytes(255, 236, 120);
// A coin's rim.
inline constexpr Color kCoinDark = Color::FromBytes(230, 160, 20);
// Coin icons; a points star's rim.
inline constexpr Color kGold = Color::FromBytes(240, 170, 30);
// A points star's centre; the counter's coin.
inline constexpr Color kStarLight = Color::FromBytes(255, 238, 130);
// The coin of the coin counter.
inline constexpr Color kCounterCoinRim = Color::FromBytes(228, 156, 18);
// Sparkles; a finished chapter's badge.
inline constexpr Color kSparkle = Color::FromBytes(255, 214, 80);
// The completion screen's points.
inline constexpr Color kPointsText = Color::FromBytes(255, 226, 120);
// A bonus word flying to its button.
inline constexpr Color kBonusWordText = Color::FromBytes(255, 214, 74);
// What a see-through board tile is laid on, so that the scenery behind the
// board (birds, clouds, trees) never shows through its cells.
inline constexpr Color kCellBacking = Color::FromBytes(92, 107, 133);
// A bonus cell's star.
inline constexpr Color kCellStarLight = Color::FromBytes(255, 241, 122);
inline constexpr Color kCellStarDark = Color::FromBytes(255, 179, 0);
// A calendar day's star.
inline constexpr Color kCalendarStarDeep = Color::FromBytes(250, 170, 20);
inline constexpr Color kCalendarStarLight = Color::FromBytes(255, 226, 90);
// A calendar reward's coin count.
inline constexpr Color kRewardCoinsText = Color::FromBytes(255, 230, 130);
// The glow round a calendar reward.
inline constexpr Color kRewardGlow = Color::FromBytes(255, 240, 150, 230);
inline constexpr Color kRewardGlowFade = Color::FromBytes(255, 200, 60, 0);
// The daily gift's coin.
inline constexpr Color kGiftCoinLight = Color::FromBytes(255, 240, 140);
inline constexpr Color kGiftCoinDark = Color::FromBytes(232, 156, 20);
inline constexpr Color kGiftCoinFace = Color::FromBytes(255, 214, 70);
inline constexpr Color kGiftCoinShine = Color::FromBytes(255, 246, 190);
// The burst behind the daily gift's coin.
inline constexpr Color kGiftBurst = Color::FromBytes(255, 230, 120, 200);
inline constexpr Color kGiftBurstFade = Color::FromBytes(255, 200, 80, 0);
// The daily gift's amount and half price.
inline constexpr Color kGiftAmount = Color::FromBytes(240, 150, 20);
// The daily gift's hint bulb.
inline constexpr Color kBulbLight = Color::FromBytes(255, 236, 140);
inline constexpr Color kBulbDeep = Color::FromBytes(250, 180, 40);
// The old price, struck out.
inline constexpr Color kStruckPrice = Color::FromBytes(150, 156, 180);
// Coins thrown from the daily gift.
inline constexpr Color kCoinParticle = Color::FromBytes(255, 226, 110);
// The finished series badge.
inline constexpr Color kSeriesComplete = Color::FromBytes(255, 190, 50);
// A chosen rating star.
inline constexpr Color kRateStarFilled = Color::FromBytes(255, 196, 40);
// A rating star not chosen.
inline constexpr Color kRateStarEmpty = Color::FromBytes(196, 202, 220);
// The rating dialog's heart.
inline constexpr Color kHeartLight = Color::FromBytes(255, 120, 150);
inline constexpr Color kHeartDeep = Color::FromBytes(226, 52, 104);
// A guide note's badge.
inline constexpr Color kNoteBadgeLight = Color::FromBytes(255, 196, 84);
inline constexpr Color kNoteBadgeDeep = Color::FromBytes(236, 120, 40);

// ---- Progress bars
// A progress bar's track.
inline constexpr Color kTrack = Color::FromBytes(0, 0, 0, 90);
// A progress bar's fill; the advert's countdown.
inline constexpr Color kBarBright = Color::FromBytes(255, 214, 90);
inline constexpr Color kBarLight = Color::FromBytes(255, 220, 100);
inline constexpr Color kBarDeep = Color::FromBytes(250, 160, 30);

// ---- Shades and glass
// Shadows under buttons and cells.
inline constexpr Color kShadow = Color::FromBytes(0, 0, 0, 70);
// The backing of the completion screen's points.
inline constexpr Color kPointsBacking = Color::FromBytes(0, 0, 0, 80);
// The shade over the home screen's foot.
inline constexpr Color kHomeShade = Color::FromBytes(0, 0, 0, 120);
// The far end of white glows.
inline constexpr Color kClearWhite = Color::FromBytes(255, 255, 255, 0);
// A chapter card's tray.
inline constexpr Color kGlassTray = Color::FromBytes(255, 255, 255, 70);
// A locked chapter's lock.
inline constexpr Color kLockIcon = Color::FromBytes(255, 255, 255, 220);
// The light over the calendar's sky.
inline constexpr Color kCalendarGlow = Color::FromBytes(255, 255, 255, 60);

// ---- Skies and scenery
// The series colour of a series without one.
inline constexpr Color kDefaultTheme = Color::FromBytes(12, 176, 230);
// The level list's banner; a series without a fill colour.
inline constexpr Color kDefaultSeries = Color::FromBytes(90, 120, 200);
// Round the canvas when no series colour is given.
inline constexpr Color kLetterbox = Color::FromBytes(40, 70, 130);
// The loading screen's sky.
inline constexpr Color kLoadingSkyTop = Color::FromBytes(14, 30, 70);
inline constexpr Color kLoadingSkyBottom = Color::FromBytes(90, 160, 210);
// The loading screen's waterfall.
inline constexpr Color kLoadingFallTop = Color::FromBytes(160, 225, 255, 150);
inline constexpr Color kLoadingFallBottom = Color::FromBytes(235, 250, 255, 230);
// Its drops.
inline constexpr Color kLoadingDrop = Color::FromBytes(255, 255, 255, 200);
inline constexpr Color kLoadingDropFade = Color::FromBytes(220, 245, 255, 40);
// Its spray (fading to kClearWhite).
inline constexpr Color kLoadingSpray = Color::FromBytes(255, 255, 255, 150);
inline constexpr Color kLoadingHill = Color::FromBytes(24, 60, 70);
// The loading bar's track.
inline constexpr Color kLoadingTrack = Color::FromBytes(0, 0, 0, 110);
// The home screen's sky.
inline constexpr Color kHomeSkyTop = Color::FromBytes(24, 60, 110);
inline constexpr Color kHomeSkyBottom = Color::FromBytes(70, 150, 200);
// The sky behind the home screen's waterfalls.
inline constexpr Color kHomeFallSkyTop = Color::FromBytes(18, 44, 92);
inline constexpr Color kHomeFallSkyBottom = Color::FromBytes(64, 150, 206);
// The home screen's waterfalls.
inline constexpr Color kHomeFallTop = Color::FromBytes(150, 220, 255, 160);
inline constexpr Color kHomeFallBottom = Color::FromBytes(230, 250, 255, 220);
// The chapter list's sky.
inline constexpr Color kChaptersSkyTop = Color::FromBytes(22, 34, 70);
inline constexpr Color kChaptersSkyBottom = Color::FromBytes(48, 86, 140);
// The calendar's sky.
inline constexpr Color kCalendarSkyTop = Color::FromBytes(38, 40, 120);
inline constexpr Color kCalendarSkyBottom = Color::FromBytes(92, 150, 230);
// Scenery: palm trunks.
inline constexpr Color kPalmTrunk = Color::FromBytes(138, 90, 58);
// Scenery: a palm's crown.
inline constexpr Color kPalmHeart = Color::FromBytes(106, 72, 42);
// Scenery: a flower's heart.
inline constexpr Color kFlowerHeart = Color::FromBytes(255, 208, 64);
// Scenery: stumps.
inline constexpr Color kStump = Color::FromBytes(106, 72, 48);

// ---- The desktop stand-ins for the advert and store services
// The banner advert.
inline constexpr Color kAdBanner = Color::FromBytes(248, 248, 250);
// The banner's "AD" badge.
inline constexpr Color kAdBadge = Color::FromBytes(250, 190, 40);
inline constexpr Color kAdBadgeText = Color::FromBytes(40, 40, 40);
// The banner's text.
inline constexpr Color kAdText = Color::FromBytes(70, 74, 90);
// Behind a full-screen advert.
inline constexpr Color kAdBackdrop = Color::FromBytes(12, 14, 24);
// A video advert's card.
inline constexpr Color kVideoAdTop = Color::FromBytes(70, 40, 150);
inline constexpr Color kVideoAdBottom = Color::FromBytes(150, 90, 230);
// An interstitial advert's card.
inline constexpr Color kInterstitialTop = Color::FromBytes(20, 90, 150);
inline constexpr Color kInterstitialBottom = Color::FromBytes(60, 170, 210);
// An advert's close mark.
inline constexpr Color kAdClose = Color::FromBytes(30, 30, 40);
// The store window.
inline constexpr Color kStorePanel = Color::FromBytes(250, 250, 252);
inline constexpr Color kStoreInk = Color::FromBytes(40, 44, 60);
inline constexpr Color kStoreSubtle = Color::FromBytes(110, 116, 140);
inline constexpr Color kStorePrice = Color::FromBytes(30, 140, 80);
inline constexpr Color kStoreCancel = Color::FromBytes(150, 156, 176);
inline constexpr Color kStoreBuy = Color::FromBytes(40, 160, 90);

}  // namespace engine::palette
