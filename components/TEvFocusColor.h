#pragma once
// Gives the control holding the keyboard focus, in any window, a background
// colour (and optionally a font) of its own, and gives the previous control
// its own palette and font back when the focus moves on. At most one control
// is coloured at a time, application-wide; a control being destroyed is
// never touched.
#include <QColor>
#include <QFlags>
#include <QFont>
#include <QObject>
#include <QStringList>
#include <functional>

#include "platform/ui/Ligacao.h"

class QWidget;

class TEvFocusColor : public QObject {
  Q_OBJECT
 public:
  enum TEvFocusControl {
    fcEdit = 1 << 0,
    fcMemo = 1 << 1,
    fcComboBox = 1 << 2,
    fcListBox = 1 << 3,
    fcRichEdit = 1 << 4,
    fcTreeView = 1 << 5,
    fcListView = 1 << 6,
  };
  Q_DECLARE_FLAGS(TEvFocusControls, TEvFocusControl)

  // The handler may set `permite` to false to leave `controle` alone.
  using TEvFocusChangingEvent = std::function<void(QObject *sender, QWidget *controle, bool &permite)>;

  // The font starts as a copy of the owner window's font (when the owner is a widget).
  explicit TEvFocusColor(QObject *owner = nullptr);
  ~TEvFocusColor() override;

  bool ChangeColor() const { return changeColor_; }
  void setChangeColor(bool muda);
  bool ChangeFont() const { return changeFont_; }
  void setChangeFont(bool muda);
  QColor Color() const { return color_; }
  void setColor(const QColor &cor);
  QFont Font() const { return font_; }
  void setFont(const QFont &fonte);
  TEvFocusControls Controls() const { return controls_; }
  void setControls(TEvFocusControls tipos);
  // Further class names affected (compared without regard to case).
  QStringList SpecialControls() const { return specialControls_; }
  void setSpecialControls(const QStringList &classes);
  int SkipTag() const { return skipTag_; }
  // Controls whose tag equals it are skipped; 0 skips nothing.
  void setSkipTag(int tag);

  TEvFocusChangingEvent OnChangeControl;

  // The control coloured now, if any.
  static QWidget *Colorido();

 private:
  bool Qualifica(QWidget *w) const;
  // Restores the coloured control and colours `ativo` when it qualifies.
  void AtivoMudou(QWidget *ativo);
  void Reaplica();

  bool changeColor_ = true;
  bool changeFont_ = true;
  QColor color_;
  QFont font_;
  TEvFocusControls controls_ = TEvFocusControls(fcEdit | fcMemo | fcComboBox | fcListBox | fcRichEdit);
  QStringList specialControls_;
  int skipTag_ = 0;
  // The application's changes of focus, ended before the members above go.
  vorda::ui::Ligacao acompanhaFoco_;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(TEvFocusColor::TEvFocusControls)
