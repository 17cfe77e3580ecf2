#include "platform/ui/Widgets.h"

#include <QApplication>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>

#include "platform/text/Cp1252.h"

#include <QObject>
#include <QVariant>

int Tag(const QObject *objeto) { return objeto ? objeto->property("tag").toInt() : 0; }

void DefineTag(QObject *objeto, int tag) {
  if (objeto) objeto->setProperty("tag", tag);
}

QString ImeName(const QObject *objeto) { return objeto ? objeto->property("ImeName").toString() : QString(); }

void DefineImeName(QObject *objeto, const QString &nome) {
  if (objeto) objeto->setProperty("ImeName", nome);
}

void ModoTeclado(QWidget *w) { w->window()->setAttribute(Qt::WA_KeyboardFocusChange); }

QColor CorBGR(int cor) {
  const auto v = static_cast<unsigned>(cor);
  return QColor(int(v & 0xFFu), int((v >> 8) & 0xFFu), int((v >> 16) & 0xFFu));
}

// --- Windows-1252 only ---------------------------------------------------------

namespace {
bool cabeNoCp1252(const QString &texto) { return vorda::text::foraDoCp1252(texto).isEmpty(); }
}  // namespace

ValidadorCp1252::ValidadorCp1252(QObject *parent, QValidator *interno) : QValidator(parent), interno_(interno) {
  if (interno_) interno_->setParent(this);
}

QValidator::State ValidadorCp1252::validate(QString &texto, int &posicao) const {
  if (!cabeNoCp1252(texto)) {
    QApplication::beep();
    return Invalid;
  }
  return interno_ ? interno_->validate(texto, posicao) : Acceptable;
}

void ValidadorCp1252::fixup(QString &texto) const {
  if (interno_) interno_->fixup(texto);
}

void AceitaSoCp1252(QLineEdit *edit) {
  auto *atual = const_cast<QValidator *>(edit->validator());
  if (qobject_cast<ValidadorCp1252 *>(atual)) return;
  edit->setValidator(new ValidadorCp1252(edit, atual));
}

void MemoCp1252::keyPressEvent(QKeyEvent *e) {
  if (!e->text().isEmpty() && !cabeNoCp1252(e->text())) {
    QApplication::beep();
    e->accept();
    return;
  }
  QPlainTextEdit::keyPressEvent(e);
}

void MemoCp1252::inputMethodEvent(QInputMethodEvent *e) {
  if (!cabeNoCp1252(e->commitString())) {
    QApplication::beep();
    QInputMethodEvent semTexto(e->preeditString(), e->attributes());
    QPlainTextEdit::inputMethodEvent(&semTexto);
    return;
  }
  QPlainTextEdit::inputMethodEvent(e);
}

bool MemoCp1252::canInsertFromMimeData(const QMimeData *source) const {
  return QPlainTextEdit::canInsertFromMimeData(source) && (!source->hasText() || cabeNoCp1252(source->text()));
}

void MemoCp1252::insertFromMimeData(const QMimeData *source) {
  // An empty clipboard or selection offers no format at all, and the text
  // edit does not survive being handed one: such a paste does nothing.
  if (!source || source->formats().isEmpty()) return;
  if (source->hasText() && !cabeNoCp1252(source->text())) {
    QApplication::beep();
    return;
  }
  QPlainTextEdit::insertFromMimeData(source);
}

// --- data grid -------------------------------------------------------------------

namespace {

// The focus frame of a grid: a child laid over its cells, above the
// viewport, so that scrolling the cells never moves it; the mouse goes
// through it.
class MolduraDeFoco : public QWidget {
 public:
  explicit MolduraDeFoco(QAbstractScrollArea *grade) : QWidget(grade), viewport_(grade->viewport()) {
    setObjectName(QStringLiteral("MolduraDeFoco"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    viewport_->installEventFilter(this);
    hide();
  }

  void mostra(bool visivel) {
    setGeometry(viewport_->geometry());
    setVisible(visivel);
    if (visivel) raise();
  }

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (objeto == viewport_ && (evento->type() == QEvent::Resize || evento->type() == QEvent::Move))
      setGeometry(viewport_->geometry());
    return false;
  }

  void paintEvent(QPaintEvent *) override {
    QPainter p(this);
    QPen caneta(palette().color(QPalette::Active, QPalette::Highlight), 2);
    caneta.setJoinStyle(Qt::MiterJoin);
    p.setPen(caneta);
    p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
  }

 private:
  QWidget *viewport_;
};

}  // namespace

TDBGrid::TDBGrid(QWidget *parent) : QTableView(parent), molduraDeFoco_(new MolduraDeFoco(this)) {
  setTabKeyNavigation(false);
}

void TDBGrid::focusInEvent(QFocusEvent *e) {
  QTableView::focusInEvent(e);
  // The current cell shows where the arrows start: a grid reached with
  // none, or with one in a hidden column, gets the row's first shown cell.
  const QModelIndex atual = currentIndex();
  if (model() && model()->rowCount() > 0 && (!atual.isValid() || isColumnHidden(atual.column()))) {
    for (int visual = 0; visual < horizontalHeader()->count(); ++visual) {
      const int coluna = horizontalHeader()->logicalIndex(visual);
      if (isColumnHidden(coluna)) continue;
      setCurrentIndex(model()->index(atual.isValid() ? atual.row() : 0, coluna));
      break;
    }
  }
  static_cast<MolduraDeFoco *>(molduraDeFoco_)->mostra(true);
}

void TDBGrid::focusOutEvent(QFocusEvent *e) {
  QTableView::focusOutEvent(e);
  static_cast<MolduraDeFoco *>(molduraDeFoco_)->mostra(false);
}
