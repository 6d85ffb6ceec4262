-- Rates of the tax on gaming machines for company types B and C, amounts in
-- hundredths of a euro per machine and place: annual quota and surcharge,
-- quarterly quota and surcharge. A row is in force from its exercise and
-- period until the next row of its type. The figures are the delivery's
-- assumption, to be set by the authority: LEEME-tasas.md in this folder.
INSERT INTO T04_TASAS (T04_TIPO, T04_EJERCICIO, T04_PERIODO,
                       T04_CUOTAANO, T04_RECARGOANO, T04_CUOTATRI, T04_RECARGOTRI) VALUES
    ('B', 2010, 1, 360000, 0,  90000, 0),
    ('C', 2010, 1, 530000, 0, 132500, 0);
