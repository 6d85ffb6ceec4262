-- The delivered settings row: Spanish, and the start-up update check not yet
-- decided, so that the language dialog appears at the first start.
INSERT INTO T00_GENERAL (T00_Idioma, T00_ActOnline) VALUES ('C', -1);
