#pragma once
// The validator of the registry edits: refuses characters beyond
// Windows-1252, upper-cases what is typed and lets through, by the field it
// edits, only an optional sign and digits (an integer), a number with a
// decimal comma and thousands points (a number), or only the digits 0 to 9.
// The bound edit passes what the user puts in through fixup, which
// upper-cases it beforehand; validate still upper-cases any other text.
#include <QRegularExpression>
#include <QApplication>
#include <QValidator>

#include "platform/text/Cp1252.h"

class ValidadorCampo : public QValidator {
 public:
  enum class Tipo { Texto, Inteiro, Numero, Digitos };

  ValidadorCampo(bool maiusculas, Tipo tipo, QObject *parent)
      : QValidator(parent), maiusculas_(maiusculas), tipo_(tipo) {}
  ValidadorCampo(bool maiusculas, bool inteiro, QObject *parent)
      : ValidadorCampo(maiusculas, inteiro ? Tipo::Inteiro : Tipo::Texto, parent) {}

  State validate(QString &texto, int &) const override {
    // What the database's code page cannot hold is refused as it is typed or pasted.
    if (!vorda::text::foraDoCp1252(texto).isEmpty()) {
      QApplication::beep();
      return Invalid;
    }
    if (maiusculas_) texto = texto.toUpper();
    static const QRegularExpression inteiro(QStringLiteral("^[-+]?[0-9]*$"));
    static const QRegularExpression numero(QStringLiteral("^-?[0-9.]*(,[0-9]*)?$"));
    static const QRegularExpression digitos(QStringLiteral("^[0-9]*$"));
    switch (tipo_) {
      case Tipo::Inteiro: return inteiro.match(texto).hasMatch() ? Acceptable : Invalid;
      case Tipo::Numero: return numero.match(texto).hasMatch() ? Acceptable : Invalid;
      case Tipo::Digitos: return digitos.match(texto).hasMatch() ? Acceptable : Invalid;
      case Tipo::Texto: break;
    }
    return Acceptable;
  }

  // What the bound edit types, pastes or drops goes through here first, so
  // that it arrives upper-cased: upper-casing it in validate makes the line
  // edit set the text again, which drops its undo history.
  void fixup(QString &texto) const override {
    if (maiusculas_) texto = texto.toUpper();
  }

 private:
  bool maiusculas_;
  Tipo tipo_;
};
