-- A player at level 10 (past full_ads.after_level 8 and banner_ads.after_level 5).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('current_unlock_level', 'int', 10), ('last_playing_order', 'int', 10),
  ('play_before', 'int', 0), ('player_own_coins', 'float', 200.0),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('First_onBonusWordReveal', 'int', 1);
