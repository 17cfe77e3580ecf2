#include "core/BaseDados.h"

#include "core/Configuracao.h"
#include "platform/ui/Dialogos.h"

QString AnoExercicio;
Tdm *dm = nullptr;

Tdm::Tdm(QObject *parent) : QObject(parent), Conexao(this) {
  setObjectName(QStringLiteral("dm"));
  Conexao.setObjectName(QStringLiteral("Conexao"));
  Conexao.setBeforeConnect([this](vorda::db::Connection &c) { ConexaoBeforeConnect(c); });
  if (!dm) dm = this;
}

Tdm::~Tdm() {
  if (dm == this) dm = nullptr;
}

void Tdm::ConexaoBeforeConnect(vorda::db::Connection &conexao) {
  AnoExercicio = AnoDoProgramaIni();
  const QString arquivo = QStringLiteral("PLUV") + AnoExercicio + QStringLiteral(".FDB");
  if (!TestaBancoDados(arquivo, QStringLiteral("D"))) {
    vorda::ui::caixa(QStringLiteral("Base de Dados do sistema não encontrada !!! O Sistema será finalizado."),
                     QStringLiteral("Erro na Base de Dados"), vorda::ui::Icone::Erro);
    throw BaseNaoEncontrada();
  }
  conexao.params().clientLibrary = BibliotecaClienteIni();
  conexao.params().database = RetornaCaminho(QStringLiteral("B")) + arquivo;
}
