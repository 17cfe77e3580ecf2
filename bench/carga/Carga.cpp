/*
 * Holds the helpers every filler shares: Bloco wraps a PSQL body in EXECUTE BLOCK and commits it,
 * AtualizaEstatisticas recounts each non-system index, and GruposDeCarga returns the fixed
 * group-to-filler table that sets the filling order.
 */
#include "bench/carga/Carga.h"

#include "platform/db/Leitura.h"
#include "platform/db/Schema.h"
#include "platform/db/Statement.h"

namespace bench {

void Bloco(vorda::db::Connection &c, const QString &corpo) {
  vorda::db::executeAndCommit(c, QStringLiteral("EXECUTE BLOCK AS ") + corpo);
}

void AtualizaEstatisticas(vorda::db::Connection &c) {
  QStringList indices;
  {
    // The names are collected and this reading closed at the end of the scope before any SET
    // STATISTICS runs; TRIM drops the padding of the CHAR system column.
    vorda::db::Leitura q(c, QStringLiteral("SELECT TRIM(RDB$INDEX_NAME) FROM RDB$INDICES "
                                           "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    vorda::db::Statement &s = q.linhas();
    while (s.next()) indices << s.get(0).toString();
  }
  for (const QString &indice : indices)
    vorda::db::executeAndCommit(c, QStringLiteral("SET STATISTICS INDEX \"%1\"").arg(indice));
}

const std::vector<GrupoDeCarga> &GruposDeCarga() {
  // Built once, on the first call. LCO comes before CRD because CRD moves the dotations LCO
  // creates.
  static const std::vector<GrupoDeCarga> grupos{
      {GrupoTCE::BAS, PreencheBAS}, {GrupoTCE::ORC, PreencheORC}, {GrupoTCE::DCR, PreencheDCR},
      {GrupoTCE::DCD, PreencheDCD}, {GrupoTCE::BAL, PreencheBAL}, {GrupoTCE::LCO, PreencheLCO},
      {GrupoTCE::CRD, PreencheCRD}, {GrupoTCE::OUT, PreencheOUT}, {GrupoTCE::OSE, PreencheOSE},
      {GrupoTCE::CPF, PreencheCPF}, {GrupoTCE::RPP, PreencheRPP}, {GrupoTCE::PAT, PreenchePAT},
      {GrupoTCE::CTR, PreencheCTR},
  };
  return grupos;
}

}  // namespace bench
