-- Suppliers of the accounting suite, as the registries' lookups read them:
-- CODTIP '02' marks the suppliers that are managers; INSMF is the CPF or
-- CNPJ as the suite stores it (punctuation included).
CREATE TABLE DESFOR (
  CODIF   INTEGER NOT NULL,
  NOME    VARCHAR(60),
  INSMF   VARCHAR(18),
  CODTIP  VARCHAR(2),
  CONSTRAINT PK_DESFOR PRIMARY KEY (CODIF)
);
CREATE INDEX IX_DESFOR_INSMF ON DESFOR (INSMF);
