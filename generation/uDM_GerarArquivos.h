#pragma once
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QObject>
#include <QString>
#include <QStringList>
#include <exception>
#include <functional>
#include <map>
#include <memory>

#include "generation/ArquivosTCE.h"
#include "generation/Tela.h"

namespace vorda::data {
class ClientDataSet;
}

// Raised to end a run silently (a refused choice, a stop request): the
// window's generate handler catches it and shows nothing more.
class GeracaoAbandonada : public std::exception {
 public:
  const char *what() const noexcept override { return "generation abandoned"; }
};

// The generation data module: one per generation window. It validates the
// choices, resolves the entities, runs the record builders of the court's
// files group by group and keeps the file list, the error log, the cover
// letter, the entity list and the label. It acts on its window only through
// Tela, ComandoTela and the two callbacks.
class TDM_GerarArquivos : public QObject {
  Q_OBJECT
 public:
  explicit TDM_GerarArquivos(QObject *parent = nullptr);
  ~TDM_GerarArquivos() override;

  // --- what the window gives
  TTELA Tela;
  std::function<void()> AtualizaTela;                                   // repaint the window (coalesced)
  std::function<bool(const QString &, const QString &)> VerificaSeFaz;  // is (layout, code)'s box ticked
  // Told as each ticked step of the run begins, and with null after the
  // last: what a group costs within a run is timed with it.
  std::function<void(const EtapaTCE *)> AoIniciarEtapa;

  // Choices copied by the window before a run.
  QString CboMesSim, ComboResponsavel, ComboTipoEnvio, ComboTipoBalancete, EdMunicipio, EdEmpresa;
  QString CodMunicipio;    // municipality court code written in field 2 of the records
  QString ListaEtiquetas;  // " | GEBAS101 | ..." of the ticked files
  int QtdProc = 0;         // ticked file boxes: the total of the run's progress

  // Copies the choices from the window's controls (Tela) into the fields
  // above: what the generate button does before Gerar.
  void CopiaEscolhas();

  // The entity label of an entity number as typed: number + " - " + name,
  // empty when the text is no entity's number.
  QString RotuloEntidade(const QString &numero);

  // --- the run
  void Gerar();
  bool Parar = false;  // stop request: read when the current file closes
  bool EmExecucao() const { return emExecucao_; }

  // --- period, saved choices, side files
  void MesChange(const QString &referencia);
  void MarcarTodosPorExtensao(bool op);
  void GravaINI();
  void LeIni();
  void ApagaXML();

  // --- error log filters and prints
  void ComboFiltroErroChange();
  void ComboXmlChange();
  void ImprimirOficio();
  void ImprimirEtiqueta();
  void ImprimirErros();
  // Where the prints go: the preview (default), or a PDF file (tests).
  QString PdfDestino;

  // --- datasets the window shows
  vorda::data::ClientDataSet *CdsLista;
  vorda::data::ClientDataSet *CdsLOG;
  vorda::data::ClientDataSet *cdsOficio;
  vorda::data::ClientDataSet *cdsEnt;
  vorda::data::ClientDataSet *cdsEtiqueta;
  vorda::data::ClientDataSet *cdsXML;  // the expenditure balance table of BD 302, kept from run to run

  // --- run and file state (the builders' vocabulary)
  QString Barra = QStringLiteral(",");
  QString CodARQ, DescrARQ, NomeARQ, STATUS_TXT, LinhaATUAL;
  // The three fields nearly every record starts with, composed by Registro
  // once and reused while the values they come from stay the same.
  struct CamposComunsRegistro {
    QString arquivo, municipio, ano, barra, campos;
  } CamposComuns;
  QString PREFIXO, VarMes, SDtIni, SDtFim;
  QString SDtSeguinte;  // the first day after the period, '01.04.2022': the end of a timestamp period
  QString FILTRO_EMPRESAS;
  QString DataREF, DataINC, DataDOC, VarTipoBal, VarWHERE;
  QString CodOrgaoTCE, CodUnidaTCE, Lote;
  QString VarCPF, VarNOME, VarINGRESSO, VarVINCULO, VarNOMEACAO;
  QString VarUG;
  double CacheVALOR = 0, CacheVALOR1 = 0, CacheVALOR2 = 0;
  int Quant = 0;
  bool ARQUIVOEXPORTAR = false;
  QString PathMES;
  // The folder a run writes into inside the output folder the user chose.
  static QString PastaDoEnvio(const QString &escolhida);
  int QtdErros = 0, ErrosGeral = 0;
  bool ComErros = false, Advertencia = false;
  QString TipoERRO;
  QStringList ErrosTabelas;

  // Values one builder leaves for another; reset at the start of each run,
  // with a flag telling whether their writer ran in this run.
  double ValorCampo12Arq301 = 0;
  bool Gerou301 = false;
  double ValorCampo17Arq612 = 0, ValorCampo17Arq612_AN = 0, ValorCampo17Arq612_AC = 0, ValorCampo17Arq612_AD = 0,
         ValorCampo17Arq612_IN = 0, ValorCampo17Arq612_IC = 0, ValorCampo17Arq612_ID = 0, ValorCampo17Arq612_PN = 0,
         ValorCampo17Arq612_PC = 0, ValorCampo17Arq612_PD = 0;
  bool Gerou612 = false;
  bool GerouUG = false;  // VarUG was set by GE 101 or UG 108 in this run

  // --- per-file services the builders call
  bool PodeGerar(const ArquivoTCE &arquivo);
  bool PodeGerar(int codigo);
  void AtualizaListaArquivos();
  void ExecutaSQL(const QString &sql);
  vorda::data::ClientDataSet &Aux();  // dm.cdsAux: the rows of the current file
  void IniciaRegistros();
  // For a builder that walks records of its own: `total` is the partial
  // progress's maximum; Avanca() counts one record.
  void IniciaRegistros(int total);
  void Avanca();
  void GravaLinha(const QString &linha);
  void ProximoRegistro();
  void FechaArquivo();
  void ProcessaMensagens();
  // The manager of a managing unit (CODLO): when the unit has several, the
  // lowest TIPO, then the lowest CODIGO. Sets VarCPF, VarNOME, VarINGRESSO,
  // VarVINCULO and VarNOMEACAO (all empty when there is none) and returns
  // whether one was found. The managers are read once per run, on its
  // first lookup.
  bool LocalizaGestor(const QString &codlo);
  // Whether the current (or last) run read the managers, with the statement
  // it read them by.
  bool LeuGestores() const { return gestoresLidos_; }
  static constexpr const char *kConsultaGestores =
      "SELECT CODLO, CPF, NOME, INGRESSO, VINCULO, NOMEACAO FROM KORVI_GEST "
      "WHERE CODLO IS NOT NULL ORDER BY TIPO NULLS LAST, CODIGO";
  // The revenue budget unit's court codes (CodOrgaoTCE, CodUnidaTCE), read
  // by every run.
  static constexpr const char *kConsultaUnidadeReceita =
      "SELECT VORDA_REC, SUBSTRING(CADCLI.VORDA_REC FROM 3 FOR 4) AS orgao, "
      "SUBSTRING(CADCLI.VORDA_REC FROM 1 FOR 2) AS unidade FROM CADCLI";
  void RegistraErro(int seq, const QString &id, const QString &solucao, const QString &corrigir, const QString &erro);
  // A text shorter than 5 characters once its blanks are dropped: error row
  // (with the menu to fix it, when there is one) and status "0".
  void VerificaTamanhoMinimo(int seq, const QString &id, const QString &valor, const QString &solucao = QString());
  void RegistraOficio(int ordem, const QString &obs, double valor);
  // The same with the file's line count given: a builder that skips rows
  // sends the lines it wrote (LinhasGravadas) rather than the rows it read.
  void RegistraOficio(int ordem, const QString &obs, double valor, int linhas);
  void RegistraEntidade(const QString &codigo, const QString &nome);
  // The run's entity numbers for an IN condition ("NULL" when there is none,
  // so the condition matches nothing).
  QString FiltroEmpresas() const;
  // The mandatory-file fault of an empty query.
  void ArquivoObrigatorioSemRegistro(const QString &solucao, const QString &erro);
  // Records written to the current file (the partial progress).
  int LinhasDoArquivo() const { return posParcial_; }
  // Lines written to the current file so far.
  int LinhasGravadas() const { return linhasGravadas_; }

  // The builders of one step of the run; a test or a later group replaces
  // or adds entries. Indexed by court code.
  std::map<int, std::function<void(TDM_GerarArquivos &)>> Construtores;

 private:
  // VarMes, SDtIni and SDtFim of a reference ("01 - Janeiro").
  void DefinePeriodo(const QString &referencia);
  void ValidaEscolhas();
  void ResolveEntidades();
  void RecriaArquivosLaterais();
  void ExecutaEtapas();
  void GravaEtiqueta();
  // Writes the cover letter's rows to their side file, once per run (at
  // its end, or when it fails) rather than at every row.
  void GravaOficio();
  void Finaliza();
  void LimpaValoresEntreArquivos();
  // Deletes the rows of the file list for which `sai` holds (given a row
  // as shown, from 0). The list stays on the row it was on when that row
  // stays (the user may have picked it during the run), otherwise on the
  // row that takes its place.
  void retiraDaLista(const std::function<bool(int linha)> &sai);
  void removeLinhaDaLista(const QString &nome, int statusMantido);
  // Rows of files whose box was unticked: registered, never built.
  void retiraNaoGerados();
  void acrescentaLinhaNaLista(int status, int linhas, const QString &tamanho);
  // Starts the current court file; its temporary file is created with the
  // first block of lines.
  void abreArquivo();
  void criaTemporario();
  void removeArquivo(const QString &caminho);
  void criaVazio(const QString &caminho);
  // Writes the buffer to the open output file and empties it; a failure
  // raises with the system's reason in Portuguese.
  void gravaBuffer();
  // Closes the current court file; `publica` gives it its name, otherwise
  // the partial file is dropped and the earlier file of that name stays.
  // An empty file is created empty unless `vazioParaALista`: the file list
  // then deletes or keeps it.
  void fechaSaida(bool publica = true, bool vazioParaALista = false);
  void atualizaParcial(bool forcar);
  void repinta(bool forcar);
  // Adds the statements kept since the last addition to the SQL memo.
  void descarregaMemo();
  void mostraErroDeCancelamento();
  QVariant comando(const QString &tipo, const QString &acao, QObject *controle, const QVariant &valor = {});

  QFile saida_;
  QString saidaFinal_;        // the name the file takes when it is complete
  bool saidaAberta_ = false;  // a court file is being written (on disk or still in the buffer)
  QByteArray bufferSaida_;
  QString memoPendente_;  // statements not yet in the SQL memo
  QString hoje_;          // the run's date, "dd/MM/yyyy"
  int posParcial_ = 0;
  int linhasGravadas_ = 0;    // lines written to the current file
  qint64 bytesGravados_ = 0;  // and their bytes
  QElapsedTimer relogio_;
  bool emExecucao_ = false;
  QList<int> empresas_;
  struct GestorTCE {
    QString cpf, nome, ingresso, vinculo, nomeacao;
  };
  QHash<QString, GestorTCE> gestores_;  // by trimmed CODLO; filled on the run's first lookup
  bool gestoresLidos_ = false;
  bool oficioPendente_ = false;  // cover-letter rows not yet in their side file
};

// Side files written next to the program.
inline constexpr const char *kLogErros = "LOG_ERROS.XML";
inline constexpr const char *kDocOficio = "DOC_OFICIO.XML";
inline constexpr const char *kDocEntidade = "DOC_ENTIDADE.XML";
inline constexpr const char *kListaArquivos = "LISTA_ARQUIVOS.XML";
inline constexpr const char *kDocEtiqueta = "DOC_ETIQUETA.XML";
