#pragma once
// The screen record of a registry data module: one reference per window
// control the module drives, by the control's name. The window fills it right
// after creating the module; a name the window did not fill reads as null.
// Only ComandoTela dereferences it.
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariant>

class TTela {
 public:
  void Define(const QString &nome, QObject *controle) { controles_.insert(nome, controle); }
  QObject *operator[](const QString &nome) const { return controles_.value(nome).data(); }

 private:
  QHash<QString, QPointer<QObject>> controles_;
};

// Acts on one control by kind and action, upper-case words:
//   EDIT   FOCO, DATE_FOCO, ATRIBUIR, PEGA_TEXTO (trimmed), DATE_PEGA_TEXTO (digits only)
//   BOTAO  RENOMEIA, HABILITA, PEGA_ENABLED, CLICK (runs its click handler, enabled or not)
//   LABEL  ATRIBUIR          PANEL ATRIBUIR          PG MUDA_PG
//   COMBO  PEGA_TEXTO, PEGA_VALUE (the shown caption, trimmed; empty with no
//          choice), FOCO, MUDA_INDEX
//   MEMO   PEGA_TEXTO (unchanged), FOCO
// It works through the controls' properties (text, currentText, plainText,
// currentIndex, enabled), so it knows no concrete control class. A null
// control or an unknown pair does nothing and leaves `resultado` alone.
void ExecutaComandoTela(const QString &tipo, const QString &acao, QVariant &resultado, const QVariant &valor,
                        QObject *controle);
