#pragma once
// The title panel of the registry windows and dialogs: a bold white caption
// on a vertical gradient. `rotulo`, when given, receives the caption label.
#include <QString>

class QLabel;
class QWidget;

QWidget *CriaPainelTitulo(const QString &texto, QWidget *parent, QLabel **rotulo = nullptr);
