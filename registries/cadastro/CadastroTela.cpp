/*
 * Carries out the screen commands a registry data module sends, by control kind and action word.
 * Each branch reads or writes one Qt property of the given control, and the focus actions reach
 * only widgets. A read leaves its value in `resultado`; every other action only changes the
 * control.
 */
#include "registries/cadastro/CadastroTela.h"

#include <QWidget>

#include "components/TEvDBNumEdit.h"
#include "core/funcoes.h"

namespace {

// Reads the "text" property, so any control class that declares one works here.
QString Texto(QObject *c) { return c->property("text").toString(); }

void Foca(QObject *c) {
  // The cast skips any control that is not a widget, so a focus action on one does nothing.
  if (auto *w = qobject_cast<QWidget *>(c)) w->setFocus(Qt::OtherFocusReason);
}

}  // namespace

void ExecutaComandoTela(const QString &tipo, const QString &acao, QVariant &resultado, const QVariant &valor,
                        QObject *controle) {
  if (!controle) return;
  if (tipo == QLatin1String("EDIT")) {
    if (acao == QLatin1String("FOCO") || acao == QLatin1String("DATE_FOCO")) Foca(controle);
    else if (acao == QLatin1String("ATRIBUIR")) controle->setProperty("text", valor.toString());
    else if (acao == QLatin1String("PEGA_TEXTO")) {
      // A number edit shows "0,00" for no number: the checks see it empty.
      const auto *numero = qobject_cast<TEvDBNumEdit *>(controle);
      // Only a TEvDBNumEdit can report itself empty. Any other edit, or a filled number edit,
      // yields its text with the edge spaces cut: " 12 " gives "12".
      resultado = numero && numero->Vazio() ? QString() : Texto(controle).trimmed();
    } else if (acao == QLatin1String("DATE_PEGA_TEXTO")) resultado = RetiraEspacos(SoNumeros(Texto(controle)));
  } else if (tipo == QLatin1String("BOTAO")) {
    if (acao == QLatin1String("RENOMEIA")) controle->setProperty("text", valor.toString());
    else if (acao == QLatin1String("HABILITA")) controle->setProperty("enabled", valor.toBool());
    else if (acao == QLatin1String("PEGA_ENABLED")) resultado = controle->property("enabled").toBool();
    // The button's click handler runs even while the button is disabled.
    else if (acao == QLatin1String("CLICK")) QMetaObject::invokeMethod(controle, "clicked", Qt::DirectConnection);
  } else if (tipo == QLatin1String("LABEL") || tipo == QLatin1String("PANEL")) {
    if (acao == QLatin1String("ATRIBUIR")) controle->setProperty("text", valor.toString());
  } else if (tipo == QLatin1String("COMBO")) {
    if (acao == QLatin1String("PEGA_TEXTO") || acao == QLatin1String("PEGA_VALUE"))
      resultado = controle->property("currentIndex").toInt() < 0
                      ? QString()
                      : controle->property("currentText").toString().trimmed();
    else if (acao == QLatin1String("FOCO")) Foca(controle);
    else if (acao == QLatin1String("MUDA_INDEX")) controle->setProperty("currentIndex", valor.toInt());
  } else if (tipo == QLatin1String("MEMO")) {
    // Unlike the edit and combo reads, the memo text keeps its spaces and line breaks.
    if (acao == QLatin1String("PEGA_TEXTO")) resultado = controle->property("plainText").toString();
    else if (acao == QLatin1String("FOCO")) Foca(controle);
  } else if (tipo == QLatin1String("PG")) {
    if (acao == QLatin1String("MUDA_PG")) controle->setProperty("currentIndex", valor.toInt());
  }
}
