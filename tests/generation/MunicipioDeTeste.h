#pragma once
// The fixture municipality several group tests start from.
#include <QString>
#include <QStringList>

namespace vorda::test {

// The municipality's registry row (city, mayor and revenue unit 0201) and
// its three entities: town hall 1, council 2 and health fund 3; then
// `linhas`.
inline QStringList MunicipioDeTeste(const QStringList &linhas) {
  QStringList todas{
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CID, PRE, VORDA_REC) "
                     "VALUES ('2022', 'PREFEITURA DE TESTE', 'Cidade Teste', 'Ana Prefeita', '0201')"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (2, 'CÂMARA DE TESTE', 2)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (3, 'FUNDO DE SAÚDE', 3)"),
  };
  return todas + linhas;
}

}  // namespace vorda::test
