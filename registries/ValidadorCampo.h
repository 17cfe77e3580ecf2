#pragma once
// The validator of the registry edits: upper-cases what is typed, refuses
// characters beyond Windows-1252 and, for an integer field, lets only an
// optional sign and digits through.
#include <QRegularExpression>
#include <QApplication>
#include <QValidator>

#include "platform/text/Cp1252.h"

class ValidadorCampo : public QValidator {
 public:
  ValidadorCampo(bool maiusculas, bool inteiro, QObject *parent)
      : QValidator(parent), maiusculas_(maiusculas), inteiro_(inteiro) {}

  State validate(QString &texto, int &) const override {
    // What the database's code page cannot hold is refused as it is typed or pasted.
    if (!vorda::text::foraDoCp1252(texto).isEmpty()) {
      QApplication::beep();
      return Invalid;
    }
    if (maiusculas_) texto = texto.toUpper();
    if (inteiro_) {
      static const QRegularExpression numero(QStringLiteral("^[-+]?[0-9]*$"));
      if (!numero.match(texto).hasMatch()) return Invalid;
    }
    return Acceptable;
  }

 private:
  bool maiusculas_, inteiro_;
};
