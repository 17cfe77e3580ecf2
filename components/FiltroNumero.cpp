/*
 * Filters one typed character for the number edit by working on a copy of the text, caret and
 * selection, and returning the new state with an effect for the caller to act on. Valor and
 * TextoExato read the text leniently through digitos, so a stray character is skipped rather than
 * making the value unreadable. Filtra checks, in order, the button key, the visible width, the
 * allowed characters, Esc and the clipboard keys, and only then handles the sign, the separator
 * and digits, each in its own branch.
 */
#include "components/FiltroNumero.h"

#include "components/Formato.h"

namespace vorda::comp {

namespace {

constexpr char16_t kCopia = 3, kApaga = 8, kEnter = 13, kCola = 22, kRecorta = 24, kEsc = 27;

bool EhDigito(QChar c) { return c >= u'0' && c <= u'9'; }

// Replaces the selection with `c` and puts the caret after it.
EstadoEdit Digita(EstadoEdit e, QChar c) {
  int pos = e.cursor;
  if (e.selTamanho > 0) {
    e.texto.remove(e.selInicio, e.selTamanho);
    pos = e.selInicio;
  }
  e.texto.insert(pos, c);
  e.cursor = pos + 1;
  e.selInicio = e.cursor;
  e.selTamanho = 0;
  return e;
}

EstadoEdit SemSelecao(EstadoEdit e, int cursor) {
  e.cursor = cursor;
  e.selInicio = cursor;
  e.selTamanho = 0;
  return e;
}

}  // namespace

namespace {
// "0", then every digit and the first separator of the text.
QString digitos(const QString &texto) {
  const QChar sep = Formato::SeparadorDecimal;
  // The leading "0" makes an empty text, or one such as ",5", still read as a number ("0" or
  // "0,5"); an extra leading zero changes no value.
  QString numero = QStringLiteral("0");
  bool temSeparador = false;
  for (QChar c : texto) {
    if (EhDigito(c)) numero += c;
    else if (c == sep && !temSeparador) {
      numero += sep;
      temSeparador = true;
    }
  }
  return numero;
}
}  // namespace

double FiltroNumero::Valor(const QString &texto) {
  const double v = Formato::LeNumero(digitos(texto));
  // Only a '-' as the first character makes the value negative; a '-' anywhere else is skipped by
  // digitos.
  return texto.startsWith(u'-') ? -v : v;
}

QString FiltroNumero::TextoExato(const QString &texto) {
  const QString numero = digitos(texto);
  return texto.startsWith(u'-') ? QLatin1Char('-') + numero : numero;
}

FiltroNumero::Resultado FiltroNumero::Filtra(const EstadoEdit &e, QChar tecla, int decimais, bool temEspaco,
                                             bool botaoHabilitado) {
  const QChar sep = Formato::SeparadorDecimal;
  const double valor = Valor(e.texto);

  // The button key is checked first, so "C" works even when the edit has no width left.
  if ((tecla == u'C' || tecla == u'c') && botaoHabilitado) return {Efeito::Botao, e};

  const bool ocupaEspaco = EhDigito(tecla) || tecla == u',' || tecla == u'.' || tecla == u'-';
  // With no width left and nothing selected, a character that would take room is dropped silently;
  // a '-' on a negative value still passes, since it removes the sign.
  if (ocupaEspaco && !temEspaco && e.selTamanho == 0 && !(tecla == u'-' && valor < 0)) return {Efeito::Descarta, e};

  QChar c = tecla;
  // Both ',' and '.' type the decimal separator, whichever key the keyboard offers.
  if (c == u',' || c == u'.') c = sep;
  const char16_t u = c.unicode();
  const bool permitida =
      u == kCopia || u == kApaga || u == kCola || u == kRecorta || u == kEsc || EhDigito(c) || c == sep || c == u'-';
  // Enter is dropped without a beep, while any other character not allowed beeps.
  if (!permitida) return {u == kEnter ? Efeito::Descarta : Efeito::Recusa, e};
  // With the caret before the '-' of a negative value, only '-' is taken, so nothing can be typed
  // ahead of the sign.
  if (valor < 0 && e.cursor == 0 && e.selTamanho == 0 && c != u'-') return {Efeito::Recusa, e};
  if (c == sep && decimais == 0) return {Efeito::Recusa, e};
  if (u == kEsc) return {Efeito::Restaura, e};
  if (u == kCopia || u == kApaga || u == kCola || u == kRecorta) return {Efeito::Repassa, e};

  // Also true for an empty text, so a '-' typed into an empty edit goes in as its first character.
  const bool tudoSelecionado = e.selTamanho == e.texto.size();

  if (c == u'-') {
    if (tudoSelecionado) return {Efeito::Aplica, Digita(e, c)};
    EstadoEdit n = e;
    // The caret shifts with the sign so it stays beside the same digit; a zero value has no sign
    // to toggle and the key is dropped.
    if (valor > 0) {
      n.texto.prepend(u'-');
      n = SemSelecao(n, e.cursor + 1);
    } else if (valor < 0) {
      n.texto.remove(0, 1);
      n = SemSelecao(n, qMax(0, e.cursor - 1));
    } else {
      return {Efeito::Descarta, e};
    }
    return {Efeito::Aplica, n};
  }

  const qsizetype posSep = e.texto.indexOf(sep);
  if (c == sep) {
    // A separator already in the text is not doubled: typing it moves the caret just past the
    // existing one.
    if (posSep >= 0 && !tudoSelecionado) return {Efeito::Aplica, SemSelecao(e, int(posSep) + 1)};
    // The typed separator replaces the selection; at most `decimais`
    // characters may then follow it.
    EstadoEdit n = e;
    if (n.selTamanho > 0) {
      n.texto.remove(n.selInicio, n.selTamanho);
      n = SemSelecao(n, n.selInicio);
    }
    // E.g. decimais 2, text "12345", caret at 1: the text is cut to "123" and the separator goes
    // in at 1, giving "1,23".
    if (n.texto.size() - n.cursor > decimais) n.texto.truncate(n.cursor + decimais);
    return {Efeito::Aplica, Digita(n, c)};
  }

  // A digit.
  if (posSep >= 0 && e.cursor > posSep && e.selTamanho == 0 && e.texto.size() - posSep - 1 >= decimais) {
    if (e.cursor >= e.texto.size()) return {Efeito::Recusa, e};
    EstadoEdit n = e;
    n.texto.chop(1);
    return {Efeito::Aplica, Digita(n, c)};
  }
  // Digits before the separator, or replacing a selection, go in as typed; the width was checked
  // above.
  return {Efeito::Aplica, Digita(e, c)};
}

}  // namespace vorda::comp
