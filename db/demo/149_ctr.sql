-- Demo municipality, persons responsible for the monthly accounts. The row
-- is the registry's single one, written whether or not it is already there.
-- One fault is left on purpose: the IT firm's name is missing, so the
-- responsible-persons file logs it.
UPDATE OR INSERT INTO KORVI_RESP (CODIGO, GESTOR_CPF, GESTOR_NOME, GESTOR_CARGO, CONT_CPF, CONT_NOME, CONT_CRC, EMP_CNPJ,
                                  EMP_NOME, INF_CPF, INF_NOME, INF_CNPJ, INF_EMPRESA)
  VALUES (1, '204.816.359-98', 'Helena Duarte Prado', '01', '427.615.093-07', 'Joana Martins Ribeiro', 'XX-012345/O-8',
          '56.789.012/0001-34', 'Ribeiro & Martins Contabilidade Pública Ltda.', '645.198.327-64',
          'Rafael Souza Lima', '67.890.123/0001-45', NULL)
  MATCHING (CODIGO);
