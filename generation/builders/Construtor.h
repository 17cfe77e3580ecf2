#pragma once
// What every record builder shares: the row accessor, the line composer,
// the fault helper and the skeleton of one court file.
//
// A builder is one call of GeraArquivo with its court code, its SQL (one raw
// literal whose slots Sql() fills, see Vocabulario.h) and a per-row function
// that composes the line with Registro, writes it and then runs the file's
// checks with Falha:
//
//   GeraArquivo(g, {.codigo = 104,
//                   .sql = Sql(g, R"(SELECT ... WHERE E.EMPRESA IN ({ENTIDADES}) ORDER BY 1)"),
//                   .porLinha = [&g](Linha &l) {
//     Registro(g).codigo(l["ORGAO"], 2).texto(l["NOME"], 80).grava();
//     g.VerificaTamanhoMinimo(7, QStringLiteral("NOME ..."), l.texto("NOME"));
//   }});
//
// Values of one row are locals of porLinha; module fields are only for what
// another file reads (VarUG, ValorCampo12Arq301, LQ 612's totals).
//
// Where a check runs before the line in the layout, compose the line, make it
// current (Registro::atual) so the error row carries it, check, then grava().
//
// A file that does not walk one query (a table built in memory, several
// queries) spells the skeleton out with the module's own steps, in this order:
//   if (!g.PodeGerar(codigo)) return;           // gate, list row, file created
//   ... nothing to write: g.STATUS_TXT = "3" (or ArquivoObrigatorioSemRegistro)
//   ... else g.IniciaRegistros() (or IniciaRegistros(total) for records of
//       its own); then per record Registro(g)...grava() and
//       g.ProximoRegistro() when walking g.Aux(), or g.Avanca() otherwise;
//       then its cover-letter rows with g.RegistraOficio(ordem, obs, valor)
//   g.FechaArquivo();                           // close, list, stop flag
#include <QString>
#include <QVariant>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

class TDM_GerarArquivos;

namespace vorda::data {
class DataSet;
class Field;
}  // namespace vorda::data

// The columns of the current row of the file's query. Each name is looked up
// once per file; an unknown name throws (a fault of the builder).
class Linha {
 public:
  explicit Linha(vorda::data::DataSet &dados) : dados_(dados) {}
  const vorda::data::Field &operator[](const char *coluna);
  // The column as text; empty for NULL.
  QString texto(const char *coluna);

 private:
  vorda::data::DataSet &dados_;
  std::vector<std::pair<const char *, const vorda::data::Field *>> campos_;
};

// One line of a court file. It starts with the three fields shared by nearly
// every record (file code text 3, municipality code text 3, exercise year +
// "00" plain); each call appends one field after the separator.
class Registro {
 public:
  // A record whose leading fields come from its table (the payroll files).
  enum SemComuns { SemCamposComuns };
  // A record whose third field is not the year: it starts with the file code
  // and the municipality code only.
  enum SemAno { SemCampoAno };

  explicit Registro(TDM_GerarArquivos &g);
  Registro(TDM_GerarArquivos &g, SemComuns);
  Registro(TDM_GerarArquivos &g, SemAno);

  Registro &texto(const QString &valor, int largura);          // CampoTexto
  Registro &codigo(const QString &valor, int largura);         // ZerosEsquerdaLimpo, then CampoTexto
  Registro &digitos(const QString &valor, int largura);        // SomenteDigitos, then CampoTexto
  Registro &codigoDigitos(const QString &valor, int largura);  // SomenteDigitos, then codigo
  Registro &valor(double valor, int decimais = 2);             // FormataValor, unquoted
  Registro &data(const QVariant &valor);                       // DataAAAAMMDD, "0" for no date
  Registro &plano(const QString &valor);                       // as it stands, unquoted
  // The stored text, in two pairs named after what sets them apart: `limpo`
  // drops the only two characters that would break the line ('"' and ','),
  // `intacto` writes the text unchanged (for files whose rows were imported
  // from the court's own layout, the payroll files, so that a file written
  // and read back gives the rows it came from); each unquoted or, with
  // `EntreAspas`, between double quotes.
  Registro &limpo(const QString &valor);
  Registro &limpoEntreAspas(const QString &valor);
  Registro &intacto(const QString &valor);
  Registro &intactoEntreAspas(const QString &valor);
  Registro &vazio();  // two double quotes
  // Pieces many layouts share (defined in Vocabulario.cpp), appended in the
  // layout's order: r.classificacaoDespesa(l).fonteRecurso(fonte).valor(...)
  //
  // The dotation's classification from the row's ORGAO, UNIDADE, FUNCAO,
  // SUBFUNCAO, PROGRAMA, PROJTIP, PROJATIV, ACAO and CATEC columns: codes on
  // 2, 2, 2, 3 and 4, the project kind as text 1, then codes on 3 and 4 and
  // the economic category's digits on 8.
  Registro &classificacaoDespesa(Linha &l);
  // The funding source (FONRO) in two quoted fields as stored: its first
  // character (the source group), then its characters 2 to 10 (the detail
  // code; shorter when the code is), each limpoEntreAspas.
  Registro &fonteRecurso(const QString &especificacao);

  Registro &texto(const vorda::data::Field &campo, int largura);
  Registro &codigo(const vorda::data::Field &campo, int largura);
  Registro &digitos(const vorda::data::Field &campo, int largura);
  Registro &codigoDigitos(const vorda::data::Field &campo, int largura);
  Registro &valor(const vorda::data::Field &campo, int decimais = 2);
  Registro &data(const vorda::data::Field &campo);
  Registro &limpo(const vorda::data::Field &campo);
  Registro &limpoEntreAspas(const vorda::data::Field &campo);
  Registro &intacto(const vorda::data::Field &campo);
  Registro &intactoEntreAspas(const vorda::data::Field &campo);

  const QString &linha() const { return linha_; }
  // Makes the line the current record's (LinhaATUAL) without writing it, so
  // that checks run before the write log it.
  Registro &atual();
  // Writes the line to the current file (GravaLinha).
  void grava();

 private:
  Registro &separador();  // the separator before every field but the first
  Registro &campo(const QString &texto);

  TDM_GerarArquivos &g_;
  QString linha_;
  bool primeiro_ = true;
};

// What a fault does besides its error row.
enum class Efeito {
  Status0,  // the file is listed as "Dados incorretos"
  Parar,    // as Status0, and the run stops once the current file is closed
};

// Logs a fault of the current record (RegistraErro) and applies its effect.
void Falha(TDM_GerarArquivos &g, int seq, const QString &id, const QString &solucao, const QString &corrigir,
           const QString &erro, Efeito efeito = Efeito::Status0);

// A court code read as a whole number and written in decimal without leading
// zeros ("0012" gives "12"); nothing when the text, trimmed, is not a whole
// number (blank included).
std::optional<QString> InteiroTCE(const QString &texto);

// One court file built the common way.
struct Roteiro {
  int codigo;  // court code: the gate and the empty rule come from the file table
  QString sql;
  // Called once per row: composes and writes the line, then checks it.
  std::function<void(Linha &)> porLinha;
  // Mandatory files: the fault logged when the query returns no row.
  QString solucaoSemRegistro = {};
  QString erroSemRegistro = QStringLiteral("ARQUIVO OBRIGATÓRIO E NÃO ESTA PRESENTE NESTA GERAÇÃO.");
  // Runs right after the query, rows or none (a total zeroed there).
  std::function<void()> aposConsulta = {};
  // The cover-letter rows of a file with rows; by default one row (order 1,
  // no remark, CacheVALOR).
  std::function<void()> oficio = {};
  // Runs after the cover-letter rows of a file with rows, before the close.
  std::function<void()> aposOficio = {};
};

// The single cover-letter row of a file whose total is not sent: order 1, no
// remark, no amount.
void OficioSemValor(TDM_GerarArquivos &g);

// The skeleton: gate; query; no row: the mandatory fault (status "0") or
// status "3"; otherwise every row through porLinha and one cover-letter row
// (order 1, no remark, CacheVALOR); then the close, which ends the run when
// the stop flag is set.
void GeraArquivo(TDM_GerarArquivos &g, const Roteiro &roteiro);

// The files the court's table has without a data source yet: a statement
// that yields no row, status 3, no file and no error row. Registered for
// every such file of the table by the data module.
void RegistraSemFonte(TDM_GerarArquivos &g);
