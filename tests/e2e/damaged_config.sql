SELECT 'shipped coins stored: ' || (value = 200) FROM prefs WHERE key = 'player_own_coins';
