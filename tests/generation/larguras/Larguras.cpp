/*
 * Builds the long text the fixtures store and turns layout patterns into the exact bytes a
 * generated file must hold, then checks each file of a group over two runs. Texto::operator()
 * gives the fixture its SQL literals, and Limpo gives the cleaned form for hand-written fields.
 * Expande replaces each "{...}" with blanks, zeros or the cleaned long text. ConfereLarguras
 * builds one Geracao per run, applies the choices, and then generates and compares each file
 * alone, in the order given.
 */
#include "tests/generation/larguras/Larguras.h"

#include <gtest/gtest.h>

#include <cctype>

#include "tests/support/Printers.h"

namespace vorda::test {

namespace {

// The long text, one stretch repeated, and the same stretch as a court file
// holds it (upper case, no accents, the apostrophe a blank): character for
// character the same length.
const QString kTrecho = QStringLiteral("Conceição d'Água é São João ");
const char *const kTrechoLimpo = "CONCEICAO D AGUA E SAO JOAO ";
// The same stretch as stored, in Windows-1252.
const char *const kTrechoCru = "Concei\xe7\xe3o d'\xc1gua \xe9 S\xe3o Jo\xe3o ";

QString textoLongo(int tamanho) {
  QString t;
  while (t.size() < tamanho) t += kTrecho;
  // The stretch is repeated past the size and then cut, so 10 gives "Conceição ".
  return t.left(tamanho);
}

std::string repete(const char *trecho, int tamanho) {
  std::string t;
  while (static_cast<int>(t.size()) < tamanho) t += trecho;
  return t.substr(0, static_cast<size_t>(tamanho));
}

}  // namespace

QStringList ComPrefeitura(const QStringList &linhas) {
  return QStringList{
             QStringLiteral(
                 "INSERT INTO CADCLI (MEXER, CLNT1, VORDA_REC) VALUES ('2022', 'PREFEITURA DE TESTE', '0201')"),
             QStringLiteral("INSERT INTO TABEMPRESA (EMPRESA, NOME, TIPO) VALUES (1, 'PREFEITURA DE TESTE', 1)"),
         } +
         linhas;
}

std::string Limpo(int n) { return repete(kTrechoLimpo, n); }

QString Texto::operator()(int tamanho) const {
  if (!longo_) return QStringLiteral("NULL");
  QString t = textoLongo(tamanho);
  // The apostrophes are doubled after the cut, so the column still receives exactly `tamanho`
  // characters.
  t.replace(QLatin1Char('\''), QStringLiteral("''"));
  return QLatin1Char('\'') + t + QLatin1Char('\'');
}

QByteArray Expande(const std::vector<std::string> &linhas, bool comLongo) {
  QByteArray bytes;
  for (const std::string &padrao : linhas) {
    std::string linha;
    for (size_t i = 0; i < padrao.size(); ++i) {
      // A '{' with no closing '}' is copied as a plain character.
      const size_t fim = padrao[i] == '{' ? padrao.find('}', i) : std::string::npos;
      if (fim == std::string::npos) {
        linha += padrao[i];
        continue;
      }
      // A digit right after '{' marks a plain text field, and the number starts there. Otherwise
      // that character is the form, so "{c10}" gives 'c' and "10".
      const char forma = std::isdigit(static_cast<unsigned char>(padrao[i + 1])) ? 't' : padrao[i + 1];
      const size_t numero = forma == 't' ? i + 1 : i + 2;
      const std::string medida = padrao.substr(numero, fim - numero);
      // stoi stops at the '/', so "{255/225}" gives a width of 255 and a cut of 225.
      const int largura = std::stoi(medida);
      const size_t barra = medida.find('/');
      const int corte = barra == std::string::npos ? largura : std::stoi(medida.substr(barra + 1));
      if (forma == 'r' || forma == 'q') {
        const std::string cru = comLongo ? repete(kTrechoCru, largura) : std::string();
        linha += forma == 'q' ? '"' + cru + '"' : cru;
      } else {
        const char vazio = forma == 'c' ? '0' : ' ';
        // 'd' fields stay blank in both runs. In the long run a {c2} becomes "CO", and in the NULL
        // run it becomes "00".
        const bool cortado = comLongo && forma != 'd';
        linha += '"' + (cortado ? repete(kTrechoLimpo, corte) : std::string(static_cast<size_t>(largura), vazio)) + '"';
      }
      i = fim;
    }
    bytes += QByteArray::fromStdString(linha) + "\r\n";
  }
  return bytes;
}

void ConfereLarguras(const std::function<QStringList(const Texto &)> &fixture, const std::vector<Layout> &arquivos,
                     const std::function<void(Geracao &)> &escolhas) {
  for (const bool comLongo : {false, true}) {
    SCOPED_TRACE(comLongo ? "long texts" : "NULL texts");
    Geracao g(fixture(Texto(comLongo)));
    if (escolhas) escolhas(g);
    for (const Layout &a : arquivos) {
      SCOPED_TRACE(a.codigo);
      g.soArquivos({a.codigo});
      g.gera();
      // A layout's `longas` lines replace its `linhas` only in the long run, and only when the
      // layout gives them.
      EXPECT_EQ(g.arquivo(a.codigo), Expande(comLongo && !a.longas.empty() ? a.longas : a.linhas, comLongo));
    }
  }
}

}  // namespace vorda::test
