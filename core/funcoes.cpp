/*
 * Gathers the suite's shared helpers. Message dialogs are built as a PedidoDialogo and handed to
 * the current Dialogos; help opens through an installable opener; rounding and mask formatting go
 * through fixed-point text. Edit and browse mode walk every child widget of a window and run each
 * rule of a table whose class name the widget or one of its ancestor classes carries, so one
 * control may take several rules in table order. The text and file helpers keep no state; the only
 * shared state is the installed help opener and three colours built once on first use.
 */
#include "core/funcoes.h"

#include "platform/text/Decimal.h"

#include "platform/report/Relatorio.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPalette>
#include <QPlainTextEdit>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/Caminhos.h"
#include "platform/processo/ProgramaSeparado.h"
#include "platform/ui/Widgets.h"

#ifndef VORDA_VERSION
// The version VersaoExe reports when the build defines no VORDA_VERSION.
#define VORDA_VERSION "0.0.0.0"
#endif

using vorda::ui::Botao;
using vorda::ui::Botoes;
using vorda::ui::Icone;
using vorda::ui::PedidoDialogo;

// Each colour is built on its first call and the same object is returned afterwards, so the
// references stay valid for the program's life.
const QColor &CinzaBege() {
  static const QColor c = CorBGR(14215660);
  return c;
}
const QColor &CinzaClaro() {
  static const QColor c = CorBGR(15134703);
  return c;
}
const QColor &Branco() {
  static const QColor c = CorBGR(16777215);
  return c;
}

namespace {

// ---------------------------------------------------------------- dialogs

Icone IconeDo(TMsgDlgType tipo) {
  // Picks the dialog icon from the message type; mtCustom gets none.
  switch (tipo) {
    case mtWarning: return Icone::Aviso;
    case mtError: return Icone::Erro;
    case mtInformation: return Icone::Informacao;
    case mtConfirmation: return Icone::Pergunta;
    case mtCustom: break;
  }
  return Icone::Nenhum;
}

// Titles of the standard message dialog.
QString TituloPadrao(TMsgDlgType tipo) {
  // mtCustom, which has no standard title, falls back to the application name, as it does in
  // TituloPersonalizado.
  switch (tipo) {
    case mtWarning: return QStringLiteral("Warning");
    case mtError: return QStringLiteral("Error");
    case mtInformation: return QStringLiteral("Information");
    case mtConfirmation: return QStringLiteral("Confirm");
    case mtCustom: break;
  }
  return QCoreApplication::applicationName();
}

QString TituloPersonalizado(TMsgDlgType tipo) {
  switch (tipo) {
    case mtWarning: return QStringLiteral("Atenção");
    case mtError: return QStringLiteral("Erro");
    case mtInformation: return QStringLiteral("Informação");
    case mtConfirmation: return QStringLiteral("Confirmação");
    case mtCustom: break;
  }
  return QCoreApplication::applicationName();
}

// Fills the fields every dialog shares; the caller still sets the default button and any captions.
PedidoDialogo Pedido(const QString &texto, TMsgDlgType tipo, Botoes botoes, const QString &titulo) {
  PedidoDialogo p;
  p.titulo = titulo;
  p.texto = texto;
  p.icone = IconeDo(tipo);
  p.botoes = botoes;
  return p;
}

// Holds the installed help opener for the program's life; it is empty until DefineAbridorAjuda
// installs one.
AbridorAjuda &abridorInstalado() {
  static AbridorAjuda abridor;
  return abridor;
}

void AbreNoDesktop(const QString &arquivo, const QString & /*topico: the desktop handler takes none*/) {
  // The desktop's opener, started with the signals of a new process; Qt's
  // own opener (which would pass on this program's blocked signals) only
  // where the desktop has none.
  if (vorda::processo::IniciaSeparado(QStringLiteral("xdg-open"), {arquivo})) return;
  QDesktopServices::openUrl(QUrl::fromLocalFile(arquivo));
}

// ---------------------------------------------------------------- numbers

constexpr int kMaxDecimais = 400;

// The value as fixed-point text with a "." ("-1234.50"); `decimais` is kept
// within 0 and kMaxDecimais.
std::string TextoFixo(double valor, int decimais) {
  // A negative count is formatted with 0 decimals, and any count above 400 is held at 400.
  return vorda::text::TextoDecimal(valor, std::clamp(decimais, 0, kMaxDecimais));
}

// ---------------------------------------------------------------- edit mode

// Matches the class and its descendants by their unqualified class names, so
// controls declared in a namespace of their own match too.
bool EhDaClasse(const QObject *objeto, const char *nome) {
  // Compares each meta-object from the object's own class upward, with its name cut after the last
  // "::": both ns::TEdit and a class derived from it match "TEdit".
  const std::string_view procurado(nome);
  for (const QMetaObject *m = objeto->metaObject(); m; m = m->superClass()) {
    std::string_view classe(m->className());
    const size_t sep = classe.rfind("::");
    if (sep != std::string_view::npos) classe.remove_prefix(sep + 2);
    if (classe == procurado) return true;
  }
  return false;
}

void Pinta(QWidget *w, const QColor &cor) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, cor);  // all colour groups, so a disabled control shows it too
  // Buttons, group boxes and combo boxes draw their face from Button and Window rather than Base,
  // so those roles take the colour too.
  if (qobject_cast<QAbstractButton *>(w) || w->inherits("QGroupBox") || w->inherits("QComboBox")) {
    p.setColor(QPalette::Button, cor);
    p.setColor(QPalette::Window, cor);
  }
  w->setPalette(p);
}

void Esvazia(QWidget *w) {
  // Only single-line and plain-text edits are cleared; any other control keeps its content.
  if (auto *linha = qobject_cast<QLineEdit *>(w)) linha->clear();
  else if (auto *memo = qobject_cast<QPlainTextEdit *>(w)) memo->clear();
}

// Enables or disables `w`; `cor` (when valid) paints its background.
void Ajusta(QWidget *w, bool habilitado, const QColor &cor = QColor(), bool esvazia = false) {
  // An invalid (default) colour leaves the palette as it is, so a rule can change the enabled
  // state alone.
  w->setEnabled(habilitado);
  if (cor.isValid()) Pinta(w, cor);
  if (esvazia) Esvazia(w);
}

// A grid is enabled in edit mode only when its ImeName reads exactly "LIBERA".
bool Libera(const QWidget *w) { return ImeName(w) == QLatin1String("LIBERA"); }

// A rule names one or two classes; with one name the second slot is null, and Percorre skips it.
struct Regra {
  std::array<const char *, 2> classes;
  void (*aplica)(QWidget *w, int tag);
};

// Edit mode; a control takes every rule of its classes, in order.
const Regra kEdicao[] = {
    {{"TPLUVDBGrid"}, [](QWidget *w, int) { Ajusta(w, Libera(w)); }},
    {{"TDBEdit", "TDBMemo"},
     [](QWidget *w, int tag) { tag == 66 || tag == 55 ? Ajusta(w, false, CinzaBege()) : Ajusta(w, true, Branco()); }},
    {{"TCheckBox"}, [](QWidget *w, int) { Ajusta(w, true); }},
    {{"TRzDBRadioGroup"}, [](QWidget *w, int) { Ajusta(w, true); }},
    {{"TDBLookupComboBox"}, [](QWidget *w, int) { Ajusta(w, true, Branco()); }},
    {{"TMemo"}, [](QWidget *w, int) { Ajusta(w, true, Branco(), true); }},
    {{"TMaskEdit"},
     [](QWidget *w, int tag) { tag == 55 ? Ajusta(w, false, CinzaBege(), true) : Ajusta(w, true, Branco(), true); }},
    {{"TEdit"},
     [](QWidget *w, int tag) {
       // In edit mode, tags 66 and 55 keep an edit disabled and only 55 also clears it; an edit
       // with any other tag starts the edit enabled, white and empty.
       if (tag == 66) Ajusta(w, false, CinzaBege());
       else if (tag == 55) Ajusta(w, false, CinzaBege(), true);
       else Ajusta(w, true, Branco(), true);
     }},
    {{"TEvDBDateEdit", "TEvDBNumEdit"}, [](QWidget *w, int) { Ajusta(w, true, Branco()); }},
    {{"TSpeedButton"}, [](QWidget *w, int tag) { Ajusta(w, tag == 99); }},
    {{"TRzDBComboBox"},
     [](QWidget *w, int tag) { tag == 66 || tag == 55 ? Ajusta(w, false, CinzaBege()) : Ajusta(w, true, Branco()); }},
    {{"TDBGrid"}, [](QWidget *w, int tag) { Ajusta(w, Libera(w), tag == 99 ? CinzaClaro() : CinzaBege()); }},
    {{"TRzBitBtn", "TRzRapidFireButton"}, [](QWidget *w, int tag) { Ajusta(w, tag == 55); }},
    {{"TRzDBRadioGroup"}, [](QWidget *w, int tag) { Ajusta(w, tag != 55); }},
};

// Browse mode, same walk.
const Regra kNavegacao[] = {
    {{"TPLUVDBGrid"}, [](QWidget *w, int) { Ajusta(w, true); }},
    {{"TDBEdit", "TDBMemo"},
     [](QWidget *w, int tag) { tag == 55 ? Ajusta(w, true, Branco()) : Ajusta(w, false, CinzaBege()); }},
    {{"TCheckBox"}, [](QWidget *w, int) { Ajusta(w, false); }},
    {{"TRzDBRadioGroup"}, [](QWidget *w, int) { Ajusta(w, false); }},
    {{"TDBLookupComboBox", "TDBMemo"}, [](QWidget *w, int) { Ajusta(w, false, CinzaBege()); }},
    {{"TMemo"}, [](QWidget *w, int) { Ajusta(w, false, CinzaBege(), true); }},
    {{"TMaskEdit"},
     [](QWidget *w, int tag) { tag == 55 ? Ajusta(w, true, Branco(), true) : Ajusta(w, false, CinzaBege(), true); }},
    {{"TEdit"},
     [](QWidget *w, int tag) {
       // Browse mode reverses the roles: an edit tagged 55 is the one left enabled (and cleared),
       // one tagged 66 stays disabled with its text, and any other is disabled and cleared.
       if (tag == 66) Ajusta(w, false, CinzaBege());
       else if (tag == 55) Ajusta(w, true, Branco(), true);
       else Ajusta(w, false, CinzaBege(), true);
     }},
    {{"TEvDBDateEdit", "TEvDBNumEdit"}, [](QWidget *w, int) { Ajusta(w, false, CinzaBege()); }},
    {{"TComboBox", "TRzDBComboBox"},
     [](QWidget *w, int tag) { tag == 55 ? Ajusta(w, true, Branco()) : Ajusta(w, false, CinzaBege()); }},
    {{"TSpeedButton"}, [](QWidget *w, int) { Ajusta(w, true); }},
    {{"TDBGrid"}, [](QWidget *w, int tag) { Ajusta(w, true, tag == 99 ? CinzaClaro() : Branco()); }},
    {{"TRzBitBtn"},
     [](QWidget *w, int tag) {
       // A button named BTNFECHAR, in any letter case, stays enabled whatever its tag; any other
       // button is disabled when tagged 66 or 55.
       Ajusta(w, (tag != 66 && tag != 55) || w->objectName().toUpper() == QLatin1String("BTNFECHAR"));
     }},
    {{"TRzRapidFireButton"}, [](QWidget *w, int tag) { Ajusta(w, tag != 66 && tag != 55); }},
    {{"TRzDBRadioGroup"}, [](QWidget *w, int tag) { Ajusta(w, tag == 55); }},
};

// Runs every rule whose class list matches, in table order, so a later rule overrides an earlier
// one's enabled state and colour; TRzDBRadioGroup, listed twice in both tables, ends with its
// second rule's state.
template <size_t N>
void Percorre(QWidget *janela, const Regra (&regras)[N]) {
  // A null window does nothing.
  if (!janela) return;
  // findChildren searches recursively, so controls inside panels and group boxes are reached too.
  for (QWidget *w : janela->findChildren<QWidget *>()) {
    // The tag is read once per control and passed to every rule it takes.
    const int tag = Tag(w);
    for (const Regra &regra : regras)
      for (const char *classe : regra.classes)
        if (classe && EhDaClasse(w, classe)) {
          regra.aplica(w, tag);
          // Stops at the first matching name, so a rule whose two names both match runs only once.
          break;
        }
  }
}

}  // namespace

// ------------------------------------------------------------------ dialogs

int MostraPergunta(const QString &texto, TMsgDlgType tipo, Botoes botoes, int /*contextoAjuda*/) {
  // The title is the standard English one for the type, not the Portuguese one
  // MensagemPersonalizada uses.
  PedidoDialogo p = Pedido(texto, tipo, botoes, TituloPadrao(tipo));
  // "Yes" is the default only where there is one; otherwise no button is.
  p.padrao = botoes.testFlag(Botao::Yes) ? vorda::ui::mrYes : vorda::ui::mrNone;
  return vorda::ui::Dialogos::atual().mostra(p);
}

void MostraMensagem(const QString &texto, TMsgDlgType tipo) {
  PedidoDialogo p = Pedido(texto, tipo, Botao::Ok, TituloPadrao(tipo));
  // An information box has only OK, which is also its default.
  p.padrao = vorda::ui::mrOk;
  vorda::ui::Dialogos::atual().mostra(p);
}

int MensagemPersonalizada(const QString &texto, TMsgDlgType tipo, Botoes botoes, const QString &titulo, int maiorIndice,
                          const QStringList &legendas, int /*contextoAjuda*/, int padrao) {
  // An empty title falls back to the Portuguese title of the type.
  PedidoDialogo p = Pedido(texto, tipo, botoes, titulo.isEmpty() ? TituloPersonalizado(tipo) : titulo);
  p.padrao = padrao;
  // Captions come from the front of `legendas`, as many as the smallest of maiorIndice + 1, the
  // list's size and the number of buttons shown: with maiorIndice 1, three captions and three
  // buttons, two captions are used.
  const qsizetype quantas =
      std::min({qsizetype(maiorIndice) + 1, legendas.size(), qsizetype(vorda::ui::botoesEmOrdem(botoes).size())});
  // Each caption is cut to 20 characters.
  for (qsizetype i = 0; i < quantas; ++i) p.legendas << legendas[i].left(20);
  // Every custom message beeps before it shows, whatever its type.
  QApplication::beep();
  return vorda::ui::Dialogos::atual().mostra(p);
}

// --------------------------------------------------------------------- help

AbridorAjuda DefineAbridorAjuda(AbridorAjuda abridor) {
  // Returns the opener that was in place before, which the caller can pass back later to restore
  // it.
  AbridorAjuda antes = std::move(abridorInstalado());
  abridorInstalado() = std::move(abridor);
  return antes;
}

void AbreAjuda(const QString &topico) {
  // The help file is looked up in the program folder without regard to case.
  const QString arquivo = ArquivoNoPrograma(QStringLiteral("PLUV9.chm"));
  // The topic reaches only an installed opener; the desktop opener ignores it.
  if (QFileInfo(arquivo).isFile()) {
    if (abridorInstalado()) abridorInstalado()(arquivo, topico);
    else AbreNoDesktop(arquivo, topico);
    return;
  }
  // A missing help file is reported in a warning box, and nothing opens.
  vorda::ui::caixa(QStringLiteral("O Arquivo de Ajuda do PLUV 8.0 (PLUV9.chm), \r\nNão foi Encontrado, Faça uma "
                                  "Atualização do Item \"Arquivo de Ajuda do PLUV 8.0\"."),
                   QStringLiteral("Arquivo de Ajuda"), Icone::Aviso, Botao::Ok, nullptr);
}

// ------------------------------------------------------------------ numbers

double Arredonda(int decimais, double valor) {
  // Rounds by formatting to `decimais` places and parsing the text back, so the result is the
  // double nearest the printed value; if the text does not parse, 0.0 is returned.
  const std::string texto = TextoFixo(valor, decimais);
  double lido = 0.0;
  std::from_chars(texto.data(), texto.data() + texto.size(), lido);
  return lido;
}

// Weights run 2, 3, 4 and on from the rightmost digit with no ceiling, and non-digits are skipped
// without using a weight: "123" sums 3*2 + 2*3 + 1*4 = 16, and 160 % 11 = 6 gives "6".
QString DigitoModulo11(const QString &texto) {
  qint64 soma = 0;
  qint64 peso = 2;
  for (qsizetype i = texto.size() - 1; i >= 0; --i) {
    const QChar c = texto[i];
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) continue;
    soma += (c.unicode() - '0') * peso++;
  }
  // Multiplying by 10 is the same as negating modulo 11, so this is (11 - soma % 11) % 11, with a
  // result of 10 then folded to "0".
  return QString::number(soma * 10 % 11 % 10);
}

// "###.###,##" with 1234.5 gives "  1.234,50"; "#.###,##" with -123.4 gives " -123,40" once the
// point left in front of the digits is blanked.
QString FormataMascara(const QString &mascara, double valor) {
  const qsizetype virgula = mascara.indexOf(QLatin1Char(','));
  // The decimals are the mask's characters after its comma: "#.###,##" gives 2, and a mask without
  // a comma gives 0.
  const int decimais = virgula < 0 ? 0 : int(mascara.size() - virgula - 1);

  // Digits, sign and decimal comma only: the mask places the points below.
  std::string numero = TextoFixo(valor, decimais);
  // Fixed-point text uses "." for decimals; it becomes the mask's ",".
  std::replace(numero.begin(), numero.end(), '.', ',');
  QString texto = QString::fromLatin1(numero.data(), qsizetype(numero.size()));
  // A mask ending in "," keeps its comma.
  if (virgula >= 0 && decimais == 0) texto += QLatin1Char(',');

  // Points where the mask has them, counted from the right.
  qsizetype p = texto.size();
  // Walking mask and text from the right, each mask character other than a point consumes one text
  // character (the comma included), and each point is inserted at the current text position; the
  // walk stops when the text runs out, so the mask's points beyond the digits are dropped.
  for (qsizetype i = mascara.size() - 1; i >= 0 && p > 0; --i) {
    if (mascara[i] == QLatin1Char('.')) texto.insert(p, QLatin1Char('.'));
    else --p;
  }
  // A text shorter than the mask is padded with blanks to the mask's width; a longer one is kept
  // whole.
  if (texto.size() < mascara.size()) texto.prepend(QString(mascara.size() - texto.size(), QLatin1Char(' ')));

  // A point the minus sign took in front of the digits becomes a blank.
  qsizetype inicio = 0;
  while (inicio < texto.size() && texto[inicio] == QLatin1Char(' ')) ++inicio;
  // With -123.4 and "#.###,##", the walk yields "-.123,40", which becomes " -123,40".
  if (texto.mid(inicio, 2) == QLatin1String("-.")) texto.replace(inicio, 2, QStringLiteral(" -"));
  return texto;
}

int DiasDoMes(int mes, int ano) {
  // QDate accounts for leap years, so month 2 of a leap year gives 29; a month outside 1 to 12
  // throws std::invalid_argument.
  if (mes < 1 || mes > 12) throw std::invalid_argument("Mês inválido: " + std::to_string(mes));
  return QDate(ano, mes, 1).daysInMonth();
}

// ---------------------------------------------------------------- edit mode

void HabilitaEdicao(QWidget *janela) { Percorre(janela, kEdicao); }

// A null window is ignored, as in HabilitaEdicao.
void DesabilitaEdicao(QWidget *janela) { Percorre(janela, kNavegacao); }

// ------------------------------------------------------------------ program

QString VersaoExe() {
  QStringList partes = QString::fromLatin1(VORDA_VERSION).split(QLatin1Char('.'));
  while (partes.size() < 4) partes << QStringLiteral("0");
  return partes.mid(0, 4).join(QLatin1Char('.'));
}

// --------------------------------------------------------------------- text

bool Vazio(const QString &texto) {
  // Only the blank counts as space: an empty text is empty, while one holding a tab is not.
  for (QChar c : texto)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

QString RetiraEspacos(const QString &texto) {
  QString r = texto;
  // Removes every blank, inner ones included; tabs stay.
  r.remove(QLatin1Char(' '));
  return r;
}

QString SoNumeros(const QString &texto) {
  if (texto.isEmpty()) return QString();
  // The result is sized for the whole text and cut to the digits written; only ASCII 0 to 9 are
  // kept, and a text without any digit gives a null QString.
  QString r(texto.size(), Qt::Uninitialized);
  QChar *d = r.data();
  for (QChar c : texto)
    if (c.unicode() >= u'0' && c.unicode() <= u'9') *d++ = c;
  if (d == r.constData()) return QString();
  r.truncate(d - r.constData());
  return r;
}

bool EhDigito(const QString &texto) {
  // True only for a single ASCII digit; "12" and "" give false.
  return texto.size() == 1 && texto[0] >= QLatin1Char('0') && texto[0] <= QLatin1Char('9');
}

// A count of zero or less gives an empty text.
QString Espacos(int n) { return RepeteCaractere(n, QLatin1Char(' ')); }

QString Maiusculas(const QString &texto) {
  QString r = texto;
  for (QChar &c : r)
    if (c >= QLatin1Char('a') && c <= QLatin1Char('z')) c = QChar(c.unicode() - 'a' + 'A');
  return r;
}

QString TiraEspacosEsquerda(const QString &texto) {
  qsizetype i = 0;
  while (i < texto.size() && texto[i] == QLatin1Char(' ')) ++i;
  // Blanks only; leading tabs stay.
  return texto.mid(i);
}

QString TiraEspacosDireita(const QString &texto) {
  qsizetype n = texto.size();
  while (n > 1 && texto[n - 1] == QLatin1Char(' ')) --n;
  return texto.left(n);
}

// An n beyond the text's length gives the whole text.
QString Direita(const QString &texto, int n) { return n <= 0 ? QString() : texto.right(n); }

QString ZerosEsquerda(const QString &texto, int n) {
  if (n <= 0) return QString();
  // Keeps only the digits, pads them with zeros and keeps the rightmost n: ("12-3", 5) gives
  // "00123", and ("123456", 4) gives "3456".
  return SoNumeros(texto).rightJustified(n, QLatin1Char('0')).right(n);
}

QString RepeteCaractere(int n, QChar caractere) { return n <= 0 ? QString() : QString(n, caractere); }

QString CompletaDireita(const QString &texto, int n) {
  if (n <= 0) return QString();
  // Pads with blanks or truncates to exactly n: ("ab", 4) gives "ab  ", and ("abcdef", 4) gives
  // "abcd".
  return texto.leftJustified(n, QLatin1Char(' '), true);
}

QString SeEntao(bool condicao, const QString &a, const QString &b) { return condicao ? a : b; }

// -------------------------------------------------------------------- files

int ContaLinhas(const QString &arquivo) {
  QFile f(arquivo);
  // A missing path or a folder raises "Arquivo não encontrado"; a file that cannot be opened
  // raises the read error.
  if (!QFileInfo(arquivo).isFile()) throw std::runtime_error(("Arquivo não encontrado: " + arquivo).toStdString());
  if (!f.open(QIODevice::ReadOnly))
    throw std::runtime_error(("Não foi possível ler o arquivo: " + arquivo).toStdString());
  int linhas = 0;
  bool aberta = false;  // a line has begun and not yet ended
  bool aposCR = false;  // the last byte was a CR (a following LF belongs to it)
  // Reads in 64 KiB blocks, so a large file is never held whole; a CR at the end of one block
  // still pairs with an LF at the start of the next, because aposCR carries over.
  char buf[65536];
  qint64 lidos;
  while ((lidos = f.read(buf, sizeof buf)) > 0) {
    for (qint64 i = 0; i < lidos; ++i) {
      const char c = buf[i];
      // CR, LF and CR LF each end one line: "a\r\nb\n" gives 2, "a\r\rb" gives 3, and an empty
      // file gives 0.
      if (c == '\n' && aposCR) {
        aposCR = false;
        continue;
      }
      aposCR = c == '\r';
      if (c == '\n' || c == '\r') {
        ++linhas;
        aberta = false;
      } else {
        aberta = true;
      }
    }
  }
  // A read failure raises the error even after part of the file was counted.
  if (lidos < 0) throw std::runtime_error(("Não foi possível ler o arquivo: " + arquivo).toStdString());
  // A last line without a terminator still counts.
  return aberta ? linhas + 1 : linhas;
}

void ApagaArquivos(const QString &mascara) {
  const QFileInfo info(mascara);
  // The last part of the path is the name filter (wildcards allowed), and the rest names the
  // folder; a mask with no folder searches the current one.
  QString filtro = info.fileName();
  // "*.*" also names files without an extension.
  if (filtro == QLatin1String("*.*")) filtro = QStringLiteral("*");
  QDir pasta(info.path());
  pasta.setNameFilters({filtro});
  // Only files are listed, and hidden ones are left out without QDir::Hidden, so matching folders
  // and hidden files stay.
  pasta.setFilter(QDir::Files | QDir::NoDotAndDotDot);
  pasta.setSorting(QDir::Name | QDir::IgnoreCase);
  // The result of each removal is not checked: a file that cannot be removed is passed over.
  for (const QString &nome : pasta.entryList()) pasta.remove(nome);
}

void ImprimeRelatorio(const vorda::report::Relatorio &relatorio) { relatorio.imprime(); }
