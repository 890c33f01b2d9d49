-- A player at level 40 with coins, music switched off and German chosen once.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('current_unlock_level', 'int', 40), ('last_playing_order', 'int', 40),
  ('player_own_coins', 'float', 900.0), ('play_before', 'int', 0),
  ('letterfall_music_setting', 'int', 0),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1);
