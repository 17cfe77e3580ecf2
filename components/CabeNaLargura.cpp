#include "components/CabeNaLargura.h"

#include <QEvent>
#include <QHeaderView>
#include <QPointer>
#include <QScrollBar>
#include <QTableView>
#include <QTimer>

namespace vorda::comp {

namespace {

class Ajuste : public QObject {
 public:
  explicit Ajuste(QTableView *grade)
      : QObject(grade), grade_(grade), area_(grade->viewport()), titulos_(grade->horizontalHeader()->viewport()) {
    area_->installEventFilter(this);
    QHeaderView *h = grade->horizontalHeader();
    // Resizes by the program arrive in bursts: one fit after each burst.
    connect(h, &QHeaderView::sectionResized, this, [this](int, int, int) {
      if (!ajustando_ && !arrastando_) agenda();
    });
    titulos_->installEventFilter(this);
  }

 protected:
  // Compares with the pointers kept: the grid may be half destroyed when its
  // last events arrive.
  bool eventFilter(QObject *objeto, QEvent *evento) override {
    if (evento->type() == QEvent::Resize && objeto == area_) agenda();
    // A column the user drags wider stays as wide as the user made it.
    if (objeto == titulos_) {
      if (evento->type() == QEvent::MouseButtonPress) arrastando_ = true;
      if (evento->type() == QEvent::MouseButtonRelease) arrastando_ = false;
    }
    return false;
  }

 private:
  void agenda() {
    if (pendente_) return;
    pendente_ = true;
    QTimer::singleShot(0, this, [this] {
      pendente_ = false;
      ajusta();
    });
  }

  void ajusta() {
    if (!grade_ || !grade_->model()) return;
    QHeaderView *h = grade_->horizontalHeader();
    const int livre = grade_->viewport()->width();
    if (livre <= 0) return;
    int total = 0, maior = -1;
    for (int c = 0; c < h->count(); ++c) {
      if (h->isSectionHidden(c)) continue;
      total += h->sectionSize(c);
      if (maior < 0 || h->sectionSize(c) > h->sectionSize(maior)) maior = c;
    }
    if (maior < 0 || total <= livre) return;
    const QString titulo = grade_->model()->headerData(maior, Qt::Horizontal).toString();
    const int minimo = h->fontMetrics().horizontalAdvance(titulo) + 16;
    const int nova = std::max(minimo, h->sectionSize(maior) - (total - livre));
    ajustando_ = true;
    h->resizeSection(maior, nova);
    ajustando_ = false;
  }

  QPointer<QTableView> grade_;
  QObject *area_;
  QObject *titulos_;
  bool pendente_ = false;
  bool ajustando_ = false;
  bool arrastando_ = false;
};

}  // namespace

void CabeNaLargura(QTableView *grade) {
  if (!grade) return;
  grade->setTextElideMode(Qt::ElideRight);
  new Ajuste(grade);
}

}  // namespace vorda::comp
