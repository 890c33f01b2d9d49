-- A returning player at English level 5 who has seen the first guides and
-- taken today's daily gift, so no popup or guide comes between the taps.
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('language', 'int', 0), ('IsFirstIn_Letterfall', 'int', 0),
  ('player_own_coins', 'float', 200.0), ('play_before', 'int', 0),
  ('current_unlock_level', 'int', 5), ('last_playing_order', 'int', 5),
  ('First_Play_Level_1', 'int', 1), ('First_Play_Level_3', 'int', 1),
  ('another_day', 'text', '20240608');
