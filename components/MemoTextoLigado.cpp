#include "components/MemoTextoLigado.h"

#include <QDropEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace vorda::comp {

namespace {

const QString kQuebra = QStringLiteral("\r\n");

bool EhQuebra(QChar c) {
  return c == u'\r' || c == u'\n' || c == QChar::ParagraphSeparator || c == QChar::LineSeparator;
}

// What the field keeps for each character the document holds for `texto`:
// a line break (CR LF, CR or LF) as it is, any other character as itself.
QStringList PecasDe(const QString &texto) {
  QStringList pecas;
  for (qsizetype i = 0; i < texto.size(); ++i) {
    if (texto.at(i) == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n') {
      pecas << kQuebra;
      ++i;
    } else {
      pecas << QString(texto.at(i));
    }
  }
  return pecas;
}

// The field's characters a typed or pasted text takes: a line break, written
// as CR LF, two.
qsizetype Custo(QChar c) { return EhQuebra(c) ? 2 : 1; }

// The start of `texto` that takes at most `espaco` of the field's
// characters; a CR LF pair stays whole.
QString Cabe(const QString &texto, qsizetype espaco) {
  qsizetype usado = 0;
  qsizetype i = 0;
  while (i < texto.size()) {
    const qsizetype passo = texto.at(i) == u'\r' && i + 1 < texto.size() && texto.at(i + 1) == u'\n' ? 2 : 1;
    if (usado + Custo(texto.at(i)) > espaco) break;
    usado += Custo(texto.at(i));
    i += passo;
  }
  return texto.left(i);
}

qsizetype Tamanho(const QStringList &pecas, qsizetype de, qsizetype ate) {
  qsizetype total = 0;
  for (qsizetype i = std::max<qsizetype>(0, de); i < std::min(ate, pecas.size()); ++i) total += pecas.at(i).size();
  return total;
}

}  // namespace

MemoTextoLigado::MemoTextoLigado(int maximo, QWidget *parent) : TDBMemo(parent), limite_(maximo) {
  connect(this, &QPlainTextEdit::textChanged, this, [this] {
    if (mostrando_) return;
    Acompanha();
    limite_.Mudou(Tamanho(pecas_, 0, pecas_.size()));
    emit textoAlterado();
  });
}

void MemoTextoLigado::setTexto(const QString &texto) {
  limite_.Mostrou(texto.size());
  if (texto == Texto()) return;
  mostrando_ = true;
  setPlainText(texto);
  documento_ = document()->toRawText();
  pecas_ = PecasDe(texto);
  // The document splits a value as PecasDe does; should it ever not, each
  // of its characters stands for itself.
  if (pecas_.size() != documento_.size()) {
    pecas_.clear();
    for (QChar c : documento_) pecas_ << (EhQuebra(c) ? kQuebra : QString(c));
  }
  // Setting the text cleared the undo history: the value shown is where
  // undoing stops.
  estados_.assign(1, {documento_, pecas_});
  moveCursor(QTextCursor::Start);
  mostrando_ = false;
}

void MemoTextoLigado::Acompanha() {
  const QString atual = document()->toRawText();
  if (atual == documento_) return;
  // The change lies between what it left of the text before, at its start
  // and at its end; only the characters in between are new.
  const qsizetype menor = std::min(atual.size(), documento_.size());
  qsizetype inicio = 0;
  while (inicio < menor && atual.at(inicio) == documento_.at(inicio)) ++inicio;
  qsizetype fim = 0;
  while (fim < menor - inicio && atual.at(atual.size() - 1 - fim) == documento_.at(documento_.size() - 1 - fim)) ++fim;
  documento_ = atual;
  const qsizetype passo = document()->availableUndoSteps();
  if (passo < qsizetype(estados_.size()) && estados_[passo].documento == atual) {
    // An undo or a redo gives back a text as it was, with the characters
    // it had.
    pecas_ = estados_[passo].pecas;
    return;
  }
  QStringList pecas = pecas_.mid(0, inicio);
  for (qsizetype i = inicio; i < atual.size() - fim; ++i)
    pecas << (EhQuebra(atual.at(i)) ? kQuebra : QString(atual.at(i)));
  pecas += pecas_.mid(pecas_.size() - fim);
  // A lone CR brought next to a lone LF would read as one line break where
  // the memo shows two: the CR goes as CR LF.
  for (qsizetype i = std::max<qsizetype>(0, inicio - 1); i + 1 < pecas.size() && i < atual.size() - fim; ++i)
    if (pecas.at(i) == QStringLiteral("\r") && pecas.at(i + 1).startsWith(u'\n')) pecas[i] = kQuebra;
  pecas_ = pecas;
  // A new change leaves nothing to redo: the states after it are gone.
  if (!document()->isRedoAvailable()) estados_.resize(passo);
  if (passo >= qsizetype(estados_.size())) estados_.resize(passo + 1);
  estados_[passo] = {atual, pecas_};
}

qsizetype MemoTextoLigado::Espaco() const {
  const QTextCursor cursor = textCursor();
  return limite_.Espaco(Tamanho(pecas_, 0, pecas_.size()),
                        Tamanho(pecas_, cursor.selectionStart(), cursor.selectionEnd()));
}

void MemoTextoLigado::keyPressEvent(QKeyEvent *e) {
  if (!isReadOnly() && limite_.Limita()) {
    Acompanha();
    const QString texto = e->text();
    const bool quebra =
        e->matches(QKeySequence::InsertParagraphSeparator) || e->matches(QKeySequence::InsertLineSeparator);
    const bool digita = !texto.isEmpty() && (texto.at(0).isPrint() || (texto.at(0) == u'\t' && !tabChangesFocus())) &&
                        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    const qsizetype espaco = Espaco();
    if (quebra && espaco < 2) {
      e->accept();
      return;
    }
    if (!quebra && digita && Cabe(texto, espaco) != texto) {
      // The key types what fits, or nothing.
      e->accept();
      const QString cabe = Cabe(texto, espaco);
      if (!cabe.isEmpty()) insertPlainText(cabe);
      return;
    }
  }
  TDBMemo::keyPressEvent(e);
}

void MemoTextoLigado::inputMethodEvent(QInputMethodEvent *e) {
  if (!limite_.Limita() || e->commitString().isEmpty()) {
    TDBMemo::inputMethodEvent(e);
    return;
  }
  Acompanha();
  const QString cabe = Cabe(e->commitString(), Espaco() + e->replacementLength());
  if (cabe == e->commitString()) {
    TDBMemo::inputMethodEvent(e);
    return;
  }
  QInputMethodEvent parte(e->preeditString(), e->attributes());
  parte.setCommitString(cabe, e->replacementStart(), e->replacementLength());
  TDBMemo::inputMethodEvent(&parte);
  e->setAccepted(parte.isAccepted());
}

void MemoTextoLigado::insertFromMimeData(const QMimeData *source) {
  // What is not text (an empty clipboard among it) the plain memo handles.
  if (!source || !limite_.Limita() || !source->hasText()) {
    TDBMemo::insertFromMimeData(source);
    return;
  }
  // A drop inside the memo has taken the moved text away already.
  Acompanha();
  const QString texto = source->text();
  const QString cabe = Cabe(texto, Espaco());
  if (cabe == texto) {
    TDBMemo::insertFromMimeData(source);
    return;
  }
  cortado_ = true;
  QMimeData parte;
  parte.setText(cabe);
  TDBMemo::insertFromMimeData(&parte);
}

void MemoTextoLigado::dropEvent(QDropEvent *e) {
  // A text dragged in from elsewhere and cut to the limit is a copy: the
  // place it came from keeps it whole. Where the drag allows no copy, a text
  // that does not fit is refused.
  const bool move = e->source() != this && e->dropAction() == Qt::MoveAction;
  const QMimeData *dados = e->mimeData();
  if (move && limite_.Limita() && !isReadOnly() && !(e->possibleActions() & Qt::CopyAction) && dados &&
      dados->hasText()) {
    Acompanha();
    if (Cabe(dados->text(), limite_.Espaco(Tamanho(pecas_, 0, pecas_.size()), 0)) != dados->text()) {
      e->ignore();
      return;
    }
  }
  cortado_ = false;
  TDBMemo::dropEvent(e);
  if (move && cortado_ && e->isAccepted()) e->setDropAction(Qt::CopyAction);
  cortado_ = false;
}

}  // namespace vorda::comp
