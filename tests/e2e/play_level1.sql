-- After level 1 is completed on a fresh store: the next level is unlocked
-- and current, the hint was paid (200 - 50 coins), the level's per-level
-- keys are gone, and one completion was counted. Prints one line per check.
SELECT 'unlock level is 2: ' || (SELECT value = 2 AND kind = 'int' FROM prefs WHERE key = 'current_unlock_level');
SELECT 'last played is 2: ' || (SELECT value = 2 FROM prefs WHERE key = 'last_playing_order');
SELECT 'coins are 150: ' || (SELECT value = 150.0 AND kind = 'float' FROM prefs WHERE key = 'player_own_coins');
SELECT 'one hint used: ' || (SELECT value = 1 FROM prefs WHERE key = 'player_Hint_time');
SELECT 'one completion counted: ' || (SELECT value = 1 FROM prefs WHERE key = 'Complete_Game_Count');
SELECT 'found words cleared: ' || (SELECT COUNT(*) = 0 FROM prefs WHERE key IN ('matched_level_word', 'save_hint_word', 'hint_word_index', 'bonus_Dictionary_Word'));
SELECT 'combo reset: ' || (SELECT value = 0 FROM prefs WHERE key = 'temp_Playing_BrilliancePointKey');
