// Per-file services of the generation: the gate, the file list, the query of
// the current file, the output file and the manager lookup.
#include <QCoreApplication>
#include <QDate>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "core/BaseDados.h"
#include "core/funcoes.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/LinhasMostradas.h"
#include "platform/db/Leitura.h"
#include "platform/text/Cp1252.h"
#include "platform/text/MotivoDoSistema.h"

using vorda::data::ClientDataSet;
using vorda::data::TextoNaLinha;
using vorda::data::ValorNaLinha;

namespace {
// Repaints and queued events during a run are coalesced to this period.
constexpr int kIntervaloTelaMs = 30;
constexpr qsizetype kBufferSaida = 64 * 1024;

// The size of a file in Kb: two decimals at most, a comma, no trailing zeros.
QString tamanhoKb(qint64 bytes) {
  const qint64 centesimos = std::llround(double(bytes) / 1024.0 * 100.0);
  QString texto = QString::number(centesimos / 100);
  const int resto = int(centesimos % 100);
  if (resto != 0) {
    QString dec = QStringLiteral("%1").arg(resto, 2, 10, QLatin1Char('0'));
    while (dec.endsWith(QLatin1Char('0'))) dec.chop(1);
    texto += QLatin1Char(',') + dec;
  }
  return texto;
}
}  // namespace

QVariant TDM_GerarArquivos::comando(const QString &tipo, const QString &acao, QObject *controle,
                                    const QVariant &valor) {
  QVariant resultado;
  ComandoTela(tipo, acao, resultado, valor, controle);
  return resultado;
}

void TDM_GerarArquivos::repinta(bool forcar) {
  if (!forcar && relogio_.isValid() && relogio_.elapsed() < kIntervaloTelaMs) return;
  atualizaParcial(true);
  if (AtualizaTela) AtualizaTela();
  // Between records the window still reacts (the cancel button), but only a
  // few times a second.
  if (!forcar) {
    descarregaMemo();
    QCoreApplication::processEvents();
  }
  relogio_.restart();
}

void TDM_GerarArquivos::descarregaMemo() {
  if (memoPendente_.isEmpty()) return;
  // One addition for all the statements since the last one: each ends a
  // paragraph of the memo, as if added alone.
  comando(QStringLiteral("MEMO"), QStringLiteral("ADD"), Tela.Memo1, memoPendente_);
  memoPendente_.clear();
}

void TDM_GerarArquivos::atualizaParcial(bool forcar) {
  if (forcar) comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_PARCIAL"), Tela.ProgParcial, posParcial_);
}

void TDM_GerarArquivos::ProcessaMensagens() {
  // During a run the queued events wait for the next turn of the window's
  // clock, like the repaints: a run of small files does not stop for them
  // at every file.
  if (emExecucao_ && relogio_.isValid() && relogio_.elapsed() < kIntervaloTelaMs) return;
  descarregaMemo();
  QCoreApplication::processEvents();
  if (emExecucao_) relogio_.restart();
}

bool TDM_GerarArquivos::PodeGerar(int codigo) {
  const ArquivoTCE *a = ArquivoPorCodigo(codigo);
  return a && PodeGerar(*a);
}

bool TDM_GerarArquivos::PodeGerar(const ArquivoTCE &arquivo) {
  const bool permitido = ArquivoPermitido(ComboTipoEnvio, ComboResponsavel, arquivo);
  CodARQ = arquivo.codigo();
  DescrARQ = arquivo.descricao;
  comando(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), Tela.Status, CodARQ + QStringLiteral(" - ") + DescrARQ);
  NomeARQ = arquivo.nomeArquivo(PREFIXO);
  STATUS_TXT = QStringLiteral("2");
  if (!permitido) {
    comando(QStringLiteral("BARRA"), QStringLiteral("INC"), Tela.ProgTotal);
    return false;
  }
  const bool marcado = arquivo.geraSemCaixa || (VerificaSeFaz && VerificaSeFaz(arquivo.layout(), CodARQ));
  AtualizaListaArquivos();
  return marcado;
}

void TDM_GerarArquivos::retiraDaLista(const std::function<bool(int linha)> &sai) {
  // The rows are read where they are; only those that go are visited.
  QList<int> saem;
  for (int linha = 0; linha < CdsLista->rowCount(); ++linha)
    if (sai(linha)) saem << linha;
  if (saem.isEmpty()) return;
  const int atual = CdsLista->currentRow();
  int antesDaAtual = 0;
  for (const int linha : saem)
    if (linha < atual) ++antesDaAtual;
  for (auto linha = saem.crbegin(); linha != saem.crend(); ++linha) {
    CdsLista->setRecNo(*linha + 1);
    CdsLista->Delete();
  }
  if (atual >= 0 && CdsLista->RecordCount() > 0) CdsLista->setRecNo(atual - antesDaAtual + 1);
}

void TDM_GerarArquivos::removeLinhaDaLista(const QString &nome, int statusMantido) {
  // Rows are found by file name within the run.
  retiraDaLista([this, &nome, statusMantido](int linha) {
    return TextoNaLinha(*CdsLista, linha, QStringLiteral("NOME")) == nome &&
           ValorNaLinha(*CdsLista, linha, QStringLiteral("STATUS")).toInt() != statusMantido;
  });
}

void TDM_GerarArquivos::retiraNaoGerados() {
  retiraDaLista([this](int linha) { return ValorNaLinha(*CdsLista, linha, QStringLiteral("STATUS")).toInt() == 2; });
}

void TDM_GerarArquivos::acrescentaLinhaNaLista(int status, int linhas, const QString &tamanho) {
  CdsLista->Append();
  CdsLista->FieldByName(QStringLiteral("STATUS"))->setAsInteger(status);
  CdsLista->FieldByName(QStringLiteral("NOME"))->setAsString(NomeARQ);
  CdsLista->FieldByName(QStringLiteral("DESCRICAO"))->setAsString(CodARQ + QLatin1Char('-') + DescrARQ);
  CdsLista->FieldByName(QStringLiteral("LINHAS"))->setAsInteger(linhas);
  CdsLista->FieldByName(QStringLiteral("DATA"))->setAsString(hoje_);
  CdsLista->FieldByName(QStringLiteral("TAMANHO"))->setAsString(tamanho);
  CdsLista->FieldByName(QStringLiteral("SALVOEM"))->setAsString(PathMES + NomeARQ);
  CdsLista->Post();
}

void TDM_GerarArquivos::abreArquivo() {
  fechaSaida();
  // The file is written under a temporary name beside its own and takes its
  // name only when it is complete: a run that fails halfway leaves the
  // month's earlier file whole, never an empty or partial one. Nothing is
  // created before the first lines: a file that stays empty is settled by
  // the file list alone.
  saidaFinal_ = PathMES + NomeARQ;
  saidaAberta_ = true;
}

void TDM_GerarArquivos::criaTemporario() {
  // A stale temporary file of a crashed run is cut to nothing.
  const QString nome = saidaFinal_ + QStringLiteral(".tmp");
  const int fd = ::open(QFile::encodeName(nome).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    throw std::runtime_error(
        ("Não foi possível criar o arquivo " + saidaFinal_ + ": " + vorda::text::MotivoDoSistema(errno)).toStdString());
  // Unbuffered: GravaLinha keeps its own buffer.
  if (!saida_.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
    const int erro = errno;
    ::close(fd);
    throw std::runtime_error(
        ("Não foi possível criar o arquivo " + saidaFinal_ + ": " + vorda::text::MotivoDoSistema(erro)).toStdString());
  }
}

void TDM_GerarArquivos::removeArquivo(const QString &caminho) {
  // An earlier run's file, if there is one: most often there is none, and
  // that is no fault to describe.
  ::unlink(QFile::encodeName(caminho).constData());
}

void TDM_GerarArquivos::criaVazio(const QString &caminho) {
  // A new file rather than the earlier one cut to nothing (see fechaSaida).
  removeArquivo(caminho);
  const int fd = ::open(QFile::encodeName(caminho).constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0)
    throw std::runtime_error(
        ("Não foi possível criar o arquivo " + caminho + ": " + vorda::text::MotivoDoSistema(errno)).toStdString());
  ::close(fd);
}

void TDM_GerarArquivos::gravaBuffer() {
  const int erro = vorda::text::GravaTudo(saida_.handle(), bufferSaida_);
  bufferSaida_.truncate(0);
  if (erro != 0)
    throw std::runtime_error(
        ("Erro ao gravar o arquivo " + saidaFinal_ + ": " + vorda::text::MotivoDoSistema(erro)).toStdString());
}

void TDM_GerarArquivos::fechaSaida(bool publica, bool vazioParaALista) {
  if (!saidaAberta_) return;
  saidaAberta_ = false;
  if (!saida_.isOpen()) {
    // Never reached the disk: dropped, written now in one go, or (a file
    // left without its list row, as an unticked one) empty in its place.
    if (!publica || bufferSaida_.isEmpty()) {
      bufferSaida_.clear();
      if (publica && !vazioParaALista) criaVazio(saidaFinal_);
      return;
    }
    criaTemporario();
  }
  const QString temporarioNome = saidaFinal_ + QStringLiteral(".tmp");
  try {
    gravaBuffer();
  } catch (...) {
    bufferSaida_.clear();
    saida_.close();
    removeArquivo(temporarioNome);
    throw;
  }
  bufferSaida_.clear();
  saida_.close();
  if (!publica) {
    removeArquivo(temporarioNome);
    return;
  }
  // The earlier file steps aside under a name of its own, the new one takes
  // the name and the earlier one is dropped. Renaming straight over the
  // earlier file would be one step, but the file system then writes the new
  // one out at once, which costs more than writing it. A failure between
  // the steps puts the earlier file back.
  const QByteArray temporario = QFile::encodeName(temporarioNome);
  const QByteArray destino = QFile::encodeName(saidaFinal_);
  const QByteArray anterior = destino + QByteArrayLiteral(".ant");
  const bool afastado = std::rename(destino.constData(), anterior.constData()) == 0;
  if (std::rename(temporario.constData(), destino.constData()) != 0) {
    const QString motivo = vorda::text::MotivoDoSistema(errno);
    if (afastado) std::rename(anterior.constData(), destino.constData());
    removeArquivo(temporarioNome);
    throw std::runtime_error(("Erro ao gravar o arquivo " + saidaFinal_ + ": " + motivo).toStdString());
  }
  if (afastado) std::remove(anterior.constData());
}

void TDM_GerarArquivos::AtualizaListaArquivos() {
  const QString caminho = PathMES + NomeARQ;
  if (STATUS_TXT == QLatin1String("2")) {
    acrescentaLinhaNaLista(2, 0, QStringLiteral("0"));
    ProcessaMensagens();
    abreArquivo();
    STATUS_TXT = QStringLiteral("1");
    LinhaATUAL.clear();
    linhasGravadas_ = 0;
    bytesGravados_ = 0;
  } else if (STATUS_TXT == QLatin1String("3")) {
    fechaSaida(true, true);
    removeArquivo(caminho);
    removeLinhaDaLista(NomeARQ, 3);
    acrescentaLinhaNaLista(3, 0, QStringLiteral("0"));
  } else {
    fechaSaida(true, true);
    // The file was created empty for this run: its lines are the ones written.
    int linhas = linhasGravadas_;
    removeLinhaDaLista(NomeARQ, 1);
    // A file with faults is kept and listed, with at least one line.
    if (STATUS_TXT == QLatin1String("0")) linhas = qMax(linhas, 1);
    if (linhas < 1) {
      removeLinhaDaLista(NomeARQ, 3);
      removeArquivo(caminho);
      acrescentaLinhaNaLista(3, 0, QStringLiteral("0"));
    } else {
      // Kept for its faults without a line: an empty file in the earlier one's place.
      if (linhasGravadas_ == 0) criaVazio(caminho);
      // The file holds what was written to it, no more.
      acrescentaLinhaNaLista(STATUS_TXT.toInt(), linhas, tamanhoKb(bytesGravados_) + QStringLiteral(" Kb"));
    }
  }
  repinta(true);
}

ClientDataSet &TDM_GerarArquivos::Aux() { return *dm->cdsAux; }

void TDM_GerarArquivos::ExecutaSQL(const QString &sql) {
  // The four lines kept for the memo's next addition (at the next turn of
  // the window's clock or the end of the run): one layout of the memo for
  // many files.
  if (!memoPendente_.isEmpty()) memoPendente_ += QLatin1Char('\n');
  memoPendente_ += QStringLiteral(" \n-- ############ ") + CodARQ + QStringLiteral(" - ") + DescrARQ +
                   QStringLiteral(" (") + NomeARQ.toUpper() + QStringLiteral(") ############\n \n") + sql;
  ClientDataSet &aux = Aux();
  aux.Close();
  aux.setCommandText(sql);
  aux.Open();
}

void TDM_GerarArquivos::IniciaRegistros() {
  ARQUIVOEXPORTAR = true;
  posParcial_ = 0;
  comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_TOTAL"), Tela.ProgParcial, Aux().RecordCount());
  comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_PARCIAL"), Tela.ProgParcial, 0);
  CacheVALOR = CacheVALOR1 = CacheVALOR2 = 0;
  Quant = 1;
  Aux().First();
}

void TDM_GerarArquivos::IniciaRegistros(int total) {
  ARQUIVOEXPORTAR = true;
  posParcial_ = 0;
  comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_TOTAL"), Tela.ProgParcial, total);
  comando(QStringLiteral("BARRA"), QStringLiteral("ATRIB_PARCIAL"), Tela.ProgParcial, 0);
  CacheVALOR = CacheVALOR1 = CacheVALOR2 = 0;
  Quant = 1;
}

void TDM_GerarArquivos::Avanca() {
  ++posParcial_;
  repinta(false);
}

void TDM_GerarArquivos::GravaLinha(const QString &linha) {
  // The buffer keeps its capacity between flushes: no regrowth per block.
  if (bufferSaida_.capacity() < kBufferSaida + 1024) bufferSaida_.reserve(kBufferSaida + 1024);
  // Court lines are plain ASCII but for rare texts: copied straight into the
  // buffer, the code page conversion only when needed.
  const qsizetype inicio = bufferSaida_.size();
  bufferSaida_.resize(inicio + linha.size());
  char *d = bufferSaida_.data() + inicio;
  bool ascii = true;
  for (QChar c : linha) {
    if (c.unicode() >= 0x80) {
      ascii = false;
      break;
    }
    *d++ = char(c.unicode());
  }
  if (!ascii) {
    bufferSaida_.resize(inicio);
    bufferSaida_ += vorda::text::paraCp1252(linha);
  }
  bufferSaida_ += "\r\n";
  bytesGravados_ += bufferSaida_.size() - inicio;
  LinhaATUAL = linha;
  ++linhasGravadas_;
  if (bufferSaida_.size() >= kBufferSaida) {
    if (saidaAberta_ && !saida_.isOpen()) criaTemporario();
    gravaBuffer();
  }
}

void TDM_GerarArquivos::ProximoRegistro() {
  Aux().Next();
  ++posParcial_;
  repinta(false);
}

void TDM_GerarArquivos::FechaArquivo() {
  comando(QStringLiteral("BARRA"), QStringLiteral("INC"), Tela.ProgTotal);
  // The list row closes the file and repaints the bars.
  AtualizaListaArquivos();
  // The file's rows are no longer needed: the next file does not start with
  // this one's rows still in memory.
  Aux().Close();
  ProcessaMensagens();
  if (Parar) {
    mostraErroDeCancelamento();
    throw GeracaoAbandonada();
  }
}

void TDM_GerarArquivos::mostraErroDeCancelamento() {
  MostraMensagem(QStringLiteral("Operação Cancelada. Verifique os Erros ocorridos."), mtWarning);
  comando(QStringLiteral("PAGE"), QStringLiteral("MOSTRA_TAB"), Tela.TabErros, true);
  comando(QStringLiteral("BOTAO"), QStringLiteral("EXIBE"), Tela.BtnVisualizar, true);
  comando(QStringLiteral("PAGE"), QStringLiteral("MUDA_TAB"), Tela.PgGeral, 2);
}

bool TDM_GerarArquivos::LocalizaGestor(const QString &codlo) {
  if (!gestoresLidos_) {
    gestores_.clear();
    // The managers are read on the run's first lookup, once, and only by the
    // runs whose files carry them. For each unit the one the files carry is
    // the first in the statement's order (no kind last, then code).
    vorda::db::Leitura leitura(dm->Conexao, QString::fromLatin1(kConsultaGestores));
    vorda::db::Statement &s = leitura.linhas();
    while (s.next()) {
      const QString unidade = s.getString(0).trimmed();
      if (!gestores_.contains(unidade))
        gestores_.insert(unidade, {s.getString(1), s.getString(2), s.getString(3), s.getString(4), s.getString(5)});
    }
    gestoresLidos_ = true;
  }
  const auto it = gestores_.constFind(codlo.trimmed());
  const GestorTCE gestor = it == gestores_.constEnd() ? GestorTCE{} : *it;
  VarCPF = gestor.cpf;
  VarNOME = gestor.nome;
  VarINGRESSO = gestor.ingresso;
  VarVINCULO = gestor.vinculo;
  VarNOMEACAO = gestor.nomeacao;
  return it != gestores_.constEnd();
}

void TDM_GerarArquivos::ArquivoObrigatorioSemRegistro(const QString &solucao, const QString &erro) {
  RegistraErro(0, QStringLiteral("ARQUIVO OBRIGATÓRIO"), solucao, QStringLiteral("SEM REGISTRO"), erro);
  STATUS_TXT = QStringLiteral("0");
}

QString TDM_GerarArquivos::FiltroEmpresas() const {
  return FILTRO_EMPRESAS.isEmpty() ? QStringLiteral("NULL") : FILTRO_EMPRESAS;
}
