-- Accounting tables of the suite that the basic-data files read besides the
-- budget structure of 020: managing units, budget by organ, revenue records,
-- bank accounts and extra-budget accounts.

-- Managing units; CODLO is the key the module's registries refer to.
CREATE TABLE TABUNIDADE (
  PODER       VARCHAR(2) NOT NULL,
  ORGAO       VARCHAR(3) NOT NULL,
  UNIDADE     VARCHAR(2) NOT NULL,
  NOME        VARCHAR(100),
  CODLO       VARCHAR(10),
  CODTCE      VARCHAR(20),
  LEI_NUMERO  INTEGER,
  DT_LEI      DATE,
  CONSTRAINT PK_TABUNIDADE PRIMARY KEY (PODER, ORGAO, UNIDADE)
);
CREATE INDEX IX_TABUNIDADE_CODLO ON TABUNIDADE (CODLO);

-- Budget expenditure by organ: one dotation per row, with its functional
-- and programme classification, its element (CATEC) and its funding source
-- (FONRO: group in the first character, its detail code after it).
CREATE TABLE DESORC (
  FICHA       INTEGER NOT NULL,
  EMPRESA     INTEGER NOT NULL,
  PODER       VARCHAR(2),
  ORGAO       VARCHAR(3),
  UNIDADE     VARCHAR(2),
  FUNCAO      VARCHAR(3),
  SUBFUNCAO   VARCHAR(4),
  PROGRAMA    VARCHAR(5),
  PROJATIV    VARCHAR(5),
  ACAO        VARCHAR(5),
  CATEC       VARCHAR(20),
  ESFERA      INTEGER,
  FONINDUSO   VARCHAR(4),
  FONRO       VARCHAR(20),
  DOTAC       NUMERIC(15,2),
  CONSTRAINT PK_DESORC PRIMARY KEY (FICHA)
);
CREATE INDEX IX_DESORC_EMPRESA ON DESORC (EMPRESA);

-- The expenditure records (020) looked up by managing unit and by
-- extra-budget account.
CREATE INDEX IX_DESDIS_UNIDADE ON DESDIS (PODER, ORGAO, UNIDADE);
CREATE INDEX IX_DESDIS_EMPRESA ON DESDIS (EMPRESA, FICHA_EXTRA);

-- Revenue records; EXTRA 'S' marks an extra-budget record, tied to its
-- account by FICHA_EXTRA (as in DESDIS). A budget record names its revenue
-- (CODRE), funding source (FONRO) and the organ and unit that collect it;
-- an extra-budget one its balance account (BALCO) and that account's court
-- code (BALCO_TCE).
CREATE TABLE RECDIS (
  FICHA       INTEGER NOT NULL,
  EMPRESA     INTEGER NOT NULL,
  EXTRA       CHAR(1) DEFAULT 'N' NOT NULL,
  FICHA_EXTRA INTEGER,
  CODRE       VARCHAR(30),  -- revenue code, with its dots (RECTAB)
  ORGAOREC    VARCHAR(3),   -- organ and unit of the revenue
  UNIDADEREC  VARCHAR(3),
  CODLOREC    VARCHAR(10),  -- the managing unit (TABUNIDADE.CODLO)
  FONGRUPO    VARCHAR(4),
  FONCODIGO   INTEGER,
  FONRO       VARCHAR(20),  -- funding source: group, then detail code
  BALCO       VARCHAR(20),
  BALCO_TCE   VARCHAR(20),
  TOTOR       NUMERIC(15,2),  -- revenue total of the budget
  CONSTRAINT PK_RECDIS PRIMARY KEY (FICHA)
);
CREATE INDEX IX_RECDIS_EMPRESA ON RECDIS (EMPRESA, FICHA_EXTRA);

-- Extra-budget accounts of each entity; BALCO_TCE is the court code chosen
-- for the account.
CREATE TABLE EXTRA (
  EMPRESA       INTEGER NOT NULL,
  EXTRA         INTEGER NOT NULL,
  BALCO         VARCHAR(20),
  BALCO_TCE     VARCHAR(20),
  DESCRICAO     VARCHAR(80),
  SALDO_INICIAL NUMERIC(15,2),
  CONSTRAINT PK_EXTRA PRIMARY KEY (EMPRESA, EXTRA)
);

-- Funding-source groups and codes of the bank accounts.
CREATE TABLE VINGRUPO (
  VINGRUPO    INTEGER NOT NULL,
  CONSTRAINT PK_VINGRUPO PRIMARY KEY (VINGRUPO)
);

CREATE TABLE VINCODIGO (
  VINGRUPO    INTEGER NOT NULL,
  VINCODIGO   INTEGER NOT NULL,
  CONSTRAINT PK_VINCODIGO PRIMARY KEY (VINGRUPO, VINCODIGO)
);

-- Bank accounts. CONTA is the ledger account, CONTAC the number at the bank;
-- PODERCC and ORGAOCC the organ the account belongs to.
CREATE TABLE DESCON (
  CONTA                  VARCHAR(12) NOT NULL,
  EMPRESA                INTEGER NOT NULL,
  BANCO                  VARCHAR(3),
  AGENCIA                VARCHAR(8),
  CONTAC                 VARCHAR(15),
  DTLAN                  TIMESTAMP,  -- date and time of the entry
  SALDOINICIAL           NUMERIC(15,2),
  TIPO                   VARCHAR(2),
  BALCO                  VARCHAR(20),
  RECUR                  VARCHAR(255),
  COD_RELACIONAMENTO_TCE INTEGER,
  ORGAO_TCE              VARCHAR(3),
  UNIDADE_TCE            VARCHAR(2),
  VINGRUPO               INTEGER,
  VINCODIGO              INTEGER,
  PODERCC                VARCHAR(2),
  ORGAOCC                VARCHAR(3),
  BALCO_TCE              VARCHAR(20),  -- the account's own court account
  CONSTRAINT PK_DESCON PRIMARY KEY (CONTA)
);
CREATE INDEX IX_DESCON_EMPRESA ON DESCON (EMPRESA, DTLAN);
