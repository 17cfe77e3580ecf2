-- Payments of commitments as the per-diem file reads them,
-- the revenue receipts of the transfers file and the bodies the entities
-- report to.

-- The commitments (DESPES) and liquidations (VIEWLIQ) are those of the
-- payroll tables (080); the per-diems find commitments by dotation (the
-- index is the balance files', 120).

-- Payments of a commitment (DESSUB, the balance files' table, 120),
-- numbered by NUMSUB; NUMLIQ is the liquidation paid.
CREATE INDEX IX_DESSUB_LIQ ON DESSUB (PKEMP, NUMLIQ);
CREATE INDEX IX_DESSUB_DTPAG ON DESSUB (DTPAG);

-- The payments made between two days, both included, with their orders
-- (SUBORD).
SET TERM ^ ;
CREATE PROCEDURE VIEWVAPAG_ORDPG (DTINI DATE, DTFIM DATE)
RETURNS (PKEMP INTEGER, NUMSUB INTEGER, DTPAG DATE, ORDPG VARCHAR(20))
AS
BEGIN
  FOR SELECT S.PKEMP, S.NUMSUB, S.DTPAG, O.ORDPG FROM DESSUB S
      LEFT JOIN SUBORD O ON O.PKEMP = S.PKEMP AND O.NUMSUB = S.NUMSUB
      WHERE S.DTPAG >= :DTINI AND S.DTPAG < DATEADD(1 DAY TO :DTFIM)
      INTO :PKEMP, :NUMSUB, :DTPAG, :ORDPG
  DO SUSPEND;
END^
SET TERM ; ^

-- Revenue receipts; FICHA is the RECDIS record, CONTA the DESCON account
-- the money entered.
-- RECEIT is the balance files' table (120).
CREATE INDEX IX_RECEIT_DTLAN ON RECEIT (DTLAN);

-- Bodies the entities render their accounts to (TABEMPRESA.CODIGO_ORG).
CREATE TABLE ORGAO_PRESTACAO (
  CODIGO_ORG  VARCHAR(2) NOT NULL,
  CONSTRAINT PK_ORGAO_PRESTACAO PRIMARY KEY (CODIGO_ORG)
);
