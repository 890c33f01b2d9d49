SELECT 'back in English: ' || (value = 0) FROM prefs WHERE key = 'language';
SELECT 'English progress kept: ' || (value = 2) FROM prefs WHERE key = 'current_unlock_level';
