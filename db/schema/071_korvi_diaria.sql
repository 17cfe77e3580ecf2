-- Per-diem payments to public agents, one per liquidation of a per-diem
-- commitment (VIEWLIQ's PKEMP and NUMSUB), kept by the module's per-diem
-- registry and read by the per-diem file.
CREATE TABLE KORVI_DIARIA (
  PKEMP         INTEGER NOT NULL,
  NUMSUB        INTEGER NOT NULL,
  PORTARIA      VARCHAR(10),
  DT_PORTARIA   DATE,
  MOTIVO        VARCHAR(255),
  CIDADE        VARCHAR(40),
  UF            VARCHAR(2),
  DT_SAIDA      DATE,
  DT_CHEGADA    DATE,
  MATRICULA     VARCHAR(20),
  NOME          VARCHAR(80),
  CPF           VARCHAR(11),
  HORA_SAIDA    TIME,
  HORA_CHEGADA  TIME,
  QTD           DOUBLE PRECISION,
  VLR_UNI       DOUBLE PRECISION,
  VLR_TOTAL     DOUBLE PRECISION,
  DT_EMISSAO    DATE,
  CONSTRAINT PK_KORVI_DIARIA PRIMARY KEY (PKEMP, NUMSUB)
);
