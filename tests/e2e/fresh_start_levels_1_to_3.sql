SELECT 'unlock level is 4: ' || (value = 4) FROM prefs WHERE key = 'current_unlock_level';
SELECT 'first-run funnel passed home: ' || (value = 2) FROM prefs WHERE key = 'IsFirstIn_Letterfall';
