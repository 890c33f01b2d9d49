-- A returning player whose ten minutes of half-price hints began a minute
-- before the game starts (--now 2024-06-08T20:00:00).
CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL CHECK (kind IN ('int','float','text')), value NOT NULL);
INSERT INTO prefs VALUES ('count_down_for_half_price', 'text', '638534735400000000');
INSERT INTO prefs VALUES ('cound_down_time', 'int', 600);
-- Today's daily gift was already taken, so no gift greets this start.
INSERT INTO prefs VALUES ('another_day', 'text', '20240608');
