#pragma once
// The month calendar of the date edits: a borderless, stay-on-top window of
// 179 x 131 with the month panel, the month up-down, the close button and a
// 7 x 7 day grid (day names, then six weeks from the Sunday on or before the
// first of the month). The plain edits share one, opened modally; the
// data-aware edits share another, opened modeless. It closes when the edit
// that opened it is destroyed and never writes into a destroyed edit.
#include <QDate>
#include <QDialog>
#include <QPointer>

#include "components/JanelaFlutuante.h"

class QLabel;
class QTableWidget;
class QToolButton;
class TEvCustomDateEdit;

class TFrmDateEdCal : public QDialog {
  Q_OBJECT
 public:
  explicit TFrmDateEdCal(QWidget *parent = nullptr);

  // Remembers `dono`, takes `data` as the active date and fills its month.
  void Prepara(TEvCustomDateEdit *dono, const QDate &data);
  QDate ActiveDate() const { return FActiveDate; }
  TEvCustomDateEdit *Dono() const { return FOnwerEdt; }

  // The date a day cell holds (rows 1 to 6); null for the day-name row.
  QDate DataDaCelula(int linha, int coluna) const;

  // Right arrow: next month (Shift: next year, Ctrl: ten years); left arrow
  // the reverse. The day is limited to the new month's length.
  void UpDownMonthClick(bool direita, Qt::KeyboardModifiers modificadores);
  // Choosing the active date: the owner edit takes it, then the window closes.
  void StrGridDblClick();
  void BtnCloseClick() { Fecha(); }
  // Closes without choosing: the owner edit is entered anew.
  void Fecha();

  QWidget *PanBack = nullptr;
  QLabel *PanMonth = nullptr;
  QWidget *UpDownMonth = nullptr;
  QToolButton *BtnClose = nullptr;
  QTableWidget *StrGrid = nullptr;

 protected:
  bool eventFilter(QObject *objeto, QEvent *evento) override;
  void changeEvent(QEvent *e) override;

 private:
  void Dispoe();
  void FormCreate();
  void PreencheMes();
  void StrGridClick(int linha, int coluna);
  void PintaMes(bool ativa);

  QDate FActiveDate;
  bool FChangingCel = false;
  QPointer<TEvCustomDateEdit> FOnwerEdt;
  vorda::comp::JanelaFlutuante flutuante_{this};
  QToolButton *setaEsquerda_ = nullptr;
  QToolButton *setaDireita_ = nullptr;
  Qt::KeyboardModifiers modificadoresDoClique_;
};

// The data-aware edits' calendar is the same window.
using TFrmDBDateEdCal = TFrmDateEdCal;
