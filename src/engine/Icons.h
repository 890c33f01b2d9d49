#pragma once
// Icons of the shipped icon font (Font Awesome 4.7), as UTF-8 text to put in
// a Label with FontFace::Icons, or inside any label: every face falls back to
// the icon font, so "\uf005 12" shows a star and a number.
namespace engine::icons {

inline constexpr const char* kStar = "\uf005";
inline constexpr const char* kStarEmpty = "\uf006";
inline constexpr const char* kLightbulb = "\uf0eb";
inline constexpr const char* kShuffle = "\uf074";
inline constexpr const char* kSettings = "\uf013";
inline constexpr const char* kHome = "\uf015";
inline constexpr const char* kBack = "\uf060";
inline constexpr const char* kClose = "\uf00d";
inline constexpr const char* kCheck = "\uf00c";
inline constexpr const char* kPlay = "\uf04b";
inline constexpr const char* kBook = "\uf02d";
inline constexpr const char* kList = "\uf03a";
inline constexpr const char* kCalendar = "\uf073";
inline constexpr const char* kGift = "\uf06b";
inline constexpr const char* kCart = "\uf07a";
inline constexpr const char* kVideo = "\uf03d";
inline constexpr const char* kLock = "\uf023";
inline constexpr const char* kSound = "\uf028";
inline constexpr const char* kMute = "\uf026";
inline constexpr const char* kMusic = "\uf001";
inline constexpr const char* kBell = "\uf0f3";
inline constexpr const char* kBellOff = "\uf1f6";
inline constexpr const char* kEnvelope = "\uf0e0";
inline constexpr const char* kGlobe = "\uf0ac";
inline constexpr const char* kShield = "\uf132";
inline constexpr const char* kHeart = "\uf004";
inline constexpr const char* kTrophy = "\uf091";
inline constexpr const char* kQuestion = "\uf128";
inline constexpr const char* kCoin = "\uf111";  // a filled circle; tint it gold
inline constexpr const char* kMagic = "\uf0d0";

}  // namespace engine::icons
