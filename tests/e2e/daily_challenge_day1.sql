-- After day 1 (5 November 2024): the day's challenge is done, the gift of
-- the day was taken, the daily level stays chosen, the star cells paid coins
-- and the normal progress did not move.
SELECT 'daily complete: ' || (SELECT value = 1 FROM prefs WHERE key = 'en_IsDailyComplete');
SELECT 'gift taken today: ' || (SELECT value = '20241105' FROM prefs WHERE key = 'another_day');
SELECT 'daily level chosen: ' || (SELECT value > 100 FROM prefs WHERE key = 'en_DailyLevelIndex');
SELECT 'coins grew: ' || (SELECT value > 200.0 FROM prefs WHERE key = 'player_own_coins');
SELECT 'unlock level kept: ' || (SELECT value = 20 FROM prefs WHERE key = 'current_unlock_level');
SELECT 'last played kept: ' || (SELECT value = 20 FROM prefs WHERE key = 'last_playing_order');
SELECT 'login date: ' || (SELECT value = '11/5/2024' FROM prefs WHERE key = 'AppLastLoginTime ');
