#pragma once
// The flat button inside the right edge of the in-house edits. In its up
// state it draws two one-pixel 3-D frames over the platform painting.
#include <QPixmap>
#include <QToolButton>

class TEvEditBtnBtn : public QToolButton {
  Q_OBJECT
 public:
  explicit TEvEditBtnBtn(QWidget *parent = nullptr);

  // Shows the first image of a glyph strip (see Glifos::NumeroDeImagens).
  void DefineGlifo(const QPixmap &glifo);

 protected:
  void paintEvent(QPaintEvent *e) override;
};

// The same button under the names the date and number edits give it.
using TEvBtnDateEdit = TEvEditBtnBtn;
using TEvBtnDBDateEdit = TEvEditBtnBtn;
using TEvBtnDBNumEdit = TEvEditBtnBtn;
