-- Managers and ordering officers of each budget unit, kept by the module.
CREATE TABLE KORVI_GEST (
  CODIGO      INTEGER NOT NULL,
  CODLO       VARCHAR(10),
  CPF         VARCHAR(14),
  NOME        VARCHAR(60),
  INGRESSO    DATE,
  VINCULO     VARCHAR(2),
  NOMEACAO    VARCHAR(20),
  CONSTRAINT PK_KORVI_GEST PRIMARY KEY (CODIGO)
);
