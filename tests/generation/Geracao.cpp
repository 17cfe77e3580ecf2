/*
 * Builds a fixture database with the given rows, points the program at a fixture folder and the
 * 2022 exercise, and creates the generation data module wired to a test screen. Tests then set
 * choices on that screen's controls, call gera and read back the output files, the dialogs shown,
 * the error-log rows and the listed files. The module reads the choices through Tela and asks
 * tela_ whether each file is ticked. grupos_ is shared state: escolhe, grupos and soArquivos tick
 * the group boxes from it, and codigoDaSigla searches only its groups.
 */
#include "tests/generation/Geracao.h"

#include <QFile>
#include <QSignalBlocker>

#include "core/Caminhos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"
#include "tests/support/DbFixture.h"

namespace vorda::test {

Geracao::Geracao(const QStringList &linhas, bool demo)
    : fx_(QStringLiteral("2022"), true), saida_(novaPastaTemporaria()) {
  {
    // The block ends this connection before the data module is built.
    vorda::db::Connection c;
    c.params().database = fx_.base();
    c.open();
    // Demo scripts run first, so the rows in linhas go in after the demo data.
    if (demo) vorda::db::runScriptFolder(c, pastaDb() + QStringLiteral("/demo"));
    for (const QString &sql : linhas) vorda::db::executeAndCommit(c, sql);
  }
  DefineDiretorioPrograma(fx_.programa());
  AnoExercicio = QStringLiteral("2022");
  tdm_ = std::make_unique<Tdm>();
  m_ = std::make_unique<TDM_GerarArquivos>();
  m_->Tela = tela_.t;
  // Whether a file is built is asked of the test screen, which is how soArquivos takes effect.
  m_->VerificaSeFaz = [this](const QString &l, const QString &c) { return tela_.marcado(l, c); };
  tela_.t.EdCaminho->setText(saida_->path());
  // Starting choice: town hall, entity "1", send type X, January, no consolidation.
  escolhe(PR, QStringLiteral("1"));
}

Geracao::~Geracao() {
  m_.reset();
  tdm_.reset();
  DefineDiretorioPrograma(QString());
}

void Geracao::escolhe(Responsavel responsavel, const QString &entidade, TipoEnvio envio, int mes, bool consolidar) {
  tela_.t.CboMesSIM->setCurrentIndex(mes);
  // The module is told the new month by the combo's text; mudaMesSemAviso does neither.
  m_->MesChange(tela_.t.CboMesSIM->currentText());
  tela_.t.ComboResponsavel->setCurrentIndex(responsavel);
  tela_.t.ComboTipoEnvio->setCurrentIndex(envio);
  tela_.t.EdMunicipio->setText(QStringLiteral("123"));
  tela_.t.EdEmpresa->setText(entidade);
  tela_.t.CheckConsolidar->setChecked(consolidar);
  // A group box is ticked only when its group is in grupos_, which starts as BAS alone.
  for (const GrupoArquivosTCE &g : GruposTCE()) tela_.t.grupo(g.extensao)->setChecked(grupos_.contains(g.grupo));
}

void Geracao::municipio(const QString &codigo) { tela_.t.EdMunicipio->setText(codigo); }

void Geracao::grupos(std::initializer_list<GrupoTCE> grupos) {
  grupos_ = QList<GrupoTCE>(grupos);
  for (const GrupoArquivosTCE &g : GruposTCE()) tela_.t.grupo(g.extensao)->setChecked(grupos_.contains(g.grupo));
}

void Geracao::mudaMesSemAviso(int mes) {
  const QSignalBlocker bloqueio(tela_.t.CboMesSIM);
  tela_.t.CboMesSIM->setCurrentIndex(mes);
}

void Geracao::soArquivos(std::initializer_list<int> codigos) {
  // Every file box is cleared first; each listed code's group joins grupos_, so its group box
  // ticks too. For example, soArquivos({101}) ticks box 101 only and leaves BAS as the only ticked
  // group.
  for (const ArquivoTCE &a : ArquivosTCE()) tela_.caixas[a.numero] = false;
  for (int c : codigos) {
    tela_.caixas[c] = true;
    if (const ArquivoTCE *a = ArquivoPorCodigo(c); a && !grupos_.contains(a->grupo)) grupos_ << a->grupo;
  }
  for (const GrupoArquivosTCE &g : GruposTCE()) tela_.t.grupo(g.extensao)->setChecked(grupos_.contains(g.grupo));
}

bool Geracao::gera() {
  // Screen choices are copied before the run, and the dialog record is cleared so mensagens holds
  // only this run.
  m_->CopiaEscolhas();
  dialogos_.pedidos.clear();
  try {
    m_->Gerar();
  } catch (const GeracaoAbandonada &) {
    return true;
  }
  return false;
}

QString Geracao::caminho(int codigo) const {
  const ArquivoTCE *a = ArquivoPorCodigo(codigo);
  // An unknown code gives an empty path, so arquivo returns empty bytes and existe false.
  return a ? saida_->path() + QStringLiteral("/PAAAA/") + a->nomeArquivo(m_->PREFIXO) : QString();
}

int Geracao::codigoDaSigla(const QString &sigla) const {
  for (const ArquivoTCE &a : ArquivosTCE())
    if (a.sigla == sigla && grupos_.contains(a.grupo)) return a.numero;
  return 0;
}

QByteArray Geracao::arquivo(int codigo) const {
  QFile f(caminho(codigo));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool Geracao::existe(int codigo) const { return QFile::exists(caminho(codigo)); }

QByteArray Geracao::arquivo(const QString &sigla) const { return arquivo(codigoDaSigla(sigla)); }
bool Geracao::existe(const QString &sigla) const { return existe(codigoDaSigla(sigla)); }

QStringList Geracao::mensagens() const { return dialogos_.textos(); }

QStringList Geracao::erros() const {
  QStringList l;
  auto *log = m_->CdsLOG;
  const auto campo = [log](const char *nome) {
    return log->FieldByName(QString::fromLatin1(nome))->AsString().trimmed();
  };
  // The walk leaves the log cursor past its last row.
  for (log->First(); !log->Eof(); log->Next())
    l << QStringList{campo("SEQ"), campo("ID"), campo("ERRO"), campo("SOLUCAO"), campo("CORRIGIR")}.join(
        QLatin1Char('|'));
  return l;
}

QStringList Geracao::linhasDosErros() const {
  QStringList l;
  for (m_->CdsLOG->First(); !m_->CdsLOG->Eof(); m_->CdsLOG->Next())
    l << m_->CdsLOG->FieldByName(QStringLiteral("LINHA"))->AsString();
  return l;
}

QStringList Geracao::lista() const {
  QStringList l;
  auto *lista = m_->CdsLista;
  for (lista->First(); !lista->Eof(); lista->Next())
    l << lista->FieldByName(QStringLiteral("NOME"))->AsString() + QLatin1Char(' ') +
             lista->FieldByName(QStringLiteral("STATUS"))->AsString();
  return l;
}

QByteArray Linhas(std::initializer_list<const char *> linhas) {
  QByteArray bytes;
  // The last line also ends with CR LF.
  for (const char *l : linhas) bytes += QByteArray(l) + "\r\n";
  return bytes;
}

}  // namespace vorda::test
