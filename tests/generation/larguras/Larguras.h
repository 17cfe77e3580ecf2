#pragma once
// Pinning a group's layouts. Every file of the group is built alone, twice,
// over the same fixture: once with its text columns NULL and once with texts
// longer than their fields, in lower case, with accents and apostrophes. A
// file's expected line is one pattern written from its layout, where "{n}"
// stands for a text field of width n: n blanks in the first run, the long
// text cleaned and cut to n characters in the second; "{dn}" a digits field
// of width n read from a text column (n blanks in both runs: the long text
// holds no digit); "{cn}" a code field of width n read from a text column (n
// zeros, then the long text cleaned and cut); "{rn}" and "{qn}" a column
// of n characters written as stored, bare or between double quotes (nothing,
// then the long text's first n characters in Windows-1252); "{n/m}" a text
// field of width n read from a column of only m characters (n blanks, then
// the long text cleaned, all m characters of it). A width changed
// by one, or a field cleaned another way, changes a line.
#include <QString>
#include <QStringList>
#include <functional>
#include <string>
#include <vector>

#include "tests/generation/Geracao.h"

namespace vorda::test {

// The value the fixture puts in a text column.
class Texto {
 public:
  explicit Texto(bool longo) : longo_(longo) {}
  // The SQL value for a column of `tamanho` characters: NULL, or the long
  // text's first `tamanho` characters as a quoted literal.
  QString operator()(int tamanho) const;
  bool longo() const { return longo_; }
  // A value that is not text (a key, a number) given only in the long run,
  // NULL in the other.
  QString ou(const char *valor) const { return longo_ ? QString::fromLatin1(valor) : QStringLiteral("NULL"); }

 private:
  bool longo_;
};

// The town hall (entity 1) of the year 2022, revenue unit 0201, then
// `linhas`.
QStringList ComPrefeitura(const QStringList &linhas);

// The long text's first n characters as a court file holds them, for a
// field that joins it to other texts.
std::string Limpo(int n);

// One file of the group and its lines, as patterns; `longas` the lines of
// the second run where a field read from a text column is not the text
// itself (a part of it, or the text joined to another field).
struct Layout {
  int codigo;
  std::vector<std::string> linhas;
  std::vector<std::string> longas = {};
};

// The patterns with "{n}" replaced as the run asks (see above), each line
// followed by CR LF.
QByteArray Expande(const std::vector<std::string> &linhas, bool longo);

// The two runs over fixture(Texto(false)) and fixture(Texto(true)); before
// the files are built, `escolhas` sets the run's choices (the town hall's
// January when empty).
void ConfereLarguras(const std::function<QStringList(const Texto &)> &fixture, const std::vector<Layout> &arquivos,
                     const std::function<void(Geracao &)> &escolhas = {});

}  // namespace vorda::test
