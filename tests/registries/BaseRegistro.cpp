/*
 * Implements the shared registry-test helpers. The second connection is pointed at the year
 * database so that reads and another user's changes go outside the data module's own work. The
 * destructor rolls back whatever transaction the test left open.
 */
#include "tests/registries/BaseRegistro.h"

#include <QApplication>
#include <QDate>
#include <QTest>

#include "core/Transacao.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"

namespace vorda::test {

BaseRegistro::BaseRegistro(const QStringList &linhasIniciais) : BaseDoAno(linhasIniciais) {
  outra.params().database = programa.base();
}

BaseRegistro::~BaseRegistro() {
  // Any failure of the rollback is swallowed, so the destructor never throws.
  try {
    Transacao(QStringLiteral("ROLLBACK"));
  } catch (...) {}
}

QStringList BaseRegistro::linhas(const QString &sql) {
  QStringList r;
  // Each call opens its own read-only transaction on the other connection.
  vorda::db::Transaction tr(outra, vorda::db::Transaction::Mode::ReadOnly);
  vorda::db::Statement st(outra, tr, sql);
  st.execute();
  while (st.next()) {
    QStringList valores;
    for (int i = 0; i < st.columnCount(); ++i) {
      const QVariant v = st.get(i);
      if (v.isNull()) valores << QStringLiteral("NULL");
      else if (v.typeId() == QMetaType::QDate) valores << v.toDate().toString(Qt::ISODate);
      else valores << v.toString();
    }
    r << valores.join(QLatin1Char('|'));
  }
  return r;
}

void BaseRegistro::outroUsuario(const QString &sql) { vorda::db::executeAndCommit(outra, sql); }

void BaseRegistro::digita(QWidget *w, const QString &texto) {
  // Focus comes first, with the events processed, so the widget's focus-in handling has run before
  // the keys arrive.
  w->setFocus(Qt::TabFocusReason);
  QApplication::processEvents();
  QTest::keyClicks(w, texto);
}

}  // namespace vorda::test
