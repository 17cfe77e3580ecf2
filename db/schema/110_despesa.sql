-- Expenditure of the accounting suite as the expenditure files read it.
-- Commitments (DESPES) and creditors (DESFOR) are in 080; payments (DESSUB),
-- their splits (RATEIO_PAGAMENTO), the payments' view and the commitments'
-- situation in 120 beside them; contracts, procurement processes and public
-- works in 130.

-- Commitments looked up by annulled commitment.
CREATE INDEX IX_DESPES_PKEMPA ON DESPES (PKEMPA);

-- The link from a commitment's process number (DESPES.NUMLIC) to the
-- procurement process (CADLIC).
CREATE TABLE CADLICITACAO (
  NLICITACAO  INTEGER NOT NULL,
  NUMLIC      INTEGER,
  CONSTRAINT PK_CADLICITACAO PRIMARY KEY (NLICITACAO)
);
