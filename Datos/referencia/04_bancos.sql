-- Bank entities by their four-digit code of the Spanish bank register (real
-- codes: the account check digits are computed from them).
-- TBAN_COLA = 1 marks an entity that collaborates with the Diputación Foral
-- de Valdora in collecting the tax, so that a direct debit may be domiciled
-- there; the account checks refuse an account at any other entity. The
-- sixteen entities marked 1 are the ones the program's own 20-digit account
-- check (cQVDeclaraciones_73K.ComprobarCuentaCorriente) names; both lists
-- must change together. Entities absorbed since 2010 stay listed, as accounts
-- of the earlier exercises still carry their codes.
-- SUPOSICIÓN de la entrega: which entities collaborate is the delivery's
-- assumption, to be set by the Diputación Foral de Valdora and kept up to
-- date with its list (see LEEME-tasas.md).
INSERT INTO TBANCOS (TBAN_CODI, TBAN_COLA) VALUES
    ('0019', 1),
    ('0030', 1),
    ('0049', 1),
    ('0061', 0),
    ('0073', 0),
    ('0075', 1),
    ('0081', 1),
    ('0128', 1),
    ('0138', 1),
    ('0182', 1),
    ('0186', 0),
    ('0198', 0),
    ('0216', 1),
    ('0239', 0),
    ('0487', 0),
    ('1465', 0),
    ('1491', 0),
    ('2038', 1),
    ('2048', 0),
    ('2080', 0),
    ('2085', 1),
    ('2095', 1),
    ('2097', 0),
    ('2100', 1),
    ('2101', 0),
    ('2103', 0),
    ('3008', 1),
    ('3025', 0),
    ('3035', 1),
    ('3058', 0),
    ('3183', 1);
