-- Revenue receipts of the year. A receipt may name its payer (DESFOR) and
-- the commitment it withholds from (DESPES).

-- Receipts: one row per amount an entry (NLANC) takes into a revenue record
-- (FICHA) through a bank or cash account (CONTA). A negative VAREC annuls.
-- CHEQUE is the cheque number as typed; PKEMP the commitment an
-- extra-budget receipt withholds from.
CREATE TABLE RECEIT (
  PKREC   INTEGER NOT NULL,
  FICHA   INTEGER NOT NULL,
  NLANC   INTEGER NOT NULL,
  DTLAN   DATE NOT NULL,
  DTREC   DATE,
  HISTO   VARCHAR(400),
  CONTA   VARCHAR(12),
  CHEQUE  VARCHAR(20),
  CODIF   INTEGER,
  PKEMP   INTEGER,
  VAREC   NUMERIC(15,2),
  CONSTRAINT PK_RECEIT PRIMARY KEY (PKREC)
);
CREATE INDEX IX_RECEIT_DTLAN ON RECEIT (DTLAN, FICHA);
