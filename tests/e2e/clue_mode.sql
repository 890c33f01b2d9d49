SELECT 'clue mode left: ' || (SELECT value = 0 FROM prefs WHERE key = 'ClueGameMode_Letterfall');
SELECT 'clue theme stored: ' || (SELECT value = 2 FROM prefs WHERE key = 'TestNewTheme_Letterfall');
SELECT 'clue progress at level 3: ' || (SELECT value = 3 FROM prefs WHERE key = 'en_clue_current_unlock_level');
SELECT 'normal progress untouched: ' || (SELECT COUNT(*) = 0 FROM prefs WHERE key = 'current_unlock_level' AND value <> 1);
SELECT 'exchange guide seen: ' || (SELECT value = 1 FROM prefs WHERE key = 'HasShowExChangeGuideKey_1');
