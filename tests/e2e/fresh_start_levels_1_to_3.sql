SELECT 'unlock level is 4: ' || (value = 4) FROM prefs WHERE key = 'current_unlock_level';
SELECT 'first-run steps ended on the play page: ' || (value = 0) FROM prefs WHERE key = 'IsFirstIn_Letterfall';
SELECT 'fresh install joined the new theme: ' || (value = 2) FROM prefs WHERE key = 'TestNewTheme_Letterfall';
