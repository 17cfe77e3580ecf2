#pragma once
// Widgets shared by the registry windows and dialogs.
#include <QString>

class QHBoxLayout;
class QLabel;
class QRadioButton;
class QVBoxLayout;
class QWidget;
class TMaskEdit;
class TRzBitBtn;

// The title panel: a bold white caption on a vertical gradient. `rotulo`,
// when given, receives the caption label.
QWidget *CriaPainelTitulo(const QString &texto, QWidget *parent, QLabel **rotulo = nullptr);

// A button of a registry window: named, never a default button, at least 90
// pixels wide, with `tag` when not 0. Enter presses it while it has the
// focus, as it does every button (the application's EnterNoBotao).
TRzBitBtn *CriaBotaoCadastro(const char *nome, const QString &legenda, int tag, QWidget *pai);

// The search bar of a list page: the search edit (named `nomeEdit`, upper
// case), the "Código"/"Descrição" choice (description ticked) and the
// "Pesquisar" button, in one row.
struct BarraPesquisa {
  QHBoxLayout *linha;
  TMaskEdit *edit;
  QRadioButton *codigo, *descricao;
  TRzBitBtn *pesquisar;
};
BarraPesquisa CriaBarraPesquisa(const char *nomeEdit, QWidget *pai);

// The footer of a list page, added to `pagina`: the hint that a title click
// sorts, and the record count label (named "pnMsg"), which it returns.
QLabel *CriaRodapeLista(QVBoxLayout *pagina, QWidget *pai);
