#include "platform/ui/Widgets.h"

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

QColor CorBGR(int cor) {
  const auto v = static_cast<unsigned>(cor);
  return QColor(int(v & 0xFFu), int((v >> 8) & 0xFFu), int((v >> 16) & 0xFFu));
}
