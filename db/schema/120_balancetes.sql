-- Tables of the accounting suite that the balance files read: revenue codes
-- and receipts, the budget classification, funding sources, dotation
-- changes, commitments, liquidations and payments, and the court's chart of
-- accounts with its monthly balances and entries.

-- Revenue codes (RECDIS.CODRE) and revenue receipts (negative: annulments).
-- NOMRE is the name the revenue budget file sends.
CREATE TABLE RECTAB (
  CODRE  VARCHAR(30) NOT NULL,
  NOMRE  VARCHAR(200),
  CONSTRAINT PK_RECTAB PRIMARY KEY (CODRE)
);

CREATE TABLE RECEIT (
  FICHA   INTEGER NOT NULL,
  NLANC   INTEGER NOT NULL,
  DTLAN   DATE NOT NULL,
  DTREC   DATE,
  HISTO   VARCHAR(400),
  CONTA   VARCHAR(12),   -- the bank account (DESCON) receiving it
  CHEQUE  VARCHAR(20),
  CODIF   INTEGER,
  PKEMP   INTEGER,
  VAREC   NUMERIC(15,2)
);
CREATE INDEX IX_RECEIT_FICHA ON RECEIT (FICHA, DTLAN);

-- Funding sources: kinds of group (1 ordinary resources; the groups are
-- FONGRUPO) and codes.
CREATE TABLE FONGRUPOTIPO (
  FONTIPO  INTEGER NOT NULL,
  CONSTRAINT PK_FONGRUPOTIPO PRIMARY KEY (FONTIPO)
);

CREATE TABLE FONCODIGO (
  FONCODIGO  INTEGER NOT NULL,
  CONSTRAINT PK_FONCODIGO PRIMARY KEY (FONCODIGO)
);

-- Commitments (DESPES) by dotation.
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);

-- Payments of a commitment (VADEM negative: a reversal).
CREATE TABLE DESSUB (
  PKEMP   INTEGER NOT NULL,
  NUMSUB  INTEGER NOT NULL,
  NUMLIQ  INTEGER,
  DTPAG   DATE,
  VADEM   NUMERIC(15,2),
  CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);

-- The payments as the suite's view shows them to the expenditure files.
CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, NUMLIQ, DTPAG, VAPAG) AS
  SELECT PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM FROM DESSUB;

-- How each payment of a commitment was split over bank accounts (CONTA of
-- DESCON): one row per cheque or transfer, with the payment order (ORDPG)
-- and the split's place in it; a split whose CHEQN is "DESCONTO" is a
-- discount of the payment order.
CREATE TABLE RATEIO_PAGAMENTO (
  ID        INTEGER NOT NULL,
  PKEMP     INTEGER NOT NULL,
  NUMSUB    INTEGER,
  CONTA     VARCHAR(12),
  VALOR     NUMERIC(15,2),
  DTLAN     DATE,
  CHEQN     VARCHAR(30),
  NEMPG     INTEGER,
  ORDPG     VARCHAR(20),
  ORDPGSEQ  VARCHAR(20),
  CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP);
CREATE INDEX IX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);

-- The situation of every commitment made up to a day (the whole day
-- counts): its value net of annulments, what was liquidated and paid, and
-- what is still to pay. A commitment's own annulments, liquidations and
-- payments are found by its key; their dates are compared row by row
-- ("+ 0" keeps the date indexes out), since a range of a date index read
-- for every commitment would cost the whole year each time.
SET TERM ^ ;
CREATE PROCEDURE SITUACAO (DATA DATE)
RETURNS (PKEMP INTEGER, EMPENHADO NUMERIC(15,2), LIQUIDADO NUMERIC(15,2), PAGO NUMERIC(15,2),
         APAGAR NUMERIC(15,2))
AS
DECLARE FIM TIMESTAMP;
BEGIN
  FIM = DATEADD(1 DAY TO CAST(:DATA AS TIMESTAMP));
  FOR SELECT E.PKEMP,
             COALESCE(E.VADEM, 0) +
               COALESCE((SELECT SUM(N.VADEM) FROM DESPES N WHERE N.PKEMPA = E.PKEMP AND N.DATAE + 0 < :FIM), 0),
             COALESCE((SELECT SUM(L.VADEM) FROM VIEWLIQ L WHERE L.PKEMP = E.PKEMP AND L.DATAE + 0 < :FIM), 0),
             COALESCE((SELECT SUM(P.VADEM) FROM DESSUB P WHERE P.PKEMP = E.PKEMP AND P.DTPAG + 0 <= :DATA), 0)
      FROM DESPES E
      WHERE E.DATAE < :FIM
      INTO :PKEMP, :EMPENHADO, :LIQUIDADO, :PAGO
  DO
  BEGIN
    APAGAR = EMPENHADO - PAGO;
    SUSPEND;
  END
END^
SET TERM ; ^

-- Sub-accounts of the bank accounts.
CREATE TABLE DESCON_DETALHE (
  CONTA   VARCHAR(12) NOT NULL,
  CONTAD  VARCHAR(12) NOT NULL,
  CONSTRAINT PK_DESCON_DETALHE PRIMARY KEY (CONTA, CONTAD)
);

-- The court's chart of accounts (D_C its nature), its balances per month and
-- managing unit (debit balances positive) and its entries.
CREATE TABLE CONPLA_TCE (
  BALCO  VARCHAR(20) NOT NULL,
  D_C    VARCHAR(1),
  CONSTRAINT PK_CONPLA_TCE PRIMARY KEY (BALCO)
);

CREATE TABLE CONPLA_TCE_MES (
  BALCO          VARCHAR(20) NOT NULL,
  MES            SMALLINT NOT NULL,
  UG             VARCHAR(10) NOT NULL,
  ISF            VARCHAR(1),
  SALDO_INICIAL  NUMERIC(15,2),
  DEBIT          NUMERIC(15,2),
  CREDI          NUMERIC(15,2),
  SALDO_FINAL    NUMERIC(15,2),
  CONSTRAINT PK_CONPLA_TCE_MES PRIMARY KEY (BALCO, MES, UG)
);

CREATE TABLE CONDIA_TCE (
  DATAE      DATE,
  BALCO      VARCHAR(20),
  DEBIT      NUMERIC(15,2),
  CREDI      NUMERIC(15,2),
  FONRO      VARCHAR(10),
  CONTA      VARCHAR(12),
  CONTAD     VARCHAR(12),
  UG         VARCHAR(10),
  IE         VARCHAR(2),
  FICHA_REC  INTEGER,
  FICHA_DES  INTEGER
);
CREATE INDEX IX_CONDIA_TCE_BALCO ON CONDIA_TCE (BALCO, DATAE);
CREATE INDEX IX_CONDIA_TCE_FICHA_REC ON CONDIA_TCE (FICHA_REC);
CREATE INDEX IX_CONDIA_TCE_FICHA_DES ON CONDIA_TCE (FICHA_DES);

-- The revenue of each revenue record for a period: its code cut at its 2nd
-- to 7th level (NULL beyond the code's own depth), its initial forecast,
-- its receipts of the period (MES) and up to the period's end (ATUAL). A
-- record with receipts annulled in the period gives those annulments a row
-- of their own (MES and ATUAL both the annulled amount), which carries the
-- record's forecast; every other amount is on the record's main row, so the
-- sums over a record's rows are its totals.
SET TERM ^ ;
CREATE PROCEDURE RECEITA_NIVEL (DTINI DATE, DTFIM DATE)
RETURNS (
  FICHA           INTEGER,
  N2              VARCHAR(20),
  N3              VARCHAR(20),
  N4              VARCHAR(20),
  N5              VARCHAR(20),
  N6              VARCHAR(20),
  N7              VARCHAR(20),
  ORCADA_INICIAL  NUMERIC(15,2),
  MES             NUMERIC(15,2),
  ATUAL           NUMERIC(15,2))
AS
  DECLARE CODRE VARCHAR(20);
  DECLARE ORCADA NUMERIC(15,2);
  DECLARE ANULADO NUMERIC(15,2);
  DECLARE NO_MES NUMERIC(15,2);
  DECLARE ATE_FIM NUMERIC(15,2);
  DECLARE K INTEGER;
  DECLARE P INTEGER;
  DECLARE NIVEL VARCHAR(20);
BEGIN
  FOR SELECT R.FICHA, TRIM(R.CODRE), COALESCE(R.TOTOR, 0) FROM RECDIS R
      INTO :FICHA, :CODRE, :ORCADA DO
  BEGIN
    N2 = NULL; N3 = NULL; N4 = NULL; N5 = NULL; N6 = NULL; N7 = NULL;
    K = 1;
    P = 0;
    WHILE (K <= 7 AND CODRE IS NOT NULL) DO
    BEGIN
      -- NIVEL: the code up to its K-th level.
      P = POSITION('.', CODRE, P + 1);
      IF (P = 0) THEN NIVEL = CODRE; ELSE NIVEL = SUBSTRING(CODRE FROM 1 FOR P - 1);
      IF (K = 2) THEN N2 = NIVEL;
      IF (K = 3) THEN N3 = NIVEL;
      IF (K = 4) THEN N4 = NIVEL;
      IF (K = 5) THEN N5 = NIVEL;
      IF (K = 6) THEN N6 = NIVEL;
      IF (K = 7) THEN N7 = NIVEL;
      IF (P = 0) THEN LEAVE;
      K = K + 1;
    END

    SELECT COALESCE(SUM(IIF(C.DTLAN >= :DTINI AND C.VAREC < 0, C.VAREC, 0)), 0),
           COALESCE(SUM(IIF(C.DTLAN >= :DTINI AND C.VAREC >= 0, C.VAREC, 0)), 0),
           COALESCE(SUM(C.VAREC), 0)
      FROM RECEIT C
      WHERE C.FICHA = :FICHA AND C.DTLAN < DATEADD(1 DAY TO :DTFIM)
      INTO :ANULADO, :NO_MES, :ATE_FIM;

    IF (ANULADO < 0) THEN
    BEGIN
      ORCADA_INICIAL = ORCADA;
      MES = ANULADO;
      ATUAL = ANULADO;
      SUSPEND;
      ORCADA_INICIAL = 0;
      MES = NO_MES;
      ATUAL = ATE_FIM - ANULADO;
      SUSPEND;
    END
    ELSE
    BEGIN
      ORCADA_INICIAL = ORCADA;
      MES = NO_MES;
      ATUAL = ATE_FIM;
      SUSPEND;
    END
  END
END^
SET TERM ; ^
