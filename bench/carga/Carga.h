#pragma once
// The benchmark year, group by group: each group of court files fills the
// tables its statements read, in proportion to one size. Every filler runs
// on a database made from db/schema, after the fillers before it in
// GruposDeCarga() (the basic data first: entities, organs, units, managers).
#include <QString>
#include <vector>

#include "generation/ArquivosTCE.h"
#include "platform/db/Connection.h"

namespace bench {

// The size of the year, set from the command line.
struct Tamanho {
  int unidades = 2000;    // managing units (twenty per organ)
  int contas = 20000;     // bank accounts
  int empenhos = 50000;   // commitments, with their liquidations and payments
  int receitas = 200000;  // revenue receipts
  int agentes = 20000;    // payroll agents
  int dotacoes = 5000;    // budget dotations
};

// Runs "EXECUTE BLOCK AS <corpo>" and commits: a loop of inserts in one
// statement, far faster than one statement per row.
void Bloco(vorda::db::Connection &c, const QString &corpo);

// Recounts the selectivity of every index, as a restore of the database
// does: indexes made on empty tables and filled afterwards would otherwise
// keep the statistics of an empty table, and the optimiser would pick its
// plans on those.
void AtualizaEstatisticas(vorda::db::Connection &c);

using Preenche = void (*)(vorda::db::Connection &, const Tamanho &);

struct GrupoDeCarga {
  GrupoTCE grupo;
  Preenche preenche;
};

// The groups in the order their data is filled (and then run); the
// indexes' statistics are recounted once, after the last
// (AtualizaEstatisticas).
const std::vector<GrupoDeCarga> &GruposDeCarga();

void PreencheBAS(vorda::db::Connection &c, const Tamanho &t);
void PreencheORC(vorda::db::Connection &c, const Tamanho &t);
void PreencheDCR(vorda::db::Connection &c, const Tamanho &t);
void PreencheBAL(vorda::db::Connection &c, const Tamanho &t);
// The BAL group's dotations of entity 1 with their movements (changes,
// commitments, liquidations and payments in equal shares), keyed above
// 30,000,000 so that other groups' rows never collide: what the expenditure
// balance table reads. Also used alone by the balance-table bench.
void PreencheDotacoes(vorda::db::Connection &c, int dotacoes, int movimentos);
void PreencheLCO(vorda::db::Connection &c, const Tamanho &t);
void PreencheDCD(vorda::db::Connection &c, const Tamanho &t);
void PreencheCRD(vorda::db::Connection &c, const Tamanho &t);
void PreencheOUT(vorda::db::Connection &c, const Tamanho &t);
void PreencheOSE(vorda::db::Connection &c, const Tamanho &t);
void PreencheCPF(vorda::db::Connection &c, const Tamanho &t);
void PreencheRPP(vorda::db::Connection &c, const Tamanho &t);
void PreenchePAT(vorda::db::Connection &c, const Tamanho &t);
void PreencheCTR(vorda::db::Connection &c, const Tamanho &t);

}  // namespace bench
