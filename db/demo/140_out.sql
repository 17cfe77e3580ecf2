-- Demo municipality, per-diems and transfers of March 2022: two per-diems of
-- the town hall, paid in the month, and the Union's and the State's
-- transfers received into the FPM account (one more into the cash, which is
-- not sent).
-- One fault is left on purpose: the per-diem of commitment 2002 has no
-- ordinance number, so the per-diem file logs it.

-- Per-diem commitments of administration (dotation 2) and education (3).
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, ELEMENTO) VALUES (2001, 2, 2001, '2022-03-02', 900, NULL, '14');
INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, CODIF, ELEMENTO) VALUES (2002, 3, 2002, '2022-03-08', 450, NULL, '14');
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2001, 1, '2022-03-10', 900);
INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (2002, 1, '2022-03-21', 450);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VADEM, DATAE, DTPAG, ORDPG) VALUES (2001, 2, 1, 900, '2022-03-11', '2022-03-11', 2001);
INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, VADEM, DATAE, DTPAG, ORDPG) VALUES (2002, 2, 1, 450, '2022-03-22', '2022-03-22', 2002);

INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, DT_CHEGADA, MATRICULA,
                          NOME, CPF, HORA_SAIDA, HORA_CHEGADA, QTD, VLR_UNI, VLR_TOTAL, DT_EMISSAO)
  VALUES (2001, 1, '045/2022', '2022-03-01', 'Participação no encontro estadual de gestores municipais de administração',
          'Capital do Estado', 'XX', '2022-03-14', '2022-03-16', '1020', 'Marcos Vinícius Teles', '31820477525',
          '06:00', '13:00', 2.5, 360, 900, '2022-03-02');
INSERT INTO KORVI_DIARIA (PKEMP, NUMSUB, PORTARIA, DT_PORTARIA, MOTIVO, CIDADE, UF, DT_SAIDA, DT_CHEGADA, MATRICULA,
                          NOME, CPF, HORA_SAIDA, HORA_CHEGADA, QTD, VLR_UNI, VLR_TOTAL, DT_EMISSAO)
  VALUES (2002, 1, NULL, NULL, 'Capacitação em gestão escolar', 'Serra Azul', 'XX', '2022-03-09', '2022-03-12',
          '2044', 'Regina Alves Costa', '42761509307', '07:30', '18:00', 3, 150, 450, '2022-03-08');

-- Transfers: the Union's FPM and the State's ICMS share, by revenue record.
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (2001, 1, 'N', '17210102', 1500000);
INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, CODRE, TOTOR) VALUES (2002, 1, 'N', '17220101', 800000);
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO) VALUES (2001, 1, '01', '03', '01', '04');
INSERT INTO DESORC (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, FUNCAO) VALUES (2002, 1, '01', '03', '01', '04');
INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC)
  VALUES (2001, 2001, '000101', '2022-03-10', '2022-03-10', 'Cota-parte do FPM - 1º decêndio de março', 125430.55);
INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC)
  VALUES (2002, 2002, '000101', '2022-03-15', '2022-03-15', 'Cota-parte do ICMS - 2ª semana de março', 48200.10);
INSERT INTO RECEIT (NLANC, FICHA, CONTA, DTLAN, DTREC, HISTO, VAREC)
  VALUES (2003, 2001, '000104', '2022-03-20', '2022-03-20', 'Cota-parte do FPM recebida em espécie', 10.00);
