-- Revenue receipts of the year and the suppliers and commitments a receipt
-- may name.

-- Suppliers and payers: INSMF holds the CPF or CNPJ as typed.
CREATE TABLE DESFOR (
  CODIF   INTEGER NOT NULL,
  NOME    VARCHAR(100),
  INSMF   VARCHAR(20),
  CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Commitments, as far as a receipt refers to one (its creditor).
CREATE TABLE DESPES (
  PKEMP   INTEGER NOT NULL,
  CODIF   INTEGER,
  CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);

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
