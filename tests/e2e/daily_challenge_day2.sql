-- After the start of day 2: the daily keys of day 1 were cleared, the new
-- gift was taken, a new level drawn.
SELECT 'daily not complete: ' || (SELECT COUNT(*) = 0 FROM prefs WHERE key = 'en_IsDailyComplete');
SELECT 'gift taken today: ' || (SELECT value = '20241106' FROM prefs WHERE key = 'another_day');
SELECT 'login date: ' || (SELECT value = '11/6/2024' FROM prefs WHERE key = 'AppLastLoginTime ');
SELECT 'daily level chosen: ' || (SELECT value > 100 FROM prefs WHERE key = 'en_DailyLevelIndex');
