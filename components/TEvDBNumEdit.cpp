/*
 * Binds a number edit to a field. While the edit is focused and editable, MostraTexto shows plain
 * fixed text; otherwise it shows grouped text, and TextoPintado formats what is painted. Every
 * typed, dropped or pasted character goes through FiltroNumero::Filtra, which receives the text,
 * caret and selection as an EstadoEdit and returns an effect together with a new state. Leaving
 * the edit checks the range and then calls GravaESai, which reaches ValorParaGravar. All number
 * edits share one calculator window.
 */
#include "components/TEvDBNumEdit.h"

#include <QApplication>
#include <QClipboard>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QStyleOptionFrame>
#include <cmath>

#include "components/FiltroNumero.h"
#include "components/Formato.h"
#include "components/Sinal.h"
#include "components/TFrmDBNumEdCalc.h"
#include "platform/db/ValorExato.h"

using vorda::comp::FiltroNumero;
using vorda::comp::Formato;

namespace {
// A function-local static is created on first use; the QPointer turns null when the window is
// deleted.
QPointer<TFrmDBNumEdCalc> &calculadora() {
  static QPointer<TFrmDBNumEdCalc> c;
  return c;
}
}  // namespace

TEvDBNumEdit::TEvDBNumEdit(QWidget *parent) : EditLigado(QStringLiteral("DBNUMED_CALC"), parent) {
  setAlignment(Qt::AlignRight);
  LigaAvisos(&TEvDBNumEdit::editado, &TEvDBNumEdit::changed);
  MostraCampo();
}

TEvDBNumEdit::~TEvDBNumEdit() = default;

void TEvDBNumEdit::setDecimals(int casas) {
  // The text is rebuilt from the field, so the new number of places shows at once.
  decimals_ = qBound(0, casas, 255);
  MostraCampo();
}

void TEvDBNumEdit::setShowSeparator(bool mostra) {
  showSeparator_ = mostra;
  // Only the painted text depends on this flag, so a repaint is enough.
  update();
}

double TEvDBNumEdit::Value() const { return FiltroNumero::Valor(text()); }

bool TEvDBNumEdit::Vazio() const {
  if (text().trimmed().isEmpty()) return true;
  // A null field is shown as 0 with its places, so an untouched text would look like a number;
  // modificado_ tells a typed zero apart from that.
  return !modificado_ && ligacao_.campo()->Valor().isNull();
}

void TEvDBNumEdit::MostraTexto() {
  const QVariant v = ligacao_.campo()->Valor();
  const double numero = v.isNull() ? 0.0 : v.toDouble();
  const QString texto = focado_ && !ligacao_.campo()->SomenteLeitura() ? Formato::Fixo(numero, decimals_)
                                                                       : Formato::Numero(numero, decimals_);
  // The same text is left alone, so a refresh keeps the caret and the selection.
  if (text() != texto) setText(texto);
}

QString TEvDBNumEdit::TextoPintado() const {
  return showSeparator_ ? Formato::Numero(Value(), decimals_) : Formato::Fixo(Value(), decimals_);
}

bool TEvDBNumEdit::DentroDaFaixa() const {
  // With both limits at 0 the range is not checked. Example: with limits 10 and 100, a value of 5
  // fails and OnOutOfRange or the beep follows.
  if (minValue_ == 0 && maxValue_ == 0) return true;
  const double v = Value();
  return minValue_ <= v && v <= maxValue_;
}

bool TEvDBNumEdit::VerificaFaixa() {
  if (DentroDaFaixa()) return true;
  Recusa(OnOutOfRange);
  return false;
}

bool TEvDBNumEdit::ValorParaGravar(QVariant &valor) {
  // This test comes before the range check, so an emptied edit is accepted whatever the limits
  // are.
  if (text().trimmed().isEmpty()) {
    valor = QVariant();  // an emptied edit holds no number
    return true;
  }
  if (!VerificaFaixa()) return false;
  // Digit for digit: a NUMERIC column keeps every digit typed, which a
  // double would round beyond its fifteenth.
  vorda::db::Escalado exato;
  // The scale is kept within 0..18; when the text cannot be read exactly, the double from Value()
  // is written instead.
  if (vorda::db::Escalado::deTexto(FiltroNumero::TextoExato(text()), qBound(0, decimals_, 18), exato) ==
      vorda::db::Escalado::Leitura::Lido)
    valor = QVariant::fromValue(exato);
  else valor = Value();
  return true;
}

bool TEvDBNumEdit::TemEspaco(const QString &texto, QChar c) const {
  QStyleOptionFrame opt;
  initStyleOption(&opt);
  const QRect area = style()->subElementRect(QStyle::SE_LineEditContents, &opt, this).marginsRemoved(textMargins());
  const QFontMetrics fm(font());
  // livre is the contents width left after the current text and fixed allowances; the filter
  // learns only whether one more character fits in it.
  const int livre = area.width() - 2 * 2 - fm.horizontalAdvance(texto) - 3;
  return livre >= fm.horizontalAdvance(c);
}

void TEvDBNumEdit::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
    e->ignore();  // the window's default button takes it
    return;
  }
  if (e->key() == Qt::Key_Escape) {
    Restaura();
    e->ignore();  // the window's cancel button sees it too
    return;
  }
  // These keys cannot change the text, so they skip the filter even on a field that cannot be
  // edited.
  if (isReadOnly() || e->matches(QKeySequence::Copy) || e->matches(QKeySequence::SelectAll)) {
    EditComBotao::keyPressEvent(e);
    return;
  }
  // Cut and Delete change the text without producing a character, so they bypass the filter; they
  // are swallowed unless the field can enter editing.
  if (e->matches(QKeySequence::Cut) || e->key() == Qt::Key_Delete) {
    if (ligacao_.campo()->Edita()) EditComBotao::keyPressEvent(e);
    else e->accept();
    return;
  }
  QChar tecla;
  // Backspace reaches the filter as character 8, so the filter handles deletion by its own rules.
  if (e->key() == Qt::Key_Backspace) tecla = QChar(8);
  else if (!e->text().isEmpty() && e->text().at(0).isPrint()) tecla = e->text().at(0);
  // Ctrl and Alt combinations, and keys without a printable character, keep the line edit's normal
  // handling.
  if (tecla.isNull() || (e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
    EditComBotao::keyPressEvent(e);  // navigation and other shortcuts
    return;
  }
  const vorda::comp::EstadoEdit estado = Estado();
  const auto r = FiltroNumero::Filtra(estado, tecla, decimals_, TemEspaco(estado.texto, tecla), BotaoAtivo());
  // The key is accepted in every branch below, so a filtered key never reaches the parent widget.
  e->accept();
  switch (r.efeito) {
    case FiltroNumero::Efeito::Botao: ClicaBotao(); break;
    case FiltroNumero::Efeito::Descarta: break;
    case FiltroNumero::Efeito::Recusa: vorda::comp::Sinal::Bipe(); break;
    case FiltroNumero::Efeito::Restaura: Restaura(); break;
    case FiltroNumero::Efeito::Repassa:
      // Repassa lets the line edit apply the key itself, but only when the field can enter
      // editing.
      if (ligacao_.campo()->Edita()) EditComBotao::keyPressEvent(e);
      break;
    case FiltroNumero::Efeito::Aplica:
      if (ligacao_.campo()->Edita()) Aplica(r.estado);
      break;
  }
}

vorda::comp::EstadoEdit TEvDBNumEdit::Estado() const {
  vorda::comp::EstadoEdit estado;
  estado.texto = text();
  estado.cursor = cursorPosition();
  // With no selection, the selection starts at the caret and has length 0.
  estado.selInicio = hasSelectedText() ? selectionStart() : cursorPosition();
  estado.selTamanho = hasSelectedText() ? int(selectedText().size()) : 0;
  return estado;
}

void TEvDBNumEdit::Aplica(const vorda::comp::EstadoEdit &estado) {
  setText(estado.texto);
  if (estado.selTamanho > 0) setSelection(estado.selInicio, estado.selTamanho);
  else setCursorPosition(estado.cursor);
}

vorda::comp::EstadoEdit TEvDBNumEdit::Digitado(vorda::comp::EstadoEdit estado, const QString &texto) const {
  for (QChar c : texto) {
    const auto r = FiltroNumero::Filtra(estado, c, decimals_, TemEspaco(estado.texto, c), false);
    // A refused character leaves the state unchanged. The button flag is false, so a pasted or
    // dropped character can never click the button.
    if (r.efeito == FiltroNumero::Efeito::Aplica) estado = r.estado;
  }
  return estado;
}

void TEvDBNumEdit::Insere(const QString &texto) {
  const vorda::comp::EstadoEdit estado = Digitado(Estado(), texto);
  // The text is left alone when nothing got through, which keeps the caret and the selection.
  if (estado.texto != text()) Aplica(estado);
}

bool TEvDBNumEdit::EntraInteiro(const QString &texto, int posicao) const {
  vorda::comp::EstadoEdit estado;
  estado.texto = text();
  estado.cursor = estado.selInicio = posicao;
  // True only when every character passed the filter. Example: with text "12", posicao 1 and texto
  // "3", the result must read "132".
  return Digitado(estado, texto).texto == estado.texto.left(posicao) + texto + estado.texto.mid(posicao);
}

void TEvDBNumEdit::Cola(QClipboard::Mode modo) {
  const QString area = QGuiApplication::clipboard()->text(modo);
  if (area.isEmpty() || !PodeModificar()) return;
  // The number is rounded to the edit's places first, so that it comes out
  // whole through the filter (which refuses extra places).
  const double fator = std::pow(10.0, decimals_);
  // Example with 2 places: 3.14159 becomes 314.159, rounds to 314, and divided by 100 gives 3.14.
  const double numero = std::round(FiltroNumero::Valor(area) * fator) / fator;
  const QString geral = Formato::Geral(numero);
  // Typed into an empty edit, key by key, the caret at its end.
  const QString texto = Digitado({}, geral).texto;
  setText(texto);
  setCursorPosition(int(texto.size()));
}

void TEvDBNumEdit::focusOutEvent(QFocusEvent *e) {
  EditComBotao::focusOutEvent(e);
  // Nothing is checked unless the edit had entered focus and SaidaVerificada accepts this exit.
  if (!focado_ || !SaidaVerificada(e)) return;
  // Out of range: Recusa has run and nothing is written.
  if (!VerificaFaixa()) return;
  try {
    GravaESai();
  } catch (...) {
    // The field refused the number: the user corrects it here.
    selectAll();
    setFocus(Qt::OtherFocusReason);
    // The exception goes on to the failure handler after the focus has been taken back.
    throw;
  }
}

void TEvDBNumEdit::ShowCalculator() {
  // The calculator never opens for a field that cannot be edited.
  if (!ligacao_.campo()->PodeEditar()) return;
  if (!calculadora()) calculadora() = new TFrmDBNumEdCalc;
  TFrmDBNumEdCalc *calc = calculadora();
  calc->Abre(this);
  const QPoint p = mapToGlobal(QPoint(0, 0));
  const QRect tela = (screen() ? screen() : QGuiApplication::primaryScreen())->geometry();
  // When the edit's left side plus 137 would pass the screen's right edge, the calculator is
  // aligned to the edit's right end instead. Likewise, when the edit's top plus 205 would pass the
  // bottom edge, it opens above the edit rather than below it.
  const int x = p.x() + 137 > tela.right() + 1 ? p.x() + width() - calc->width() - 2 : p.x() - 2;
  const int y = p.y() + 205 > tela.bottom() + 1 ? p.y() - calc->height() - 2 : p.y() + height() - 3;
  calc->move(x, y);
  // Raising and activating the window gives the calculator the keyboard.
  calc->show();
  calc->raise();
  calc->activateWindow();
}

bool TEvDBNumEdit::BotaoAtivo() const { return EnabledBtn() && ligacao_.campo()->TemCampo(); }

TFrmDBNumEdCalc *TEvDBNumEdit::CalculadoraAberta() { return calculadora(); }

void TEvDBNumEdit::RecebeDaCalculadora(const QString &texto) {
  EntraEmFoco();  // now, so the focus arriving later does not reload the field over the result
  setFocus(Qt::OtherFocusReason);
  // The text changes only when the field can enter editing, but the text is selected either way.
  if (ligacao_.campo()->Edita()) setText(texto);
  selectAll();
}
