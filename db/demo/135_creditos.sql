-- Demo municipality, dotation changes of March 2022: decree 1901 opens the
-- special credit of the day-care centre (revenue excess and an annulment of
-- the school-meals dotation); decree 1902 reallocates between the two and
-- moves money from the education source to the ordinary one.
-- The credit files have no field checks, so no fault is left here on
-- purpose; the reallocation received (kind 8) is also read as a credit
-- without resource letter, as the credits file does for kinds outside 1 to 5.

UPDATE OR INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
  VALUES ('190', '02', 'RECURSOS VINCULADOS À EDUCAÇÃO', 2) MATCHING (FONGRUPO);
UPDATE OR INSERT INTO FONGRUPO (FONGRUPO, FONGRUPOTCE, FONGRUPODESC, FONTIPO)
  VALUES ('191', '01', 'RECURSOS ORDINÁRIOS', 1) MATCHING (FONGRUPO);

INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (1901, '1.234', '2021-12-15');
INSERT INTO CADDECRETO (DECRETO, LEI, DTLEI) VALUES (1902, '1.240', '2022-02-10');

INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1902, 1901, '2022-03-08', 2, 100000.00);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1902, 1901, '2022-03-08', 1, 20000.00);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1901, 1901, '2022-03-08', 1, -20000.00);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1901, 1902, '2022-03-22', 8, -5000.00);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1902, 1902, '2022-03-22', 8, 5000.00);
INSERT INTO DESALD (FICHA, DECRETO, DTLAN, IE, VALOR) VALUES (1901, 1902, '2022-03-22', 7, -3000.00);
