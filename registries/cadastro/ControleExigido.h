#pragma once
// The windows' typed access to a control of their panel: a name the panel
// does not have, or a control of another class, is a fault of the window's
// description and fails loudly instead of giving a null control.
#include <QObject>
#include <QString>

#include "registries/cadastro/CadastroDescricao.h"

template <class T>
T *ControleExigido(QObject *controle, const QString &nome) {
  T *c = qobject_cast<T *>(controle);
  if (!c)
    throw vorda::cad::DescricaoInvalida((QStringLiteral("the panel has no ") +
                                         QString::fromLatin1(T::staticMetaObject.className()) +
                                         QStringLiteral(" named \"") + nome + QLatin1Char('"'))
                                            .toStdString());
  return c;
}
