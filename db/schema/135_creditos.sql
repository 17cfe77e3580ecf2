-- Dotation changes of the accounting suite and the decrees, with their laws,
-- that make them. The funding-source groups they move between are in 160.

-- Decrees that open credits or move dotations, with the authorising law.
CREATE TABLE CADDECRETO (
  DECRETO  INTEGER NOT NULL,
  LEI      VARCHAR(10),
  DTLEI    DATE,
  CONSTRAINT PK_CADDECRETO PRIMARY KEY (DECRETO)
);

-- Changes to the dotations. IE is the kind of change and of the resource
-- behind it (1 annulled dotations, 2 revenue excess, 3 and 5 surplus, 4 credit
-- operations, 7 change of funding source, 8 and 9 reallocations and
-- transfers); VALOR is signed: negative takes from the dotation, positive
-- gives to it.
CREATE TABLE DESALD (
  FICHA       INTEGER NOT NULL,
  DECRETO     INTEGER,
  DTLAN       DATE,
  IE          INTEGER,
  VALOR       NUMERIC(15,2)
);
CREATE INDEX IX_DESALD_DTLAN ON DESALD (DTLAN);
CREATE INDEX IX_DESALD_DECRETO ON DESALD (DECRETO);
CREATE INDEX IX_DESALD_FICHA ON DESALD (FICHA);
