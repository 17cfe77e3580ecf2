/*
 * Builds the SQL of the record builders from raw literals, filling brace slots from the run's
 * fields: its entity list, month bounds, year and month. It also provides the period condition,
 * "yyyymm" helpers and shared fault reports. It adds two Registro chains, one for the expense
 * classification and one for the funding source. The period condition is half-open, running from
 * the first day of the month up to, but excluding, the first day of the next, in both
 * {PERIODO:col} and NoPeriodo.
 */
#include "generation/builders/Vocabulario.h"

#include <stdexcept>

#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"

// These are passed to Falha as the field's identifier, the value shown and the error text, after
// the SEQ and the fix.
const QString kCampoVazio = QStringLiteral("CAMPO VAZIO");
const QString kIdUG = QStringLiteral("CÓDIGO DA UNIDADE GESTORA");
const QString kErroUG = QStringLiteral("O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO");
const QString kIdOrgao = QStringLiteral("CÓDIGO DO ORGÃO");
const QString kErroOrgao = QStringLiteral("O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO");
const QString kIdUnidade = QStringLiteral("CÓDIGO DA UNIDADE ORÇAMENTÁRIA");
const QString kErroUnidade = QStringLiteral("O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO");

// The literal is scanned left to right. Text up to each '{' is copied, the name up to the next '}'
// is looked up, and scanning resumes after the '}'. Any '{' in the statement opens a slot.
QString Sql(const TDM_GerarArquivos &g, const char *texto,
            std::initializer_list<std::pair<const char *, QString>> extras) {
  const QString fonte = QString::fromUtf8(texto);
  QString sql;
  sql.reserve(fonte.size() + 64);
  qsizetype i = 0;
  while (i < fonte.size()) {
    const qsizetype abre = fonte.indexOf(QLatin1Char('{'), i);
    if (abre < 0) {
      sql += QStringView(fonte).mid(i);
      break;
    }
    const qsizetype fecha = fonte.indexOf(QLatin1Char('}'), abre);
    // A '{' with no '}' after it throws std::logic_error carrying the whole statement.
    if (fecha < 0) throw std::logic_error("SQL com marcador sem fechamento: " + fonte.toStdString());
    sql += QStringView(fonte).mid(i, abre - i);
    const QString nome = fonte.mid(abre + 1, fecha - abre - 1);
    if (nome == QLatin1String("ENTIDADES")) {
      sql += g.FiltroEmpresas();
    } else if (nome == QLatin1String("INICIO")) {
      sql += g.SDtIni;
    } else if (nome == QLatin1String("FIM")) {
      sql += g.SDtFim;
    } else if (nome == QLatin1String("SEGUINTE")) {
      sql += g.SDtSeguinte;
    } else if (nome == QLatin1String("ANO")) {
      sql += AnoExercicio;
    } else if (nome == QLatin1String("MES")) {
      sql += g.VarMes;
    } else if (nome.startsWith(QLatin1String("PERIODO:"))) {
      // mid(8) drops "PERIODO:": "PERIODO:C.DATA_REF" gives the column "C.DATA_REF".
      sql += NoPeriodo(g, nome.mid(8));
    } else {
      // Extras are searched only after the built-in names, so an extra called ENTIDADES or INICIO
      // is never used. Among extras, the first pair with the name wins.
      bool achou = false;
      for (const auto &[chave, valor] : extras)
        if (nome == QLatin1String(chave)) {
          sql += valor;
          achou = true;
          break;
        }
      if (!achou) throw std::logic_error("SQL com marcador desconhecido {" + nome.toStdString() + "}");
    }
    i = fecha + 1;
  }
  // trimmed() removes the newline and indentation that a raw literal starts and ends with.
  return sql.trimmed();
}

QString EmEntidades(const TDM_GerarArquivos &g) {
  return QStringLiteral(" IN (") + g.FiltroEmpresas() + QLatin1Char(')');
}

QString NoPeriodo(const TDM_GerarArquivos &g, const QString &coluna) {
  return QLatin1Char('(') + coluna + QStringLiteral(" >= ") + g.SDtIni + QStringLiteral(" AND ") + coluna +
         QStringLiteral(" < ") + g.SDtSeguinte + QLatin1Char(')');
}

// ZerosEsquerdaLimpo cleans and trims the month, then pads it to two digits with zeros or cuts it
// to the first two: "3" gives "03".
QString AnoMes(const QString &ano, const QString &mes) { return ano + ZerosEsquerdaLimpo(2, mes); }
QString AnoMes(Linha &l) { return AnoMes(l.texto("ANO"), l.texto("MES")); }

QString AnoZeroZero() { return AnoExercicio + QStringLiteral("00"); }

Registro &Registro::classificacaoDespesa(Linha &l) {
  // The row must carry these nine columns. Each is written at its own width, ending with the eight
  // digits of CATEC.
  return codigo(l["ORGAO"], 2)
      .codigo(l["UNIDADE"], 2)
      .codigo(l["FUNCAO"], 2)
      .codigo(l["SUBFUNCAO"], 3)
      .codigo(l["PROGRAMA"], 4)
      .texto(l["PROJTIP"], 1)
      .codigo(l["PROJATIV"], 3)
      .codigo(l["ACAO"], 4)
      .digitos(l["CATEC"], 8);
}

Registro &Registro::fonteRecurso(const QString &especificacao) {
  // Character 1, then characters 2 to 10. A specification shorter than two characters gives an
  // empty second part.
  return limpoEntreAspas(especificacao.left(1)).limpoEntreAspas(especificacao.mid(1, 9));
}

void FaltaCodigoUG(TDM_GerarArquivos &g) {
  // Only this fault passes Efeito::Parar. FaltaOrgao and FaltaUnidade pass no effect, leaving
  // Falha's default.
  Falha(g, 4, kIdUG, QStringLiteral("INFORME NO MENU RELACIONAMENTOS > UNIDADE GESTORA "), kCampoVazio, kErroUG,
        Efeito::Parar);
}

void FaltaOrgao(TDM_GerarArquivos &g, int seq, const QString &solucao) {
  Falha(g, seq, kIdOrgao, solucao, kCampoVazio, kErroOrgao);
}

void FaltaUnidade(TDM_GerarArquivos &g, int seq, const QString &solucao) {
  Falha(g, seq, kIdUnidade, solucao, kCampoVazio, kErroUnidade);
}

QString CodigoReceita(const QString &codre) { return SomenteDigitos(codre) + QStringLiteral("000"); }

// A source shorter than five characters gives an empty detail.
QString DetalheDaFonte(const QString &fonte) { return fonte.mid(4, 4); }
