#include "components/TEvDBTimeEdit.h"

#include <QFocusEvent>
#include <QKeyEvent>

#include "components/CampoDataSet.h"
#include "components/CampoLocal.h"
#include "components/Formato.h"
#include "components/RegrasHora.h"
#include "platform/data/DataSetError.h"

using vorda::comp::RegrasHora;

TEvDBTimeEdit::TEvDBTimeEdit(QWidget *parent)
    : EditComBotao(QString(), parent), ligacao_(this, [this] { MostraCampo(); }) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!carregando_) {
      modificado_ = true;
      emit editado();
    }
    emit changed();
  });
  setField(nullptr);
}

TEvDBTimeEdit::~TEvDBTimeEdit() = default;

void TEvDBTimeEdit::setField(vorda::comp::CampoEdit *campo) {
  ligacao_.define(campo);
  MostraCampo();
}

void TEvDBTimeEdit::setShowSeconds(bool mostra) {
  showSeconds_ = mostra;
  MostraCampo();
}

void TEvDBTimeEdit::setBaseChar(QChar c) {
  if (c.isNull()) return;
  baseChar_ = c;
  MostraCampo();
}

void TEvDBTimeEdit::MostraCampo() {
  const QVariant v = ligacao_.campo()->Valor();
  const QString normal = RegrasHora::Normaliza(RegrasHora::Exibe(v.toTime(), showSeconds_));
  const QTime hora = RegrasHora::Valida(normal) ? RegrasHora::Valor(normal) : QTime(0, 0);
  const QString mascara = RegrasHora::Mascara(showSeconds_, baseChar_);
  const QString texto = RegrasHora::Exibe(hora, showSeconds_);
  carregando_ = true;
  if (inputMask() != mascara) setInputMask(mascara);
  // The same text is left alone, so a refresh keeps the caret and the selection.
  if (text() != texto) setText(texto);
  carregando_ = false;
  modificado_ = false;
  setReadOnly(ligacao_.campo()->SomenteLeitura());
  if (hasFocus() && !ligacao_.campo()->EmEdicao()) selectAll();
  update();
}

QTime TEvDBTimeEdit::TimeValue() const {
  const QString normal = RegrasHora::Normaliza(text());
  return RegrasHora::Valida(normal) ? RegrasHora::Valor(normal) : QTime(0, 0);
}

void TEvDBTimeEdit::Vincula(vorda::data::DataSet *dataSet, const QString &dataField) {
  ligacao_.vincula(dataSet, dataField);
  MostraCampo();
}

QVariant TEvDBTimeEdit::ValorCampo() {
  QVariant valor;
  if (!ValorParaGravar(valor)) throw vorda::data::Abort();
  return valor;
}

void TEvDBTimeEdit::setValorCampo(const QVariant &) { MostraCampo(); }

bool TEvDBTimeEdit::ValorParaGravar(QVariant &valor) {
  const QString normal = RegrasHora::Normaliza(text());
  if (!RegrasHora::Valida(normal)) {
    Recusa(OnTimeError);
    return false;
  }
  valor = RegrasHora::Valor(normal);
  return true;
}

bool TEvDBTimeEdit::GravaCampo() {
  QVariant valor;
  if (!ValorParaGravar(valor)) return false;
  if (!ligacao_.campo()->Edita()) return false;
  ligacao_.campo()->DefineValor(valor);
  modificado_ = false;
  return true;
}

void TEvDBTimeEdit::keyPressEvent(QKeyEvent *e) {
  if (e->key() == Qt::Key_Escape) {
    ligacao_.campo()->Reinicia();
    selectAll();
    e->ignore();  // the window's cancel button sees it too
    return;
  }
  const bool comando = e->modifiers() & (Qt::ControlModifier | Qt::AltModifier);
  const QString t = comando ? QString() : e->text();
  const bool muda = e->key() == Qt::Key_Backspace || e->key() == Qt::Key_Delete ||
                    e->matches(QKeySequence::Paste) || e->matches(QKeySequence::Cut) ||
                    (!t.isEmpty() && t.at(0).isPrint());
  if (muda && !isReadOnly() && !ligacao_.campo()->Edita()) {
    e->accept();
    return;
  }
  if (t == QLatin1String(".")) {
    // "." types the time separator.
    QKeyEvent separador(QEvent::KeyPress, Qt::Key_Colon, e->modifiers(),
                        QString(vorda::comp::Formato::SeparadorHora));
    EditComBotao::keyPressEvent(&separador);
    e->setAccepted(separador.isAccepted());
    return;
  }
  EditComBotao::keyPressEvent(e);
}

void TEvDBTimeEdit::focusInEvent(QFocusEvent *e) {
  if (!focado_) {
    focado_ = true;
    MostraCampo();
  }
  EditComBotao::focusInEvent(e);
  selectAll();
  update();
}

void TEvDBTimeEdit::focusOutEvent(QFocusEvent *e) {
  EditComBotao::focusOutEvent(e);
  if (!focado_ || !SaidaVerificada(e)) return;
  const QString normal = RegrasHora::Normaliza(text());
  if (!RegrasHora::Valida(normal)) {
    Recusa(OnTimeError);
    return;
  }
  setText(RegrasHora::Exibe(RegrasHora::Valor(normal), showSeconds_));
  if (modificado_ && !GravaCampo()) return;
  focado_ = false;
  MostraCampo();
}
