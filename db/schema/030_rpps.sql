-- Records of the municipal pension regime that the accounting database does
-- not hold, kept by the module's registries.

-- Legal instruments of the regime, keyed by the number the user types.
CREATE TABLE RPPS_LEGISLACAO (
  NUM_INSTR_LEGAL   INTEGER NOT NULL,
  DATA_PUBL         DATE,
  FUNCAO            VARCHAR(1),
  EMENTA            VARCHAR(200),
  TIPO              VARCHAR(1),
  NUM_LEGIS_REVOG   VARCHAR(10),
  DATA_LEGIS_REVOG  DATE,
  CONSTRAINT PK_RPPS_LEGISLACAO PRIMARY KEY (NUM_INSTR_LEGAL)
);

-- Investment committee of each entity; its instruments are legislation rows.
CREATE TABLE RPPS_COMITE (
  COD_COMITE                INTEGER NOT NULL,
  ENTIDADE                  INTEGER NOT NULL,
  DATA_CRIACAO              DATE,
  CPF_GESTOR                VARCHAR(14),
  NUM_INSTR_LEGAL           INTEGER,
  NUM_INSTR_LEGAL_EXTINCAO  INTEGER,
  DATA_EXTINCAO             DATE,
  DATA_REF                  DATE,
  CONSTRAINT PK_RPPS_COMITE PRIMARY KEY (COD_COMITE),
  CONSTRAINT FK_RPPS_COMITE_INSTR FOREIGN KEY (NUM_INSTR_LEGAL)
    REFERENCES RPPS_LEGISLACAO (NUM_INSTR_LEGAL),
  CONSTRAINT FK_RPPS_COMITE_EXTINCAO FOREIGN KEY (NUM_INSTR_LEGAL_EXTINCAO)
    REFERENCES RPPS_LEGISLACAO (NUM_INSTR_LEGAL)
);
