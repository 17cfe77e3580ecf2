#pragma once
// The expenditure balance table: one row per dotation of the reporting
// entities (classification, entity and funding source) with its budget, its
// changes, its commitments, liquidations and payments, each for the month
// and up to the end of the month. The budget-expenditure balance file writes
// its lines from it.
#include <QString>
#include <array>
#include <functional>

namespace vorda::data {
class ClientDataSet;
}

// The period of the table: first and last day of the reference month as the
// run's quoted texts ('01.03.2022', '31.03.2022'). Set them before
// GeraQuadro; they keep their values between calls.
extern QString DataInicialBalancete;
extern QString DataFinalBalancete;

class TBalanceteDespesa {
 public:
  // Fills CDS with the table: its fields are defined on the first call and
  // the rows of an earlier call removed on later ones. On return CDS is
  // open, filled and indexed by ORGAO; UNIDADE; EMPRESA; FUNCAO; SUBFUNCAO;
  // PROGRAMA; PROJATIV; ACAO; CATEC (ties by PROJTIP; GrupoFonte;
  // EspecFonte).
  //
  // EMPRESA is the run's entity list ("1,3"); only its whole numbers are
  // used. The dotations are read with one statement and their movements
  // with one grouped statement per source of movements, whatever the number
  // of dotations; each is handed to `registraSql` before it runs (the SQL
  // tab shows them). Shows the wait window while it works. A
  // failing statement throws and CDS keeps no row.
  static void GeraQuadro(vorda::data::ClientDataSet &CDS, const QString &EMPRESA,
                         const std::function<void(const QString &)> &registraSql = {});

  // The statements the last GeraQuadro issued.
  static int Instrucoes() { return Instrucoes_; }

 private:
  static int Instrucoes_;
};

// The table's 23 amount columns, in the order the expenditure balance file
// writes them (from VLRORCAMENTO to VLRESTORNOPAG).
const std::array<const char *, 23> &ColunasDeValorBalancete();
