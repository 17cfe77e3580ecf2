#include "components/MemoTextoLigado.h"

#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vorda::comp {

MemoTextoLigado::MemoTextoLigado(int maximo, QWidget *parent) : TDBMemo(parent), maximo_(maximo) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (mostrando_) return;
    AplicaLimite();
    anterior_ = toPlainText();
    emit textoAlterado();
  });
}

void MemoTextoLigado::setTexto(const QString &texto) {
  if (texto == toPlainText()) return;
  mostrando_ = true;
  setPlainText(texto);
  anterior_ = texto;
  moveCursor(QTextCursor::Start);
  mostrando_ = false;
}

void MemoTextoLigado::AplicaLimite() {
  if (maximo_ <= 0) return;
  const QString texto = toPlainText();
  const qsizetype excesso = texto.size() - std::max<qsizetype>(maximo_, anterior_.size());
  if (excesso <= 0) return;
  // What this change inserted lies between what it left of the text before,
  // at its start and at its end: only the end of the insertion goes.
  qsizetype inicio = 0;
  while (inicio < anterior_.size() && texto.at(inicio) == anterior_.at(inicio)) ++inicio;
  qsizetype fim = 0;
  while (fim < anterior_.size() - inicio &&
         texto.at(texto.size() - 1 - fim) == anterior_.at(anterior_.size() - 1 - fim))
    ++fim;
  const qsizetype depois = texto.size() - fim;
  const qsizetype corta = std::min(excesso, depois - inicio);
  QTextCursor cursor(document());
  cursor.setPosition(static_cast<int>(depois - corta));
  cursor.setPosition(static_cast<int>(depois), QTextCursor::KeepAnchor);
  mostrando_ = true;
  cursor.removeSelectedText();
  mostrando_ = false;
  setTextCursor(cursor);
}

}  // namespace vorda::comp
