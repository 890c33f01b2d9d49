-- A player at level 30 who has had the first-play guides, past the banner's level.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('current_unlock_level', 'int', 30), ('last_playing_order', 'int', 30),
  ('play_before', 'int', 0), ('player_own_coins', 'float', 200.0),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1);
