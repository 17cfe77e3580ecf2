-- Demo municipality, works reported in March 2022: the day-care centre of the
-- education department (with its commitments in 130) and the refurbishment
-- of the town hall.
-- Deliberate fault: the refurbishment has no engineer yet, so the works file
-- (OS 901) logs the engineer's name as too short.

INSERT INTO KORVI_OBRA (CODIGO_OBR, ORGAO_OBR, UNI_ORCAMENTARIA_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, DESCRICAO_OBR,
                        TIPO_EXEC_OBR, DATA_TERMINO_OBR, VALOR_OBR, REGISTRO_OBR, REG_ENGENHEIRO_OBR, NOME_ENGENHEIRO_OBR,
                        CPF_ENGENHEIRO_OBR, DATA_INI_ENGENHEIRO_OBR, CNPJ_EMP_ENGENHEIRO_OBR, NOME_EMP_ENGENHEIRO_OBR,
                        REG_EMP_OBR, FONE_EMP_OBR, ENDERECO_EMP_OBR, CEP_EMP_OBR, CIDADE_EMP_OBR, UF_EMP_OBR,
                        DATA_PRESTACAO_OBR, DATA_CAD_OBR)
  VALUES (1901, '0104', 1, '2022-03-15', 'O', 1, 'Construção da creche municipal do Jardim América, com seis salas e refeitório',
          'I', '2022-12-15', 850000.00, 'ART-1901/2022', 'CREA-SP 5061234', 'Luís Fernando Castro', '13579246800',
          '2022-03-15', '33.444.555/0001-66', 'Construtora Vale Sereno Ltda', 'CREA-SP 0998877', '1133339900',
          'Avenida das Indústrias, 800 - Distrito Industrial', '12345800', 'Vila Serena do Norte', 'SP',
          '2022-03-31', '2022-03-14');
INSERT INTO KORVI_OBRA (CODIGO_OBR, ORGAO_OBR, UNI_ORCAMENTARIA_OBR, DATA_INI_OBR, TIPO_OBR, NUMERO_OBR, DESCRICAO_OBR,
                        TIPO_EXEC_OBR, DATA_TERMINO_OBR, VALOR_OBR, NOME_EMP_ENGENHEIRO_OBR, ENDERECO_EMP_OBR,
                        CIDADE_EMP_OBR, UF_EMP_OBR, DATA_PRESTACAO_OBR, DATA_CAD_OBR)
  VALUES (1902, '0102', 1, '2022-03-21', 'S', 2, 'Reforma do telhado do paço municipal', 'D', '2022-06-30', 64000.00,
          'Prefeitura Municipal de Vila Serena', 'Praça da Matriz, 100', 'Vila Serena do Norte', 'SP', '2022-03-31',
          '2022-03-18');
