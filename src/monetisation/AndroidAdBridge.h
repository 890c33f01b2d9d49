#pragma once
// Names of the phone's advert library classes, for the Android port's bridge
// (which reaches them through JNI). The desktop build calls none of them:
// its ConfigUtilityClient talks to the AdNetwork of src/platform instead.
#include <string_view>

namespace letterfall::android_bridge {

inline constexpr std::string_view kConfigUtility = "com.utility.ConfigUtility";
inline constexpr std::string_view kAdManager = "com.utility.ad.AdManager";
inline constexpr std::string_view kAdViewClient = "com.utility.vesta.plugin.AdViewClient";
inline constexpr std::string_view kFirebaseReporter = "com.utility.firebase.report.FirebaseReporter";
inline constexpr std::string_view kInterstitialAdListener =
    "com.utility.ad.interstitial.InterstitialAdListener";
inline constexpr std::string_view kRewardedAdListener = "com.utility.ad.rewarded.RewardedAdListener";
inline constexpr std::string_view kAdViewListener = "com.utility.ad.view.AdViewListener";
inline constexpr std::string_view kUniNativeAdListener = "com.utility.ad.nativead.UniNativeAdListener";
inline constexpr std::string_view kConfigCenterUpdateListener =
    "com.utility.config.ConfigCenter$OnConfigCenterUpdateListener";
inline constexpr std::string_view kMaxInitializeListener = "com.utility.ad.MaxInitializeListener";
inline constexpr std::string_view kAdManagerInitializeListener =
    "com.utility.ad.AdManagerInitializeListener";

}  // namespace letterfall::android_bridge
