-- Tables of the accounting suite that the module reads at start-up and in its
-- lookups: the client (the municipality) and its entities.

CREATE TABLE CADCLI (
  MEXER       VARCHAR(4) NOT NULL,
  CLNT1       VARCHAR(80),
  CGC         VARCHAR(18),
  CID         VARCHAR(40),
  PRE         VARCHAR(60),
  ENDERE      VARCHAR(80),
  VORDA_REC   VARCHAR(10),
  BLOQBANCO   CHAR(1) DEFAULT 'N',
  BLOQNOME    VARCHAR(40),
  BLOQMSG     VARCHAR(200)
);

CREATE TABLE TABEMPRESA (
  EMPRESA        INTEGER NOT NULL,
  NOME           VARCHAR(80) NOT NULL,
  TIPO           INTEGER,
  TIPO_TCE       INTEGER,
  CODMUNTCE      INTEGER,
  CGC            VARCHAR(18),
  ENDERECO       VARCHAR(255),
  BAIRRO         VARCHAR(60),
  CEP            VARCHAR(9),
  FONE           VARCHAR(20),
  FAX            VARCHAR(20),
  EMAIL_EMPRESA  VARCHAR(80),
  PODER          VARCHAR(2),
  CODAUDESP      INTEGER,
  ADM            CHAR(1),
  CODIGO_ORG     VARCHAR(2),
  CPF_AUTORID    VARCHAR(18),  -- the entity's authority
  CPF_ORDENA     VARCHAR(18),  -- and its ordering officer
  NOME_ORDENA    VARCHAR(60),
  CONSTRAINT PK_TABEMPRESA PRIMARY KEY (EMPRESA)
);

CREATE TABLE CONFIG_PLUV (
  MODULO     VARCHAR(20) NOT NULL,
  PARAMETRO  VARCHAR(40) NOT NULL,
  VALOR      VARCHAR(200),
  CONSTRAINT PK_CONFIG_PLUV PRIMARY KEY (MODULO, PARAMETRO)
);
