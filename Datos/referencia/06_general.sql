-- Settings of the delivery: the accepted exercises and periods, from the
-- first quarter of 2010 (so that both account layouts, the 20-digit code up
-- to 2014 and the IBAN from 2015, can be used) to the fourth quarter of 2026;
-- the address of the update service, which the version check extends with
-- "?Programa=ZORTEN&idioma=" and the language (a placeholder under the
-- reserved domain valdora.example, with no service behind it); and
-- T00_BACKUP_TVC, the column that the backup and restore are given, empty
-- until a backup records in it.
INSERT INTO T00_GENERAL (T00_EJEMIN, T00_PERMIN, T00_EJEMAX, T00_PERMAX, T00_URLAct, T00_BACKUP_TVC) VALUES
    (2010, 1, 2026, 4, 'https://ogasuna.valdora.example/tarvelo/bertsioa', '');
