-- Powers, organs and budget dotations of the accounting suite, as far as the
-- module's lookups read them.
CREATE TABLE TABPODER (
  PODER   VARCHAR(2) NOT NULL,
  NOME    VARCHAR(60),
  CODTCE  VARCHAR(20),
  CONSTRAINT PK_TABPODER PRIMARY KEY (PODER)
);

CREATE TABLE TABORGAO (
  PODER   VARCHAR(2) NOT NULL,
  ORGAO   VARCHAR(3) NOT NULL,
  NOME    VARCHAR(100),
  CODTCE  VARCHAR(20),
  CONSTRAINT PK_TABORGAO PRIMARY KEY (PODER, ORGAO)
);

CREATE TABLE DESDIS (
  FICHA    INTEGER NOT NULL,
  EMPRESA  INTEGER,
  PODER    VARCHAR(2),
  ORGAO    VARCHAR(3),
  UNIDADE  VARCHAR(2),
  EXTRA    CHAR(1) DEFAULT 'N',
  FICHA_EXTRA INTEGER,  -- the extra-budget account of a record with EXTRA 'S'
  PROGRAMA VARCHAR(5),  -- the government programme of a budget record
  CODLO    VARCHAR(10),  -- the managing unit's key (TABUNIDADE.CODLO)
  CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);
