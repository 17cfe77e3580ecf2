#pragma once
// Words the record builders of every group share: the entity filter and the
// period of a statement, the texts of the common faults and the blank-code
// fault of a managing unit.
//
// Statements are written as one raw literal with slots in braces that Sql()
// fills from the run:
//
//   Sql(g, R"(SELECT ... FROM DESDIS D
//             WHERE D.EMPRESA IN ({ENTIDADES}) AND {PERIODO:D.DATA} ORDER BY 1)")
//
// Slots: {ENTIDADES} the run's entity numbers ("1,3", or NULL when none);
// {INICIO} and {FIM} the first and last day of the month as quoted literals
// ('01.03.2022', '31.03.2022'); {SEGUINTE} the first day of the next month;
// {ANO} the exercise year; {MES} the month on two digits; {PERIODO:col} the
// whole month on column col, dates and timestamps alike
// ("(col >= '01.03.2022' AND col < '01.04.2022')"). A builder adds its own
// slots as {NOME} with values it built itself (integers, codes it checked);
// a slot that is neither known nor given is a fault of the builder and
// throws. Only these values are ever spliced: what a user typed reaches SQL
// as a parameter or not at all.
#include <QString>
#include <initializer_list>
#include <utility>

class Linha;
class Registro;
class TDM_GerarArquivos;

extern const QString kCampoVazio;  // "CAMPO VAZIO"

// The organ, budget unit and managing-unit faults that many files repeat.
extern const QString kIdUG;         // "CÓDIGO DA UNIDADE GESTORA"
extern const QString kErroUG;       // "O CÓDIGO DA UNIDADE GESTORA PRECISA SER PARAMETRIZADO"
extern const QString kIdOrgao;      // "CÓDIGO DO ORGÃO"
extern const QString kErroOrgao;    // "O CÓDIGO DO ORGÃO PRECISA SER PARAMETRIZADO"
extern const QString kIdUnidade;    // "CÓDIGO DA UNIDADE ORÇAMENTÁRIA"
extern const QString kErroUnidade;  // "O CÓDIGO DA UNIDADE ORÇAMENTÁRIA PRECISA SER PARAMETRIZADO"

// The statement with its slots filled (see above).
QString Sql(const TDM_GerarArquivos &g, const char *texto,
            std::initializer_list<std::pair<const char *, QString>> extras = {});

// " IN (1,3)": the run's entity numbers as an IN condition.
QString EmEntidades(const TDM_GerarArquivos &g);
// "(col >= '01.03.2022' AND col < '01.04.2022')": the month of the run on a
// date or timestamp column (a timestamp on the last day at 14:30 is inside).
QString NoPeriodo(const TDM_GerarArquivos &g, const QString &coluna);

// Year and month of a date as "yyyymm": the year as it stands and the month
// on two digits ("2022", "3" gives "202203").
QString AnoMes(const QString &ano, const QString &mes);
// The same from the row's ANO and MES columns.
QString AnoMes(Linha &l);

// The exercise year followed by "00" ("202200"): the budget's reference.
QString AnoZeroZero();

// The managing-unit code that is not a whole number (blank included):
// field written empty, status 0 and the run stopped (SEQ 4).
void FaltaCodigoUG(TDM_GerarArquivos &g);
// A blank organ (SEQ seq) or budget-unit code with the menu to fix it.
void FaltaOrgao(TDM_GerarArquivos &g, int seq, const QString &solucao);
void FaltaUnidade(TDM_GerarArquivos &g, int seq, const QString &solucao);

// A revenue code as the layout sends it: its digits, then "000"
// ("1.1.1.2.04" gives "111204000").
QString CodigoReceita(const QString &codre);
// Characters 5 to 8 of the funding source (its detail), to be written with
// Registro::limpoEntreAspas, which drops what would break the line.
QString DetalheDaFonte(const QString &fonte);
