SELECT 'bonus word paid once: ' || (value = 202.0) FROM prefs WHERE key = 'player_own_coins';
SELECT 'level 6 unlocked: ' || (value = 6) FROM prefs WHERE key = 'current_unlock_level';
