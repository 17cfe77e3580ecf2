#pragma once
// The court's 90 files as one table: what the gate admits, the order of the
// run, the group boxes and file boxes of the generation window and the label
// list are all read from it.
#include <QList>
#include <QString>
#include <array>

// The 14 groups of files, one group box each on the generation window.
enum class GrupoTCE { BAS, ORC, BAL, DCR, LCO, OSC, DCD, CRD, OUT, OSE, CPF, RPP, PAT, CTR };

struct GrupoArquivosTCE {
  GrupoTCE grupo;
  QString extensao;  // "BAS": the files' extension and the box captions' characters 5 to 7
  QString caixa;     // the group box, "CheckBAS"
  QString legenda;   // its caption, "Inf. Básicas (.BAS)"
  bool noOrcamento;  // ticked for the budget reference "00" (and by "Marcar Todos" then)
  bool noMes;        // ticked for a monthly reference (and by "Marcar Todos" then)
};

// What a builder does when its query returns no row.
enum class RegraVazio {
  Opcional,     // status 3, nothing logged, the file deleted
  Obrigatorio,  // an error row "ARQUIVO OBRIGATÓRIO" and status 0
  SemFonte,     // no data source yet: a query that never yields a row, then as Opcional
};

struct ArquivoTCE {
  int etapa;  // step of the run, 1 to 15 (the BAS group runs in steps 1 and 3)
  GrupoTCE grupo;
  QString sigla;                        // two letters, "GE"; not unique ("DS" is in OSC and CPF)
  int numero;                           // the court code, 101; unique
  QString descricao;                    // `DescrARQ`, "GESTORES"
  std::array<QString, 4> letras;        // send letters of slots A, E, M, O: the letter or "-" (XC.BAS has "M1")
  std::array<QString, 3> responsaveis;  // slots UG, CA, PR: the body or "--"
  RegraVazio seVazio;
  bool geraSemCaixa;  // built whenever the gate allows it, ticked or not (BC, BB, BE, BA.BAL)
  QString legenda;    // caption of the file box, "GE. BAS 101 - Gestores"

  QString codigo() const;                             // `CodARQ`, "101"
  QString extensao() const;                           // "BAS"
  QString layout() const;                             // "GE.BAS"
  QString nomeCaixa() const;                          // the file box, "chgebas101"
  QString etiqueta() const;                           // its entry in the label list, "GEBAS101"
  QString nomeArquivo(const QString &prefixo) const;  // `NomeARQ`: ("202201") gives "GE202201.BAS"
};

// The 14 groups in the order of the window's "Grupo de Documentos" panel.
const QList<GrupoArquivosTCE> &GruposTCE();
const GrupoArquivosTCE &Grupo(GrupoTCE grupo);
// By extension ("BAS"), without regard to case; null when unknown.
const GrupoArquivosTCE *GrupoPorExtensao(const QString &extensao);
// The 13 group boxes kept in "VORDAPARAM.ini", in the order they are written
// (the parcerias box, OSC, is not kept).
QList<GrupoTCE> GruposNoIni();

// The 90 files in the order of the run.
const QList<ArquivoTCE> &ArquivosTCE();
// The files of a group, in the order of the run.
QList<const ArquivoTCE *> ArquivosDoGrupo(GrupoTCE grupo);
// Lookups; null when there is no such file.
const ArquivoTCE *ArquivoPorCodigo(int numero);
const ArquivoTCE *ArquivoPorCodigo(const QString &codigo);  // "101"
const ArquivoTCE *ArquivoPorLayout(const QString &layout);  // "GE.BAS", without regard to case
const ArquivoTCE *ArquivoPorCaixa(const QString &nome);     // "chgebas101", without regard to case

// One step of the run: a group box and the builders it runs, in order.
struct EtapaTCE {
  int numero;
  GrupoTCE grupo;
  QList<const ArquivoTCE *> arquivos;
};
// The 15 steps of the run, in order.
QList<EtapaTCE> EtapasTCE();

// --- The gate ---

// True when the send type and the responsible body admit a file with these
// send letters and responsibility slots: the body (the first two letters of
// `responsavel`, "PR", "CA" or "UG", or the combo's text) is in one of the
// slots, and the send type (the first letter of `tipoEnvio`) is "X" or occurs
// in the letters; "M" occurs in "M1". An empty body or send type admits
// nothing.
bool ArquivoPermitido(const QString &tipoEnvio, const QString &responsavel, const std::array<QString, 4> &letras,
                      const std::array<QString, 3> &responsaveis);
bool ArquivoPermitido(const QString &tipoEnvio, const QString &responsavel, const ArquivoTCE &arquivo);

// What the gate does with a file.
enum class DecisaoGeracao {
  Recusado,    // not admitted: no list row and no file; the total progress advances
  SoRegistra,  // admitted but its box is unticked: registered and created empty, not built
  Gera,        // admitted and ticked (or built regardless of its box): registered and built
};
DecisaoGeracao DecideGeracao(const QString &tipoEnvio, const QString &responsavel, const ArquivoTCE &arquivo,
                             bool caixaMarcada);
