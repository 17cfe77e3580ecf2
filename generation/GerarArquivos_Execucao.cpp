// One generation run: choices, entities, the groups in their fixed order,
// the label and the ending.
#include <QCheckBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QProgressBar>
#include <QPushButton>
#include <QFileInfo>
#include <exception>
#include <QRandomGenerator>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/funcoes.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

using vorda::data::ClientDataSet;
using vorda::data::FieldType;

namespace {
void avisa(const QString &texto) { MostraMensagem(texto, mtWarning); }

// Shows a refused choice, puts the focus where it belongs, abandons the run.
[[noreturn]] void recusa(const QString &texto, const QString &tipo, QObject *controle) {
  avisa(texto);
  if (controle) {
    QVariant nada;
    ComandoTela(tipo, QStringLiteral("FOCO"), nada, QVariant(), controle);
  }
  throw GeracaoAbandonada();
}

// Rows of a read-only query on the shared connection.
template <typename F>
void consulta(const QString &sql, const QList<QVariant> &parametros, F &&porLinha) {
  vorda::db::Leitura q(dm->Conexao, sql, parametros);
  while (q.linhas().next())
    if (!porLinha(q.linhas())) break;
}
}  // namespace

void TDM_GerarArquivos::LimpaValoresEntreArquivos() {
  ValorCampo12Arq301 = 0;
  Gerou301 = false;
  ValorCampo17Arq612 = ValorCampo17Arq612_AN = ValorCampo17Arq612_AC = ValorCampo17Arq612_AD = 0;
  ValorCampo17Arq612_IN = ValorCampo17Arq612_IC = ValorCampo17Arq612_ID = 0;
  ValorCampo17Arq612_PN = ValorCampo17Arq612_PC = ValorCampo17Arq612_PD = 0;
  Gerou612 = false;
  VarUG.clear();
  GerouUG = false;
  gestores_.clear();
  gestoresLidos_ = false;
}

void TDM_GerarArquivos::ValidaEscolhas() {
  const QString municipio = ZerosEsquerda(SoNumeros(EdMunicipio), 3);
  if (municipio == QLatin1String("000"))
    recusa(QStringLiteral("É Necessário escolher um Código de Municipio!"), QStringLiteral("EDIT"), Tela.EdMunicipio);
  // The entity must be a number: anything else is no entity at all.
  const QString entidade = EdEmpresa.trimmed();
  bool numero = !entidade.isEmpty();
  for (QChar c : entidade) numero = numero && c.isDigit() && c.unicode() < 128;
  if (!numero || ZerosEsquerda(entidade, 4) == QLatin1String("0000"))
    recusa(QStringLiteral("É Necessário escolher um Código de Entidade!"), QStringLiteral("EDIT"), Tela.EdEmpresa);
  if (comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.CboMesSIM).toInt() < 0)
    recusa(QStringLiteral("Escolha o Mês de Referência !"), QStringLiteral("COMBO"), Tela.CboMesSIM);
  if (comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.ComboResponsavel).toInt() < 0)
    recusa(QStringLiteral("Escolha o Responsavel pelo Envio!"), QStringLiteral("COMBO"), Tela.ComboResponsavel);
  // A default chosen here is the value the gate then uses.
  if (comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.ComboTipoEnvio).toInt() < 0) {
    comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboTipoEnvio, 0);
    ComboTipoEnvio = comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_TEXTO"), Tela.ComboTipoEnvio).toString();
  }
  if (comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.ComboTipoBalancete).toInt() < 0) {
    comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboTipoBalancete, 0);
    ComboTipoBalancete =
        comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_TEXTO"), Tela.ComboTipoBalancete).toString();
  }
  if (AnoExercicio.size() != 4)
    recusa(QStringLiteral("O Exercício (") + AnoExercicio + QStringLiteral(") não é Válido!"), QString(), nullptr);
  if (comando(QStringLiteral("CHECKBOX"), QStringLiteral("PEGA_CHECKED"), Tela.CheckConsolidar).toBool() &&
      comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.ComboResponsavel).toInt() != 0)
    recusa(QStringLiteral("Consolidar somente se for Tipo \"PREFEITURA\".\rProcesso Cancelado!"),
           QStringLiteral("COMBO"), Tela.ComboResponsavel);
  // The code written in field 2 of every record is the one validated here.
  CodMunicipio = municipio;
}

void TDM_GerarArquivos::RecriaArquivosLaterais() {
  const QString pasta = DiretorioPrograma();
  const auto recria = [&pasta](ClientDataSet *cds, const char *nome) {
    QFile::remove(pasta + QString::fromLatin1(nome));
    cds->Close();
    cds->CreateDataSet();
    cds->SaveToFile(pasta + QString::fromLatin1(nome));
  };
  recria(CdsLOG, kLogErros);
  recria(cdsOficio, kDocOficio);
  recria(cdsEnt, kDocEntidade);
  recria(CdsLista, kListaArquivos);
  oficioPendente_ = false;
}

QString TDM_GerarArquivos::RotuloEntidade(const QString &numero) {
  bool ok = false;
  const int entidade = numero.trimmed().toInt(&ok);
  QString rotulo;
  if (!ok) return rotulo;
  consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade},
           [&](vorda::db::Statement &s) {
             rotulo = QString::number(s.getInt(0)) + QStringLiteral(" - ") + s.getString(1);
             return false;
           });
  return rotulo;
}

void TDM_GerarArquivos::ResolveEntidades() {
  const QString responsavel = ComboResponsavel.left(2);
  const int entidade = EdEmpresa.trimmed().toInt();
  const bool consolidar =
      comando(QStringLiteral("CHECKBOX"), QStringLiteral("PEGA_CHECKED"), Tela.CheckConsolidar).toBool();
  empresas_.clear();
  const auto adiciona = [this](int empresa, const QString &nome) {
    empresas_ << empresa;
    RegistraEntidade(QStringLiteral("%1").arg(empresa, 2, 10, QLatin1Char('0')), nome);
  };
  const auto confere = [&](int tipo, const QString &nomeTipo) {
    int primeira = -1;
    QString nome;
    consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA WHERE TIPO = ?"), {tipo},
             [&](vorda::db::Statement &s) {
               primeira = int(s.getInt(0));
               nome = s.getString(1);
               return false;
             });
    if (primeira != entidade) {
      avisa(QStringLiteral("A Entidade Selecionada não é do Tipo \"") + nomeTipo +
            QStringLiteral("\" como especificado.\r\nCorrija antes de Continuar!"));
      throw GeracaoAbandonada();
    }
    adiciona(entidade, nome);
  };

  if (responsavel == QLatin1String("PR") && consolidar) {
    QString cliente;
    consulta(QStringLiteral("SELECT CADCLI.CGC, CADCLI.CLNT1 FROM CADCLI"), {}, [&](vorda::db::Statement &s) {
      cliente = s.getString(1);
      return false;
    });
    RegistraEntidade(QStringLiteral("AA"), cliente);
    const bool mensal = !CboMesSim.startsWith(QStringLiteral("00"));
    VarWHERE = mensal ? QStringLiteral(" WHERE TIPO NOT IN (2,99)") : QStringLiteral(" ");
    consulta(QStringLiteral("SELECT EMPRESA, NOME FROM TABEMPRESA ") + VarWHERE, {}, [&](vorda::db::Statement &s) {
      adiciona(int(s.getInt(0)), s.getString(1));
      return true;
    });
  } else if (responsavel == QLatin1String("PR")) {
    confere(1, QStringLiteral("PREFEITURA"));
  } else if (responsavel == QLatin1String("CA")) {
    confere(2, QStringLiteral("CÂMARA"));
  } else {
    int tipo = 0;
    QString nome;
    consulta(QStringLiteral("SELECT TIPO, EMPRESA, NOME FROM TABEMPRESA WHERE EMPRESA = ?"), {entidade},
             [&](vorda::db::Statement &s) {
               tipo = int(s.getInt(0));
               nome = s.getString(2);
               return false;
             });
    if (tipo == 1 || tipo == 2) {
      avisa(
          QStringLiteral("A Entidade Selecionada não é do Tipo \"UNIDADES GESTORAS\" como especificado.\r\n"
                         "Corrija antes de Continuar!"));
      throw GeracaoAbandonada();
    }
    adiciona(entidade, nome);
  }
  // Built from numbers only: no typed text reaches the builders' SQL.
  QStringList numeros;
  for (int e : empresas_) numeros << QString::number(e);
  FILTRO_EMPRESAS = numeros.join(QLatin1Char(','));
}

void TDM_GerarArquivos::ExecutaEtapas() {
  for (const EtapaTCE &etapa : EtapasTCE()) {
    if (etapa.numero == 4) {
      const int tipo = comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.ComboTipoBalancete).toInt();
      VarTipoBal = tipo == 1 ? QStringLiteral("P") : tipo == 2 ? QStringLiteral("G") : QStringLiteral("C");
    }
    if (etapa.numero == 13) {
      VarWHERE = CboMesSim.startsWith(QStringLiteral("01"))
                     ? QStringLiteral(" AND (M.DATA_MOV <=") + SDtFim + QStringLiteral(") ")
                     : QStringLiteral(" AND (M.DATA_MOV >=") + SDtIni + QStringLiteral(" AND M.DATA_MOV <=") + SDtFim +
                           QStringLiteral(") ");
    }
    QCheckBox *caixa = Tela.grupo(Grupo(etapa.grupo).extensao);
    if (!comando(QStringLiteral("CHECKBOX"), QStringLiteral("PEGA_CHECKED"), caixa).toBool()) continue;
    if (AoIniciarEtapa) AoIniciarEtapa(&etapa);
    for (const ArquivoTCE *arquivo : etapa.arquivos) {
      const auto it = Construtores.find(arquivo->numero);
      if (it != Construtores.end()) it->second(*this);
    }
  }
  if (AoIniciarEtapa) AoIniciarEtapa(nullptr);
}

void TDM_GerarArquivos::CopiaEscolhas() {
  const auto texto = [](const QComboBox *c) { return !c || c->currentIndex() < 0 ? QString() : c->currentText(); };
  CboMesSim = texto(Tela.CboMesSIM);
  ComboResponsavel = texto(Tela.ComboResponsavel);
  ComboTipoEnvio = texto(Tela.ComboTipoEnvio);
  ComboTipoBalancete = texto(Tela.ComboTipoBalancete);
  EdMunicipio = Tela.EdMunicipio ? Tela.EdMunicipio->text() : QString();
  EdEmpresa = Tela.EdEmpresa ? Tela.EdEmpresa->text() : QString();
}

void TDM_GerarArquivos::Gerar() {
  // A clean window and clean counters.
  comando(QStringLiteral("PAGE"), QStringLiteral("MUDA_TAB"), Tela.PgGeral, 0);
  comando(QStringLiteral("PAGE"), QStringLiteral("MOSTRA_TAB"), Tela.TabErros, false);
  comando(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), Tela.LabContaErros, QStringLiteral("..."));
  for (QProgressBar *b : {Tela.ProgTotal, Tela.ProgParcial}) {
    comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_TOTAL"), b, 0);
    comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_PARCIAL"), b, 0);
  }
  comando(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), Tela.Status, QString());
  // Nothing of the last run is left to print or to hide: the label and the
  // cover letter wait for a run that gets as far as writing them (a refused
  // run never does), and the log shows every row of this run, both filters
  // back on "Erros e Advertências" and "TODOS" (the file list stays).
  for (QPushButton *b : {Tela.BtnEtiqueta, Tela.BtnOficio})
    comando(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), b, false);
  comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboFiltroErro, 2);
  comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboXML, 0);
  CdsLOG->setFiltered(false);
  QtdErros = ErrosGeral = 0;
  Parar = ComErros = ARQUIVOEXPORTAR = Advertencia = false;
  TipoERRO.clear();
  Barra = QStringLiteral(",");
  posParcial_ = 0;
  LimpaValoresEntreArquivos();
  emExecucao_ = true;
  relogio_.start();
  // The date the file list shows, read once: the clock's local date costs
  // more than a row of the list.
  hoje_ = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

  struct Final {
    TDM_GerarArquivos *m;
    ~Final() { m->Finaliza(); }
  } final_{this};

  ValidaEscolhas();
  // The period of the month chosen now, even when the list was never
  // changed by the user: the builders' statements are spliced from it.
  DefinePeriodo(CboMesSim);

  // Court codes of the revenue budget unit.
  CodOrgaoTCE.clear();
  CodUnidaTCE.clear();
  consulta(QString::fromLatin1(kConsultaUnidadeReceita), {}, [this](vorda::db::Statement &s) {
    CodOrgaoTCE = s.getString(1);
    CodUnidaTCE = s.getString(2);
    return false;
  });
  Lote = QString::number(QRandomGenerator::global()->bounded(1234567));  // the delivery's batch number

  // The run's folder.
  PathMES = PastaDoEnvio(comando(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), Tela.EdCaminho).toString());
  PREFIXO = AnoExercicio + VarMes;
  if (!QFileInfo(PathMES).isDir()) QDir().mkdir(PathMES);
  if (!QFileInfo(PathMES).isDir()) {
    avisa(QStringLiteral("Operação Cancelada Diretório (") + PathMES + QStringLiteral("), não Encontradado!"));
    throw GeracaoAbandonada();
  }

  GravaINI();
  RecriaArquivosLaterais();

  // The total progress counts the ticked files; a fresh entity filter and SQL memo.
  comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_TOTAL"), Tela.ProgTotal, QtdProc);
  FILTRO_EMPRESAS.clear();
  memoPendente_.clear();
  comando(QStringLiteral("MEMO"), QStringLiteral("LIMPAR"), Tela.Memo1);

  ResolveEntidades();

  // Buttons off while the builders run; the dates the records share (the
  // managers are read by the first file that carries one).
  for (QPushButton *b : {Tela.BtnGeraArq, Tela.BtnEtiqueta, Tela.BtnOficio, Tela.BtnVisualizar})
    comando(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), b, false);
  repinta(true);
  DataREF = AnoExercicio + QStringLiteral("01");
  DataINC = AnoExercicio + QStringLiteral("0101");
  DataDOC = AnoExercicio + VarMes;
  cdsEnt->SaveToFile(DiretorioPrograma() + QString::fromLatin1(kDocEntidade));

  ExecutaEtapas();
  GravaOficio();
  GravaEtiqueta();

  // The progress full; the rows of unticked files dropped from the list.
  comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_PARCIAL"), Tela.ProgTotal, QtdProc);
  comando(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), Tela.Status, QString());
  retiraNaoGerados();
  repinta(true);
  descarregaMemo();
  QCoreApplication::processEvents();

  // The closing message, and the prints the run left something for.
  if (ErrosGeral < 1 && ARQUIVOEXPORTAR) {
    avisa(QStringLiteral("Arquivos Gerados Com Sucesso!"));
    comando(QStringLiteral("BOTAO"), QStringLiteral("EXIBE"), Tela.BtnVisualizar, false);
  } else if (ErrosGeral < 1) {
    avisa(QStringLiteral("Nenhum Arquivo para Ser Exportado....!"));
    comando(QStringLiteral("BOTAO"), QStringLiteral("EXIBE"), Tela.BtnVisualizar, false);
  } else {
    avisa(QStringLiteral("Arquivos Gerados Com Erro, Clique em Visualizar Erros para Conferir!"));
    const bool filtrado = CdsLOG->Filtered();
    CdsLOG->setFiltered(false);
    CdsLOG->SaveToFile(DiretorioPrograma() + QString::fromLatin1(kLogErros));
    CdsLOG->setFiltered(filtrado);
    comando(QStringLiteral("PAGE"), QStringLiteral("MOSTRA_TAB"), Tela.TabErros, true);
    comando(QStringLiteral("BOTAO"), QStringLiteral("EXIBE"), Tela.BtnVisualizar, true);
    comando(QStringLiteral("PAGE"), QStringLiteral("MUDA_TAB"), Tela.PgGeral, 2);
  }
  comando(QStringLiteral("BOTAO"), QStringLiteral("EXIBE"), Tela.BtnEtiqueta, true);
  comando(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), Tela.BtnEtiqueta, CdsLista->RecordCount() > 0);
  comando(QStringLiteral("BOTAO"), QStringLiteral("EXIBE"), Tela.BtnOficio, true);
  comando(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), Tela.BtnOficio, cdsOficio->RecordCount() > 0);
}

void TDM_GerarArquivos::Finaliza() {
  // Always, however the run ended.
  // A run ended by a failure drops the file it was writing, and no file is
  // left listed as being filled.
  const bool falhou = std::uncaught_exceptions() > 0;
  try {
    fechaSaida(!falhou);
  } catch (...) {}
  if (falhou) {
    // The rows of the files built before the failure stay in the cover letter.
    try {
      GravaOficio();
    } catch (...) {}
    retiraNaoGerados();
  }
  emExecucao_ = false;
  // The memo holds every statement of the run, however it ended.
  descarregaMemo();
  QtdProc = 0;
  comando(QStringLiteral("BARRA"), QStringLiteral("INC"), Tela.ProgTotal);
  comando(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), Tela.Status, QString());
  for (QPushButton *b : {Tela.BtnGeraArq, Tela.BitParar, Tela.BtnVisualizar})
    comando(QStringLiteral("BOTAO"), QStringLiteral("HABILITA"), b, true);
  if (AtualizaTela) AtualizaTela();
}

QString TDM_GerarArquivos::PastaDoEnvio(const QString &escolhida) {
  QString pasta = escolhida.trimmed();
  if (!pasta.isEmpty() && !pasta.endsWith(QLatin1Char('/'))) pasta += QLatin1Char('/');
  return pasta + QStringLiteral("PAAAA/");
}
