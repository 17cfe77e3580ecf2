#pragma once
// What every record builder shares: the row accessor, the line composer,
// the fault helper and the skeleton of one court file.
//
// A builder is one call of GeraArquivo with its court code, its SQL and a
// per-row function that composes the line with Registro, writes it and then
// runs the file's checks with Falha:
//
//   GeraArquivo(g, {.codigo = 104, .sql = sql, .porLinha = [&g](Linha &l) {
//     Registro(g).codigo(l["ORGAO"], 2).texto(l["NOME"], 80).grava();
//     g.VerificaTamanhoMinimo(7, QStringLiteral("NOME ..."), QString(), l.texto("NOME"));
//   }});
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
  explicit Registro(TDM_GerarArquivos &g);

  Registro &texto(const QString &valor, int largura);          // CampoTexto
  Registro &codigo(const QString &valor, int largura);         // ZerosEsquerdaLimpo, then CampoTexto
  Registro &digitos(const QString &valor, int largura);        // SomenteDigitos, then CampoTexto
  Registro &codigoDigitos(const QString &valor, int largura);  // SomenteDigitos, then codigo
  Registro &valor(double valor, int decimais = 2);             // FormataValor, unquoted
  Registro &data(const QVariant &valor);                       // DataAAAAMMDD, "0" for no date
  Registro &plano(const QString &valor);                       // as it stands, unquoted
  Registro &vazio();                                           // two double quotes

  Registro &texto(const vorda::data::Field &campo, int largura);
  Registro &codigo(const vorda::data::Field &campo, int largura);
  Registro &digitos(const vorda::data::Field &campo, int largura);
  Registro &codigoDigitos(const vorda::data::Field &campo, int largura);
  Registro &valor(const vorda::data::Field &campo, int decimais = 2);
  Registro &data(const vorda::data::Field &campo);

  const QString &linha() const { return linha_; }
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
  // Runs after the cover-letter row of a file with rows, before the close.
  std::function<void()> aposOficio = {};
};

// The skeleton: gate; query; no row: the mandatory fault (status "0") or
// status "3"; otherwise every row through porLinha and one cover-letter row
// (order 1, no remark, CacheVALOR); then the close, which ends the run when
// the stop flag is set.
void GeraArquivo(TDM_GerarArquivos &g, const Roteiro &roteiro);
