-- Liquidations, invoices, payments and their splits over bank accounts, as
-- the expenditure files read them. Negative amounts are reversals.

-- Liquidations (VIEWLIQ) are in 080. The items of a liquidation (NUMLIQ), a
-- view of the suite kept as rows; CADPRO is the item's product code.
CREATE TABLE VIEWLIQ_ITEM (
  PKEMP    INTEGER NOT NULL,
  NUMLIQ   INTEGER NOT NULL,
  ITEM     INTEGER NOT NULL,
  DESCR    VARCHAR(1000),
  UND      VARCHAR(20),
  QTD      NUMERIC(15,4),
  CADPRO   VARCHAR(20),
  VLUNIT   NUMERIC(18,6),
  VLTOTAL  NUMERIC(15,2),
  CONSTRAINT PK_VIEWLIQ_ITEM PRIMARY KEY (PKEMP, NUMLIQ, ITEM)
);

-- Invoices of a liquidation (PKEMP, NUMSUB). CONTROLE holds the invoice kind
-- in its first character.
CREATE TABLE NOTA (
  ID               INTEGER NOT NULL,
  PKEMP            INTEGER NOT NULL,
  NUMSUB           INTEGER NOT NULL,
  NOTA             VARCHAR(12),
  CONTROLE         VARCHAR(10),
  MODELO_NF        VARCHAR(20),
  SERIE_SELO       VARCHAR(10),
  NUMERO_SELO      VARCHAR(20),
  CHAVE_NOTA       VARCHAR(60),
  NFE_AUTORIZACAO  VARCHAR(30),
  DTLAN            DATE,
  VALOR            NUMERIC(15,2),
  VLR_BRUTO        NUMERIC(15,2),
  VLR_DESCONTO     NUMERIC(15,2),
  ISS_DESTACADO    NUMERIC(15,2),
  CONSTRAINT PK_NOTA PRIMARY KEY (ID)
);
CREATE INDEX IX_NOTA_LIQUIDACAO ON NOTA (PKEMP, NUMSUB);
CREATE INDEX IX_NOTA_DTLAN ON NOTA (DTLAN);

-- Payments of a commitment, numbered by NUMSUB within it; NUMLIQ is the
-- liquidation paid.
CREATE TABLE DESSUB (
  PKEMP   INTEGER NOT NULL,
  NUMSUB  INTEGER NOT NULL,
  NUMLIQ  INTEGER,
  DTPAG   DATE,
  VADEM   NUMERIC(15,2),
  CONSTRAINT PK_DESSUB PRIMARY KEY (PKEMP, NUMSUB)
);
CREATE INDEX IX_DESSUB_DTPAG ON DESSUB (DTPAG);

CREATE VIEW VIEWVAPAG (PKEMP, NUMSUB, NUMLIQ, DTPAG, VAPAG) AS
  SELECT PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM FROM DESSUB;

-- The payment order of each payment.
CREATE TABLE SUBORD (
  PKEMP   INTEGER NOT NULL,
  NUMSUB  INTEGER NOT NULL,
  ORDPG   VARCHAR(20),
  CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB)
);

-- The splits of each payment over bank accounts (CONTA of DESCON): one row
-- per cheque or transfer; a split whose CHEQN is "DESCONTO" is a discount
-- of the payment order.
CREATE TABLE RATEIO_PAGAMENTO (
  ID        INTEGER NOT NULL,
  PKEMP     INTEGER NOT NULL,
  NUMSUB    INTEGER,
  NEMPG     INTEGER,
  ORDPG     VARCHAR(20),
  ORDPGSEQ  VARCHAR(20),
  CONTA     VARCHAR(12),
  CHEQN     VARCHAR(30),
  DTLAN     TIMESTAMP,
  VALOR     NUMERIC(15,2),
  CONSTRAINT PK_RATEIO_PAGAMENTO PRIMARY KEY (ID)
);
CREATE INDEX IX_RATEIO_PAGAMENTO_PKEMP ON RATEIO_PAGAMENTO (PKEMP, NUMSUB);
CREATE INDEX IX_RATEIO_PAGAMENTO_DTLAN ON RATEIO_PAGAMENTO (DTLAN);

-- Deductions withheld from a payment (PKEMP, NUMSUB), credited to an
-- extra-budget revenue record (FICHA of RECDIS).
CREATE TABLE DESCSUB (
  ID      INTEGER NOT NULL,
  PKEMP   INTEGER NOT NULL,
  NUMSUB  INTEGER NOT NULL,
  CONTA   VARCHAR(12),
  FICHA   INTEGER,
  VALOR   NUMERIC(15,2),
  CONSTRAINT PK_DESCSUB PRIMARY KEY (ID)
);
CREATE INDEX IX_DESCSUB_PAGAMENTO ON DESCSUB (PKEMP, NUMSUB);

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
