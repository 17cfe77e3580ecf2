/*
 * Carries out the data module's text commands on the window's Qt controls, and supplies the
 * group-box lookup and the fixed item lists of its combos. ComandoTela picks a widget type from
 * the kind word, casts the control to it and ignores the call when the cast fails. Reads go into
 * `resultado`, which keeps its old value when nothing is read. Progress bars remember their
 * requested total in a widget property so that a total of 0 can differ from the bar's real
 * maximum. Box changes are re-sent as clicks.
 */
#include "generation/Tela.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>

QCheckBox *TTELA::grupo(const QString &extensao) const {
  // The match ignores case, so "bas" and "BAS" both give CheckBAS.
  const QString e = extensao.toUpper();
  if (e == QLatin1String("BAS")) return CheckBAS;
  if (e == QLatin1String("ORC")) return CheckORC;
  if (e == QLatin1String("BAL")) return CheckBAL;
  if (e == QLatin1String("DCR")) return CheckDCR;
  if (e == QLatin1String("LCO")) return CheckLCO;
  if (e == QLatin1String("OSC")) return CheckOSC;
  if (e == QLatin1String("DCD")) return CheckDCD;
  if (e == QLatin1String("CRD")) return CheckCRD;
  if (e == QLatin1String("OUT")) return CheckOUT;
  if (e == QLatin1String("OSE")) return CheckOSE;
  if (e == QLatin1String("CPF")) return CheckCPF;
  if (e == QLatin1String("RPP")) return CheckRPP;
  if (e == QLatin1String("PAT")) return CheckPAT;
  if (e == QLatin1String("CTR")) return CheckCTR;
  return nullptr;
}

namespace {
// The total last given to a bar (its maximum when none was given).
int totalDe(const QProgressBar *barra) {
  // Only ATRIB_TOTAL sets this property, so a bar never given a total falls back to its maximum.
  const QVariant t = barra->property("totalLogico");
  return t.isValid() ? t.toInt() : barra->maximum();
}

// The tab page of a control: the page itself, or the one that holds it.
QTabWidget *abasDe(QWidget *pagina) {
  // The search starts at the page's parent and climbs, so the nearest tab widget above the page is
  // found even through widgets in between.
  for (QWidget *w = pagina ? pagina->parentWidget() : nullptr; w; w = w->parentWidget())
    if (auto *abas = qobject_cast<QTabWidget *>(w)) return abas;
  return nullptr;
}
}  // namespace

void ComandoTela(const QString &tipo, const QString &acao, QVariant &resultado, const QVariant &valor,
                 QObject *controle) {
  if (!controle) return;
  if (tipo == QLatin1String("PAGE")) {
    if (acao == QLatin1String("MUDA_TAB")) {
      if (auto *abas = qobject_cast<QTabWidget *>(controle)) abas->setCurrentIndex(valor.toInt());
    } else if (acao == QLatin1String("MOSTRA_TAB")) {
      auto *pagina = qobject_cast<QWidget *>(controle);
      // indexOf finds the page only when the control is itself a tab page; otherwise it gives -1.
      if (QTabWidget *abas = abasDe(pagina)) abas->setTabVisible(abas->indexOf(pagina), valor.toBool());
    }
  } else if (tipo == QLatin1String("BARRA")) {
    auto *barra = qobject_cast<QProgressBar *>(controle);
    if (!barra) return;
    if (acao == QLatin1String("ATRIB_TOTAL")) {
      // A total of 0 is an empty bar, not Qt's "busy" animation.
      const int total = qMax(0, valor.toInt());
      barra->setProperty("totalLogico", total);
      // The real range keeps a maximum of at least 1. With a total of 0 the range is 0 to 1 at
      // value 0, and totalLogico stays 0, so INC and ATRIB_PARCIAL cannot move the bar.
      barra->setRange(0, qMax(1, total));
      barra->setValue(0);
    } else if (acao == QLatin1String("ATRIB_PARCIAL")) {
      // Values are clamped to the logical total: with a total of 10, 15 becomes 10 and -3 becomes
      // 0.
      barra->setValue(qBound(0, valor.toInt(), totalDe(barra)));
    } else if (acao == QLatin1String("INC")) {
      // Past the total the bar stays full, as the window's bars always did.
      barra->setValue(qMin(qMax(barra->value(), 0) + 1, totalDe(barra)));
    } else if (acao == QLatin1String("PEGA_POSICAO")) {
      // A reset QProgressBar reports a value below its minimum, so negatives read as 0. INC does
      // the same before adding one.
      resultado = qMax(0, barra->value());
    }
  } else if (tipo == QLatin1String("LABEL")) {
    auto *rotulo = qobject_cast<QLabel *>(controle);
    if (!rotulo) return;
    if (acao == QLatin1String("ATRIBUIR")) rotulo->setText(valor.toString());
    else if (acao == QLatin1String("PEGA_TEXTO")) resultado = rotulo->text();
  } else if (tipo == QLatin1String("EDIT")) {
    if (auto *edit = qobject_cast<QLineEdit *>(controle)) {
      // Read text is trimmed for both line edits and labels, so callers never see padding.
      if (acao == QLatin1String("PEGA_TEXTO")) resultado = edit->text().trimmed();
      else if (acao == QLatin1String("FOCO")) edit->setFocus();
      else if (acao == QLatin1String("ATRIBUI")) edit->setText(valor.toString());
    } else if (auto *rotulo = qobject_cast<QLabel *>(controle)) {
      if (acao == QLatin1String("PEGA_TEXTO")) resultado = rotulo->text().trimmed();
      else if (acao == QLatin1String("ATRIBUI")) rotulo->setText(valor.toString());
    }
  } else if (tipo == QLatin1String("COMBO")) {
    auto *combo = qobject_cast<QComboBox *>(controle);
    if (!combo) return;
    // PEGA_TEXTO gives an empty string when nothing is selected, which the error filter treats as
    // every file.
    if (acao == QLatin1String("PEGA_INDEX")) resultado = combo->currentIndex();
    else if (acao == QLatin1String("FOCO")) combo->setFocus();
    else if (acao == QLatin1String("MUDA_INDEX")) combo->setCurrentIndex(valor.toInt());
    else if (acao == QLatin1String("PEGA_TEXTO"))
      resultado = combo->currentIndex() < 0 ? QString() : combo->currentText();
    else if (acao == QLatin1String("ADD")) combo->addItem(valor.toString());
  } else if (tipo == QLatin1String("CHECKBOX")) {
    auto *caixa = qobject_cast<QCheckBox *>(controle);
    if (!caixa) return;
    if (acao == QLatin1String("PEGA_CHECKED")) {
      resultado = caixa->isChecked();
    } else if (acao == QLatin1String("MARCAR")) {
      // A change counts as the box's click, so the boxes that follow it follow.
      if (caixa->isChecked() != valor.toBool()) {
        // setChecked emits toggled but not clicked, so clicked is emitted by hand. An unchanged
        // box emits nothing.
        caixa->setChecked(valor.toBool());
        emit caixa->clicked(caixa->isChecked());
      }
    }
  } else if (tipo == QLatin1String("MEMO")) {
    auto *memo = qobject_cast<QPlainTextEdit *>(controle);
    if (!memo) return;
    if (acao == QLatin1String("LIMPAR")) memo->clear();
    else if (acao == QLatin1String("ADD")) memo->appendPlainText(valor.toString());
  } else if (tipo == QLatin1String("BOTAO")) {
    // Any widget is accepted here, not only push buttons.
    auto *botao = qobject_cast<QWidget *>(controle);
    if (!botao) return;
    if (acao == QLatin1String("EXIBE")) botao->setVisible(valor.toBool());
    else if (acao == QLatin1String("HABILITA")) botao->setEnabled(valor.toBool());
  }
}

QStringList ItensMesSIM() {
  // An item's position in this list equals its month number, with 0 for the budget. DefinePeriodo
  // reads the first two characters of an item as the month.
  return {QStringLiteral("00 - Gerar Orçamento"), QStringLiteral("01 - Janeiro"), QStringLiteral("02 - Fevereiro"),
          QStringLiteral("03 - Março"),           QStringLiteral("04 - Abril"),   QStringLiteral("05 - Maio"),
          QStringLiteral("06 - Junho"),           QStringLiteral("07 - Julho"),   QStringLiteral("08 - Agosto"),
          QStringLiteral("09 - Setembro"),        QStringLiteral("10 - Outubro"), QStringLiteral("11 - Novembro"),
          QStringLiteral("12 - Dezembro")};
}

QStringList ItensResponsavel() {
  return {QStringLiteral("PR - Prefeitura"), QStringLiteral("CA - Câmara Municipal"),
          QStringLiteral("UG - Unidades Gestoras")};
}

QStringList ItensTipoEnvio() {
  return {QStringLiteral("X - Padrão"), QStringLiteral("O - Envio por Alterações Estruturais do Orçamento"),
          QStringLiteral("M - Mensal"), QStringLiteral("E - Motivos Especificos"),
          QStringLiteral("A - Reenvios Devido a Atualizações de Dados")};
}

QStringList ItensTipoBalancete() {
  return {QStringLiteral("C - Balancete Consolidado"), QStringLiteral("P - Balancete de Unid. Gestora geridas pela PM"),
          QStringLiteral("G - Balancete de Outras Unid. Gestoras")};
}
