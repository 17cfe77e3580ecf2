#include "core/BaseDados.h"

#include "core/Configuracao.h"
#include "core/Transacao.h"
#include "platform/data/ClientDataSet.h"
#include "platform/ui/Dialogos.h"

QString AnoExercicio;
Tdm *dm = nullptr;

Tdm::Tdm(QObject *parent) : QObject(parent), Conexao(this) {
  setObjectName(QStringLiteral("dm"));
  Conexao.setObjectName(QStringLiteral("Conexao"));
  Conexao.setBeforeConnect([this](vorda::db::Connection &c) { ConexaoBeforeConnect(c); });
  cdsAux = new vorda::data::ClientDataSet(Conexao, this);
  cdsAux->setObjectName(QStringLiteral("cdsAux"));
  CdsCliente = new vorda::data::ClientDataSet(Conexao, this);
  CdsCliente->setObjectName(QStringLiteral("CdsCliente"));
  CdsCliente->setCommandText(QStringLiteral("SELECT * FROM CADCLI"));
  cdsClasse = new vorda::data::ClientDataSet(Conexao, this);
  cdsClasse->setObjectName(QStringLiteral("cdsClasse"));
  cdsClasse->UpdateOptions().quoteIdentifiers = true;
  if (!dm) {
    dm = this;
    DefineConexaoTransacao(&Conexao);
  }
}

Tdm::~Tdm() {
  if (dm == this) {
    dm = nullptr;
    DefineConexaoTransacao(nullptr);
  }
}

void Tdm::ConexaoBeforeConnect(vorda::db::Connection &conexao) {
  AnoExercicio = AnoDoProgramaIni();
  const QString arquivo = QStringLiteral("PLUV") + AnoExercicio + QStringLiteral(".FDB");
  // The database tested is the one connected to: "D" is tested as "B".
  const BaseParaTeste base = BaseDoCodigo(arquivo, QStringLiteral("D"));
  std::exception_ptr falha;
  switch (TestaEstadoBancoDados(base, &falha)) {
    case EstadoBase::Aberta: break;
    case EstadoBase::SemServidor:
      // A lost connection, not a missing database: the server's error goes
      // on to whoever opens, the program and its pending changes stay, and
      // the next open tries again.
      std::rethrow_exception(falha);
    case EstadoBase::EmUso:
      // The file exists: saying it was not found would send the user looking
      // for a file that is there.
      vorda::ui::caixa(QStringLiteral("A Base de Dados do sistema está em uso por outro programa neste computador "
                                      "!!! O Sistema será finalizado."),
                       QStringLiteral("Erro na Base de Dados"), vorda::ui::Icone::Erro);
      throw BaseNaoEncontrada();
    case EstadoBase::NaoEncontrada:
      vorda::ui::caixa(QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
                       QStringLiteral("Erro na Base de Dados"), vorda::ui::Icone::Erro);
      throw BaseNaoEncontrada();
  }
  conexao.params().clientLibrary = base.bibliotecaCliente;
  conexao.params().database = base.caminho;
}
