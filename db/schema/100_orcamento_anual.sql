-- The yearly budget as the budget files read it: the budget law's
-- parameters, the revenue estimate and the government programmes (revenue
-- names are in RECTAB, expenditure elements in TABCATEC, projects and
-- activities in TABPROJATIV).

-- Parameters of the budget law: law number and date, publication date and
-- the percentage of supplementation the law allows.
CREATE TABLE PARAMORC (
  LEI           VARCHAR(10),
  DTLEI         DATE,
  DTPUBLICACAO  DATE,
  PERCE         NUMERIC(7,2)
);

-- Revenue estimate: one row per revenue, source and collecting unit.
CREATE TABLE RECORC (
  EMPRESA     INTEGER NOT NULL,
  CODRE       VARCHAR(30) NOT NULL,
  FONINDUSO   VARCHAR(4),
  FONRO       VARCHAR(20),
  ORGAOREC    VARCHAR(3),
  UNIDADEREC  VARCHAR(3),
  TOTOR       NUMERIC(15,2)
);
CREATE INDEX IX_RECORC_EMPRESA ON RECORC (EMPRESA);

-- Government programmes.
CREATE TABLE TABPROGRAMA (
  PROGRAMA  VARCHAR(5) NOT NULL,
  NOME      VARCHAR(200),
  CONSTRAINT PK_TABPROGRAMA PRIMARY KEY (PROGRAMA)
);
CREATE INDEX IX_DESDIS_PROGRAMA ON DESDIS (PROGRAMA);
