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
  FUNCAO     VARCHAR(2),
  SUBFUNCAO  VARCHAR(3),
  PROGRAMA   VARCHAR(4),
  PROJATIV   VARCHAR(4),   -- kind (1 character) and number of the project or activity
  ACAO       VARCHAR(4),
  CATEC      VARCHAR(20),  -- economic category as typed ("3.3.90.30")
  FONGRUPO   VARCHAR(3),
  FONCODIGO  INTEGER,
  FONRO      VARCHAR(10),  -- funding source: group digit, then its detail code
  CODLO      VARCHAR(10),  -- the managing unit's key (TABUNIDADE.CODLO)
  DOTAC      NUMERIC(15,2),
  CREDITO    VARCHAR(2),   -- 'EX' for a dotation opened by an extraordinary credit
  BALCO      VARCHAR(20),
  BALCO_TCE  VARCHAR(20),
  CONSTRAINT PK_DESDIS PRIMARY KEY (FICHA)
);
