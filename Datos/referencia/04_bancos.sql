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
    ('0019', 1),  -- Deutsche Bank
    ('0030', 1),  -- Banco Español de Crédito (absorbed by Banco Santander in 2013)
    ('0049', 1),  -- Banco Santander
    ('0061', 0),  -- Banca March
    ('0073', 0),  -- Open Bank
    ('0075', 1),  -- Banco Popular Español (absorbed by Banco Santander in 2018)
    ('0081', 1),  -- Banco de Sabadell
    ('0128', 1),  -- Bankinter
    ('0138', 1),  -- Bankoa
    ('0182', 1),  -- BBVA
    ('0186', 0),  -- Banco Mediolanum
    ('0198', 0),  -- Banco Cooperativo Español
    ('0216', 1),  -- Targobank
    ('0239', 0),  -- EVO Banco
    ('0487', 0),  -- Banco Mare Nostrum (absorbed in 2018)
    ('1465', 0),  -- ING Bank, sucursal en España
    ('1491', 0),  -- Triodos Bank
    ('2038', 1),  -- Bankia (absorbed by CaixaBank in 2021)
    ('2048', 0),  -- Liberbank (absorbed by Unicaja Banco in 2021)
    ('2080', 0),  -- Abanca Corporación Bancaria
    ('2085', 1),  -- Ibercaja Banco
    ('2095', 1),  -- Kutxabank
    ('2097', 0),  -- Caja Vital Kutxa (merged into Kutxabank in 2012)
    ('2100', 1),  -- CaixaBank
    ('2101', 0),  -- Kutxa (merged into Kutxabank in 2012)
    ('2103', 0),  -- Unicaja Banco
    ('3008', 1),  -- a rural savings bank
    ('3025', 0),  -- Caixa de Crèdit dels Enginyers
    ('3035', 1),  -- Caja Laboral Popular (Laboral Kutxa)
    ('3058', 0),  -- Cajamar Caja Rural
    ('3183', 1);  -- Caja de Arquitectos (Arquia Bank)
