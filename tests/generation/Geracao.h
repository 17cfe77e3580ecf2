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

  // The choices: reference month (1 = January; 0 the budget), body, send
  // type, entity typed, consolidation. Municipality "123"; the group boxes
  // of grupos() ticked (at first only BAS), the others not.
  void escolhe(Responsavel responsavel, const QString &entidade, TipoEnvio envio = X, int mes = 1,
               bool consolidar = false);
  // The municipality code typed in its edit (escolhe types "123").
  void municipio(const QString &codigo);
  // Only these group boxes ticked, from now on.
  void grupos(std::initializer_list<GrupoTCE> grupos);
  // The month list set without its change reaching the data module.
  void mudaMesSemAviso(int mes);
  // Only these files ticked, and the boxes of their groups (every file of a
  // ticked group when never called).
  void soArquivos(std::initializer_list<int> codigos);
  // Runs; true when the run was abandoned (a stop or a refused choice).
  bool gera();

  // The bytes of a court file of the run ("GE202201.BAS") in the output
  // folder, by court code; null when absent.
  QByteArray arquivo(int codigo) const;
  bool existe(int codigo) const;
  // The same by the file's two letters, among the ticked groups (a sigla
  // two groups share must be asked by its code).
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
  QList<GrupoTCE> grupos_{GrupoTCE::BAS};

  QString caminho(int codigo) const;
  int codigoDaSigla(const QString &sigla) const;
};

// Lines as a court file holds them: each one followed by CR LF.
QByteArray Linhas(std::initializer_list<const char *> linhas);

}  // namespace vorda::test
