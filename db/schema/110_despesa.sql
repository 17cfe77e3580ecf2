-- Expenditure of the accounting suite as the expenditure files read it:
-- creditors, commitments and what a commitment refers to (contract,
-- procurement process, public work).

-- Creditors.
CREATE TABLE DESFOR (
  CODIF         INTEGER NOT NULL,
  NOME          VARCHAR(100),
  TIPO_EMPRESA  VARCHAR(2),
  INSMF         VARCHAR(18),   -- CNPJ or CPF
  INEST         VARCHAR(20),   -- state registration
  ENDER         VARCHAR(300),
  TELEF         VARCHAR(20),
  CEP           VARCHAR(9),
  CEPCI         VARCHAR(40),   -- city of the address
  UF            VARCHAR(2),
  CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);

-- Commitments. An annulment is a row of its own with a negative VADEM whose
-- PKEMPA is the annulled commitment; SATUA is the dotation's balance after
-- the commitment.
CREATE TABLE DESPES (
  PKEMP            INTEGER NOT NULL,
  FICHA            INTEGER NOT NULL,
  NEMPG            INTEGER,
  DATAE            TIMESTAMP,
  DTPAG            DATE,
  VADEM            NUMERIC(15,2),
  SATUA            NUMERIC(15,2),
  TPEM             VARCHAR(2),     -- OR ordinary, GL global, ES estimated
  PRODU            VARCHAR(2000),  -- the commitment's text
  CATEC            VARCHAR(20),    -- economic category, "3.3.90.39.00"
  CATEGORIA        VARCHAR(2),
  GRUPO            VARCHAR(2),
  CODIF            INTEGER,
  CONTRATO         VARCHAR(20),
  NUMLIC           INTEGER,
  LICIT            VARCHAR(20),    -- bidding mode; D waived, I not required
  CODOBRA          INTEGER,
  PKEMPA           INTEGER,
  KORVI_TIPOFOLHA  VARCHAR(2),     -- payroll kind of a payroll commitment
  ANO_RESTO        INTEGER,        -- year of origin of a remaining payable
  CONSTRAINT PK_DESPES PRIMARY KEY (PKEMP)
);
CREATE INDEX IX_DESPES_FICHA ON DESPES (FICHA);
CREATE INDEX IX_DESPES_DATAE ON DESPES (DATAE);
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);

CREATE TABLE CONTRATOS (
  CODIGO  VARCHAR(20) NOT NULL,
  DTASSI  DATE,
  CONSTRAINT PK_CONTRATOS PRIMARY KEY (CODIGO)
);

-- Procurement processes, their modalities by year and entity, and the link
-- from a commitment's process number to the process.
CREATE TABLE MODLIC (
  CODMOD    INTEGER NOT NULL,
  SIGLAMOD  VARCHAR(10),
  CONSTRAINT PK_MODLIC PRIMARY KEY (CODMOD)
);

CREATE TABLE MODLICANO (
  CODMOD   INTEGER NOT NULL,
  ANOMOD   INTEGER NOT NULL,
  EMPRESA  INTEGER NOT NULL,
  CONSTRAINT PK_MODLICANO PRIMARY KEY (CODMOD, ANOMOD, EMPRESA)
);

CREATE TABLE CADLIC (
  NUMLIC   INTEGER NOT NULL,
  ANO      VARCHAR(4),
  NUMERO   VARCHAR(10),
  DATAE    DATE,
  CODMOD   INTEGER,
  ANOMOD   INTEGER,
  EMPRESA  INTEGER,
  CONSTRAINT PK_CADLIC PRIMARY KEY (NUMLIC)
);

CREATE TABLE CADLICITACAO (
  NLICITACAO  INTEGER NOT NULL,
  NUMLIC      INTEGER,
  CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NLICITACAO)
);

-- Public works.
CREATE TABLE CADOBRA (
  SEQUENCIAL  INTEGER NOT NULL,
  DATAINI     DATE,
  CONSTRAINT PK_CADOBRA PRIMARY KEY (SEQUENCIAL)
);
