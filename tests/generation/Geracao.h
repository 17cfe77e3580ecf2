#pragma once
// A generation run over a fixture database, driven through the bare window:
// the choices are set on its controls as a user would, then the run starts.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <initializer_list>
#include <memory>

#include "core/BaseDados.h"
#include "generation/uDM_GerarArquivos.h"
#include "tests/generation/TelaTeste.h"
#include "tests/support/DialogRecorder.h"
#include "tests/support/ProgramaFixture.h"

namespace vorda::test {

// Responsible bodies and send types by their combo index.
enum Responsavel { PR = 0, CA = 1, UG = 2 };
enum TipoEnvio { X = 0, O = 1, M = 2, E = 3, A = 4 };

class Geracao {
 public:
  // A database from db/schema with `linhas` inserted; with `demo`, the demo
  // municipality of db/demo first.
  explicit Geracao(const QStringList &linhas, bool demo = false);
  ~Geracao();

  // The choices: reference month (1 = January), body, send type, entity
  // typed, consolidation. Municipality "123"; only the BAS group ticked.
  void escolhe(Responsavel responsavel, const QString &entidade, TipoEnvio envio = X, int mes = 1,
               bool consolidar = false);
  // The month list set without its change reaching the data module.
  void mudaMesSemAviso(int mes);
  // Only these files of the group ticked (all when never called).
  void soArquivos(std::initializer_list<int> codigos);
  // Runs; true when the run was abandoned (a stop or a refused choice).
  bool gera();

  // The bytes of "<sigla><yyyymm>.BAS" in the output folder; null when absent.
  QByteArray arquivo(const QString &sigla) const;
  bool existe(const QString &sigla) const;
  // The message dialogs shown, in order.
  QStringList mensagens() const;
  // Error rows as "SEQ|ID|ERRO|SOLUCAO|CORRIGIR" (padding trimmed).
  QStringList erros() const;
  // LINHA of every error row.
  QStringList linhasDosErros() const;
  // Listed files as "NOME STATUS".
  QStringList lista() const;

  TDM_GerarArquivos &modulo() { return *m_; }

 private:
  ProgramaFixture fx_;
  std::unique_ptr<QTemporaryDir> saida_;
  std::unique_ptr<Tdm> tdm_;
  TelaTeste tela_;
  std::unique_ptr<TDM_GerarArquivos> m_;
  DialogRecorder dialogos_;
};

// Lines as a court file holds them: each one followed by CR LF.
QByteArray Linhas(std::initializer_list<const char *> linhas);

}  // namespace vorda::test
