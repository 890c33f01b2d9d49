-- The last played level had moved on to 11 when level 10's interstitial showed.
SELECT 'interstitial level stored: ' || (value = 11) FROM prefs WHERE key = 'last_Show_Interstital_level_Key';
SELECT 'interstitial moment stored: ' || (length(value) > 0) FROM prefs WHERE key = 'last_Show_Interstital_Time_Key';
SELECT 'app-open advert enabled for the next start: ' || (value = 1) FROM prefs WHERE key = 'HaveShowInterstitial';
SELECT 'banner allowed for good: ' || (value = 1) FROM prefs WHERE key = 'ShowBannerAd_Quillmaze';
