-- The persons responsible for generating and sending the accounts: the one
-- row with CODIGO 1, kept by the module's registry and read by the control
-- file.
CREATE TABLE KORVI_RESP (
  CODIGO        INTEGER NOT NULL,
  GESTOR_CPF    VARCHAR(18),
  GESTOR_NOME   VARCHAR(40),
  GESTOR_CARGO  VARCHAR(2),
  CONT_CPF      VARCHAR(18),
  CONT_NOME     VARCHAR(40),
  CONT_CRC      VARCHAR(18),
  EMP_CNPJ      VARCHAR(18),
  EMP_NOME      VARCHAR(60),
  INF_CPF       VARCHAR(18),
  INF_NOME      VARCHAR(40),
  INF_CNPJ      VARCHAR(18),
  INF_EMPRESA   VARCHAR(60),
  CONSTRAINT PK_KORVI_RESP PRIMARY KEY (CODIGO)
);
