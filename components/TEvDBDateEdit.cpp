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
    : TEvCustomDateEdit(QStringLiteral("DBDATEED_CALEN"), parent),
      local_(std::make_unique<vorda::comp::CampoLocal>()) {
  connect(this, &QLineEdit::textChanged, this, [this] {
    if (!carregando_) {
      modificado_ = true;
      emit editado();
    }
    emit changed();
  });
  setField(nullptr);
}

TEvDBDateEdit::~TEvDBDateEdit() {
  if (campo_) campo_->AoMudarDados = nullptr;
}

void TEvDBDateEdit::setField(vorda::comp::CampoEdit *campo) {
  if (campo_) campo_->AoMudarDados = nullptr;
  campo_ = campo ? campo : local_.get();
  campo_->AoMudarDados = [this] { MostraCampo(); };
  MostraCampo();
}

void TEvDBDateEdit::MostraCampo() {
  const QVariant v = campo_->Valor();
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
  setReadOnly(campo_->SomenteLeitura());
  if (hasFocus() && !campo_->EmEdicao()) selectAll();
  update();
}

double TEvDBDateEdit::DateValue() const {
  const RegrasData regras = Regras();
  return regras.Valor(regras.Normaliza(TextoPosicional()));
}

QString TEvDBDateEdit::TextoPintado() const { return DateEmpty() ? QString() : text(); }

bool TEvDBDateEdit::PodeModificar() { return campo_->Edita(); }

void TEvDBDateEdit::Vincula(vorda::data::DataSet *dataSet, const QString &dataField) {
  setField(nullptr);
  vinculo_.reset();
  if (!dataSet) return;
  vinculo_ = std::make_unique<vorda::comp::CampoDataSet>(this, *dataSet, dataField);
  setField(vinculo_.get());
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
  if (!campo_->Edita()) return false;
  campo_->DefineValor(valor);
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
  campo_->Reinicia();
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

bool TEvDBDateEdit::PodeAbrirCalendario() const { return campo_->PodeEditar(); }

bool TEvDBDateEdit::BotaoAtivo() const { return campo_->TemCampo(); }

TFrmDateEdCal *TEvDBDateEdit::CalendarioAberto() const { return calendario(); }

TFrmDateEdCal *TEvDBDateEdit::Calendario() {
  if (!calendario()) calendario() = new TFrmDateEdCal;
  return calendario();
}

void TEvDBDateEdit::EscolheData(const QDate &data) {
  if (!campo_->Edita()) return;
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
