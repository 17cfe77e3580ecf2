-- Managers and ordering officers of each managing unit, kept by the module.
CREATE TABLE KORVI_GEST (
  CODIGO      INTEGER NOT NULL,
  CODLO       VARCHAR(10),
  CPF         VARCHAR(18),
  NOME        VARCHAR(60),
  TIPO        VARCHAR(1),
  INGRESSO    VARCHAR(1),
  VINCULO     VARCHAR(1),
  NOMEACAO    VARCHAR(20),
  NUMEXP      VARCHAR(10),
  DT_INICIO   DATE,
  DT_FIM      DATE,
  CARGO       VARCHAR(2),
  CONSTRAINT PK_KORVI_GEST PRIMARY KEY (CODIGO)
);
CREATE INDEX IX_KORVI_GEST_CODLO ON KORVI_GEST (CODLO);

-- A manager saved with code 0 (or none) takes the next number of the
-- generator; a code given outright moves the generator past it, so that the
-- numbers it gives never meet a code already used.
CREATE GENERATOR GEN_KORVI_GEST;

SET TERM ^ ;
CREATE TRIGGER KORVI_GEST_BI FOR KORVI_GEST ACTIVE BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE ATUAL BIGINT;
BEGIN
  IF (NEW.CODIGO IS NULL OR NEW.CODIGO = 0) THEN
    NEW.CODIGO = GEN_ID(GEN_KORVI_GEST, 1);
  ELSE
  BEGIN
    ATUAL = GEN_ID(GEN_KORVI_GEST, 0);
    IF (NEW.CODIGO > ATUAL) THEN
      ATUAL = GEN_ID(GEN_KORVI_GEST, NEW.CODIGO - ATUAL);
  END
END^
SET TERM ; ^
