/*
 * Implements the machinery every court-file builder shares. Linha resolves a column name of the
 * file's query to its field once and caches the pair. Registro appends formatted fields to one
 * separated line and hands it to the data module with grava(), and Falha logs a fault and marks
 * the file's status. GeraArquivo drives the fixed order of gate, query, per-row calls,
 * cover-letter row and close. RegistraSemFonte fills the builder table with empty-query builders
 * for the files the court table marks as having no source.
 */
#include "generation/builders/Construtor.h"

#include <cstring>

#include "core/BaseDados.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"

using vorda::data::Field;

// --- Linha -------------------------------------------------------------------

const Field &Linha::operator[](const char *coluna) {
  // Builders pass literals: the same pointer is found at once; an equal text
  // at another address is matched by content.
  for (const auto &[nome, campo] : campos_)
    if (nome == coluna) return *campo;
  // Only reached when no cached pointer matches; the cache stores the caller's pointer itself, so
  // the name must outlive the Linha, as a string literal does.
  for (const auto &[nome, campo] : campos_)
    if (std::strcmp(nome, coluna) == 0) return *campo;
  const Field *campo = dados_.FieldByName(QString::fromLatin1(coluna));
  campos_.emplace_back(coluna, campo);
  return *campo;
}

QString Linha::texto(const char *coluna) { return (*this)[coluna].AsString(); }

// --- Registro ----------------------------------------------------------------

Registro::Registro(TDM_GerarArquivos &g) : g_(g) {
  // The three shared fields are the same on every line of a file: composed
  // once and reused while the values they come from stay the same.
  auto &comum = g.CamposComuns;
  // Any change of file code, municipality, year or separator recomposes the cache; with separator
  // "," the text is the file code field, a comma, the municipality field, a comma, then the year
  // followed directly by "00".
  if (comum.arquivo != g.CodARQ || comum.municipio != g.CodMunicipio || comum.ano != AnoExercicio ||
      comum.barra != g.Barra) {
    comum = {g.CodARQ, g.CodMunicipio, AnoExercicio, g.Barra,
             CampoTexto(g.CodARQ, 3) + g.Barra + CampoTexto(g.CodMunicipio, 3) + g.Barra + AnoExercicio +
                 QStringLiteral("00")};
  }
  linha_.reserve(256);
  linha_.append(comum.campos);  // into the reserved buffer, not sharing the cached one
  // The cached text already holds three fields, so the first field appended after it must get a
  // separator.
  primeiro_ = false;
}

// Starts empty with primeiro_ still true, so the first field appended has no separator before it.
Registro::Registro(TDM_GerarArquivos &g, SemComuns) : g_(g) { linha_.reserve(256); }

Registro::Registro(TDM_GerarArquivos &g, SemAno) : Registro(g, SemCamposComuns) {
  texto(g.CodARQ, 3).texto(g.CodMunicipio, 3);
}

Registro &Registro::campo(const QString &texto) {
  separador().linha_ += texto;
  return *this;
}

Registro &Registro::separador() {
  if (!primeiro_) {
    if (g_.Barra.size() == 1) linha_ += g_.Barra.front();
    else linha_ += g_.Barra;
  }
  primeiro_ = false;
  return *this;
}

Registro &Registro::texto(const QString &valor, int largura) {
  AcrescentaCampoTexto(separador().linha_, valor, largura);
  return *this;
}
Registro &Registro::codigo(const QString &valor, int largura) {
  AcrescentaCampoCodigo(separador().linha_, valor, largura);
  return *this;
}
Registro &Registro::digitos(const QString &valor, int largura) {
  return campo(CampoTexto(SomenteDigitos(valor), largura));
}
Registro &Registro::codigoDigitos(const QString &valor, int largura) { return codigo(SomenteDigitos(valor), largura); }
Registro &Registro::valor(double valor, int decimais) {
  AcrescentaValor(separador().linha_, valor, decimais);
  return *this;
}
Registro &Registro::data(const QVariant &valor) {
  AcrescentaDataAAAAMMDD(separador().linha_, valor);
  return *this;
}
Registro &Registro::plano(const QString &valor) { return campo(valor); }
Registro &Registro::vazio() { return campo(QStringLiteral("\"\"")); }

namespace {
// Stored text as it stands but for the two characters that would break the
// line: the quote and the separator.
void acrescentaLimpo(QString &destino, const QString &valor) {
  // Every other character stays: A "B", C gives A B C.
  for (QChar c : valor)
    if (c != QLatin1Char('"') && c != QLatin1Char(',')) destino += c;
}
}  // namespace

Registro &Registro::limpo(const QString &valor) {
  acrescentaLimpo(separador().linha_, valor);
  return *this;
}
Registro &Registro::limpoEntreAspas(const QString &valor) {
  // The enclosing quotes are added outside the cleaned text, so they are the only quotes in the
  // field.
  separador().linha_ += QLatin1Char('"');
  acrescentaLimpo(linha_, valor);
  linha_ += QLatin1Char('"');
  return *this;
}
Registro &Registro::intacto(const QString &valor) { return campo(valor); }
Registro &Registro::intactoEntreAspas(const QString &valor) {
  separador().linha_ += QLatin1Char('"');
  linha_ += valor;
  linha_ += QLatin1Char('"');
  return *this;
}

Registro &Registro::texto(const Field &c, int largura) { return texto(c.AsString(), largura); }
Registro &Registro::codigo(const Field &c, int largura) { return codigo(c.AsString(), largura); }
Registro &Registro::digitos(const Field &c, int largura) { return digitos(c.AsString(), largura); }
Registro &Registro::codigoDigitos(const Field &c, int largura) { return codigoDigitos(c.AsString(), largura); }
Registro &Registro::valor(const Field &c, int decimais) { return valor(c.AsFloat(), decimais); }
Registro &Registro::data(const Field &c) { return data(c.Value()); }
Registro &Registro::limpo(const Field &c) { return limpo(c.AsString()); }
Registro &Registro::limpoEntreAspas(const Field &c) { return limpoEntreAspas(c.AsString()); }
Registro &Registro::intacto(const Field &c) { return intacto(c.AsString()); }
Registro &Registro::intactoEntreAspas(const Field &c) { return intactoEntreAspas(c.AsString()); }

Registro &Registro::atual() {
  // Copies the line as it stands; fields appended after this call are not in LinhaATUAL until
  // atual() runs again.
  g_.LinhaATUAL = linha_;
  return *this;
}

void Registro::grava() { g_.GravaLinha(linha_); }

// --- faults and codes --------------------------------------------------------

void Falha(TDM_GerarArquivos &g, int seq, const QString &id, const QString &solucao, const QString &corrigir,
           const QString &erro, Efeito efeito) {
  g.RegistraErro(seq, id, solucao, corrigir, erro);
  // Every fault sets status "0"; Parar only raises the flag, and nothing here stops the current
  // file.
  g.STATUS_TXT = QStringLiteral("0");
  if (efeito == Efeito::Parar) g.Parar = true;
}

std::optional<QString> InteiroTCE(const QString &texto) {
  bool ok = false;
  // Trims, then parses base 10 into qint64: " 0012 " gives "12", "-7" gives "-7", and "12a" or a
  // value beyond qint64 gives nothing.
  const qint64 n = texto.trimmed().toLongLong(&ok, 10);
  if (!ok) return std::nullopt;
  return QString::number(n);
}

// --- the skeleton ------------------------------------------------------------

void OficioSemValor(TDM_GerarArquivos &g) { g.RegistraOficio(1, QString(), 0); }

void GeraArquivo(TDM_GerarArquivos &g, const Roteiro &roteiro) {
  // A refused gate returns before the query and skips FechaArquivo as well.
  if (!g.PodeGerar(roteiro.codigo)) return;
  g.ExecutaSQL(roteiro.sql);
  // Runs before the row count is checked, so it runs for empty results too.
  if (roteiro.aposConsulta) roteiro.aposConsulta();
  if (g.Aux().RecordCount() < 1) {
    // A code absent from the file table, or with any rule but Obrigatorio, ends with status "3".
    const ArquivoTCE *arquivo = ArquivoPorCodigo(roteiro.codigo);
    if (arquivo && arquivo->seVazio == RegraVazio::Obrigatorio)
      g.ArquivoObrigatorioSemRegistro(roteiro.solucaoSemRegistro, roteiro.erroSemRegistro);
    else g.STATUS_TXT = QStringLiteral("3");
  } else {
    g.IniciaRegistros();
    // Built once per file so each column name is looked up once for all rows.
    Linha linha(g.Aux());
    while (!g.Aux().Eof()) {
      roteiro.porLinha(linha);
      // The loop advances the query itself, so porLinha must not move it.
      g.ProximoRegistro();
    }
    if (roteiro.oficio) roteiro.oficio();
    else g.RegistraOficio(1, QString(), g.CacheVALOR);
    if (roteiro.aposOficio) roteiro.aposOficio();
  }
  g.FechaArquivo();
}

void RegistraSemFonte(TDM_GerarArquivos &g) {
  for (const ArquivoTCE &a : ArquivosTCE()) {
    if (a.seVazio != RegraVazio::SemFonte) continue;
    const int codigo = a.numero;
    // codigo is captured by value because a is gone when the builder runs; the query matches no
    // row, so the file takes the empty branch, and with rule SemFonte that means status "3".
    g.Construtores[codigo] = [codigo](TDM_GerarArquivos &m) {
      // No table of the accounting database holds these records yet.
      GeraArquivo(m, {.codigo = codigo,
                      .sql = QStringLiteral("SELECT 1 AS NADA FROM RDB$DATABASE WHERE 1 = 0"),
                      .porLinha = [](Linha &) {}});
    };
  }
}
