#include "components/TEvDBDateEdit.h"

#include <QFocusEvent>
#include <QPointer>

#include "components/CampoDataSet.h"
#include "components/CampoLocal.h"
#include "components/Formato.h"
#include "components/TFrmDateEdCal.h"
#include "platform/data/DataSetError.h"

using vorda::comp::Formato;
using vorda::comp::RegrasData;

namespace {
QPointer<TFrmDateEdCal> &calendario() {
  static QPointer<TFrmDateEdCal> c;
  return c;
}
}  // namespace

TEvDBDateEdit::TEvDBDateEdit(QWidget *parent)
    : TEvCustomDateEdit(QStringLiteral("DBDATEED_CALEN"), parent), ligacao_(this, [this] { MostraCampo(); }) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!carregando_) {
      modificado_ = true;
      emit editado();
    }
    emit changed();
  });
  setField(nullptr);
}

TEvDBDateEdit::~TEvDBDateEdit() = default;

void TEvDBDateEdit::setField(vorda::comp::CampoEdit *campo) {
  ligacao_.define(campo);
  MostraCampo();
}

void TEvDBDateEdit::MostraCampo() {
  const QVariant v = ligacao_.campo()->Valor();
  const QDate data = v.isNull() ? QDate() : v.toDate();
  const QString mascara = Regras().Mascara(BaseChar());
  const QString texto = data.isValid() ? Regras().Exibe(Formato::DiaDe(data)) : QString();
  // The same text is left alone, so a refresh (the record entering edit at
  // the first key) keeps the caret and the selection.
  const bool mascaraMudou = inputMask() != mascara;
  const bool igual = texto.isEmpty() ? QString(text()).remove(Formato::SeparadorData).isEmpty() : text() == texto;
  carregando_ = true;
  if (mascaraMudou) setInputMask(mascara);
  if (mascaraMudou || !igual) setText(texto);
  carregando_ = false;
  modificado_ = false;
  setReadOnly(ligacao_.campo()->SomenteLeitura());
  if (hasFocus() && !ligacao_.campo()->EmEdicao()) selectAll();
  update();
}

double TEvDBDateEdit::DateValue() const {
  const RegrasData regras = Regras();
  return regras.Valor(regras.Normaliza(TextoPosicional()));
}

QString TEvDBDateEdit::TextoPintado() const { return DateEmpty() ? QString() : text(); }

bool TEvDBDateEdit::PodeModificar() { return ligacao_.campo()->Edita(); }

void TEvDBDateEdit::Vincula(vorda::data::DataSet *dataSet, const QString &dataField) {
  ligacao_.vincula(dataSet, dataField);
  MostraCampo();
}

QVariant TEvDBDateEdit::ValorCampo() {
  QVariant valor;
  if (!ValorParaGravar(valor)) throw vorda::data::Abort();
  return valor;
}

void TEvDBDateEdit::setValorCampo(const QVariant &) { MostraCampo(); }

bool TEvDBDateEdit::ValorParaGravar(QVariant &valor) {
  const RegrasData regras = Regras();
  const QString normal = regras.Normaliza(TextoPosicional());
  if (RegrasData::Vazio(normal)) {
    valor = QVariant();
  } else if (RegrasData::Valida(regras.Decodifica(normal)) || AssumeDefault()) {
    valor = Formato::DataDe(regras.Valor(regras.Completa(normal)));
  } else {
    ErroData();
    return false;
  }
  return true;
}

bool TEvDBDateEdit::GravaCampo() {
  QVariant valor;
  if (!ValorParaGravar(valor)) return false;
  if (!ligacao_.campo()->Edita()) return false;
  ligacao_.campo()->DefineValor(valor);
  modificado_ = false;
  return true;
}

bool TEvDBDateEdit::ConcluiSaida() {
  if (modificado_ && !GravaCampo()) return false;
  focado_ = false;
  MostraCampo();
  return true;
}

void TEvDBDateEdit::TeclaEsc() {
  ligacao_.campo()->Reinicia();
  selectAll();
}

void TEvDBDateEdit::focusInEvent(QFocusEvent *e) {
  if (!focado_) {
    focado_ = true;
    MostraCampo();
  }
  TEvCustomDateEdit::focusInEvent(e);
  selectAll();
  update();
}

bool TEvDBDateEdit::PodeAbrirCalendario() const { return ligacao_.campo()->PodeEditar(); }

bool TEvDBDateEdit::BotaoAtivo() const { return ligacao_.campo()->TemCampo(); }

TFrmDateEdCal *TEvDBDateEdit::CalendarioAberto() const { return calendario(); }

TFrmDateEdCal *TEvDBDateEdit::Calendario() {
  if (!calendario()) calendario() = new TFrmDateEdCal;
  return calendario();
}

void TEvDBDateEdit::EscolheData(const QDate &data) {
  if (!ligacao_.campo()->Edita()) return;
  if (!focado_) {
    // Enter the focused state now, so that the focus arriving later does not
    // reload the field over the chosen date.
    focado_ = true;
    MostraCampo();
  }
  setFocus(Qt::OtherFocusReason);
  setText(Regras().Exibe(Formato::DiaDe(data)));
  selectAll();
}
