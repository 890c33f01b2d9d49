-- Progress forgotten, settings (switches and levels) kept.
SELECT 'progress forgotten: ' || (COUNT(*) = 0) FROM prefs
  WHERE key IN ('current_unlock_level', 'last_playing_order', 'player_own_coins');
SELECT 'music switch kept: ' || (value = 0) FROM prefs WHERE key = 'letterfall_music_setting';
SELECT 'sound level kept: ' || (abs(value - 0.25) < 0.001) FROM prefs WHERE key = 'sound_volume';
SELECT 'music level kept: ' || (abs(value - 0.75) < 0.001) FROM prefs WHERE key = 'music_volume';
