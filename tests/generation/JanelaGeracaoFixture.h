#pragma once
// A generation window over a fresh year database in a temporary program
// folder, shown offscreen, with a recorder answering its message boxes.
#include <QComboBox>
#include <QDir>
#include <QStringList>
#include <memory>

#include "generation/UGerarArquivoTXT.h"
#include "generation/uDM_GerarArquivos.h"
#include "tests/support/BaseDoAno.h"

namespace vorda::test {

// The municipality: the town hall (1, type 1), the council (2, type 2) and a
// fund (5, municipality code 5).
inline QStringList MunicipioDeTeste() {
  return {
      QStringLiteral("INSERT INTO CADCLI (MEXER, CLNT1, CGC, CID, PRE, ENDERE, VORDA_REC) VALUES "
                     "('2022', 'PREFEITURA DE TESTE', '11.111.111/0001-11', 'Cidade Teste', 'Ana Prefeita', "
                     "'Rua Um, 1', '0201')"),
      QStringLiteral(
          "INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (1, 'PREFEITURA DE TESTE', 1, 123)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (2, 'CAMARA DE TESTE', 2, 123)"),
      QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO, CODMUNTCE) VALUES (5, 'FUNDO DE TESTE', 3, 5)")};
}

// Beyond the year database: the exercise year set to 2022, an output folder
// in the program folder, and the window, which closes before the data module.
class JanelaFixture : public BaseDoAno {
 public:
  explicit JanelaFixture(const QStringList &inserts = MunicipioDeTeste()) : BaseDoAno(inserts) {
    AnoExercicio = QStringLiteral("2022");
    saida = programa.programa() + QStringLiteral("saida/");
    QDir().mkpath(saida);
  }
  ~JanelaFixture() { janela.reset(); }

  TfrmGeraArquivoTXT &abre() {
    janela = std::make_unique<TfrmGeraArquivoTXT>();
    janela->resize(1200, 800);
    janela->show();
    // These tests run the builders they register themselves.
    janela->DM_GeraArquivos()->Construtores.clear();
    return *janela;
  }
  TDM_GerarArquivos &modulo() const { return *janela->DM_GeraArquivos(); }

  // Picks an item as the user does in the list.
  static void escolhe(QComboBox *combo, const QString &texto) {
    const int i = combo->findText(texto);
    combo->setCurrentIndex(i);
    emit combo->activated(i);
  }

  std::unique_ptr<TfrmGeraArquivoTXT> janela;
  QString saida;
};

}  // namespace vorda::test
