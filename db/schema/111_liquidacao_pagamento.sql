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
  ISS_DESTACADO    NUMERIC(15,2)
);
CREATE INDEX IX_NOTA_LIQUIDACAO ON NOTA (PKEMP, NUMSUB);
CREATE INDEX IX_NOTA_DTLAN ON NOTA (DTLAN);

-- The payment order of each payment.
CREATE TABLE SUBORD (
  PKEMP   INTEGER NOT NULL,
  NUMSUB  INTEGER NOT NULL,
  ORDPG   VARCHAR(20),
  CONSTRAINT PK_SUBORD PRIMARY KEY (PKEMP, NUMSUB)
);

-- Deductions withheld from the payments of a commitment (PKEMP), credited
-- to an extra-budget revenue record (FICHA of RECDIS).
CREATE TABLE DESCSUB (
  PKEMP   INTEGER NOT NULL,
  CONTA   VARCHAR(12),
  FICHA   INTEGER,
  VALOR   NUMERIC(15,2)
);
CREATE INDEX IX_DESCSUB_PKEMP ON DESCSUB (PKEMP);
