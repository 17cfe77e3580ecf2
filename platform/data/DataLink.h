#pragma once
#include <QByteArray>
#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

namespace vorda::data {

class DataSet;
class Field;

// Binds one widget to one field of a dataset. The widget shows the field of
// the current record through one property (its user property unless named:
// a line edit's text, a check box's checked, a date edit's date, ...) and
// follows scrolls, edits, state changes, opening and closing. What the user
// changed is written to the field before a post and when the widget loses
// the focus while the dataset is in edit or insert state; an emptied text
// clears the field (NULL). The link lives as long as the widget.
class DataLink : public QObject {
  Q_OBJECT
 public:
  DataLink(QWidget *widget, DataSet &dataSet, const QString &fieldName, const QByteArray &property = {});
  ~DataLink() override;

  QWidget *widget() const { return widget_; }
  const QString &fieldName() const { return fieldName_; }
  // The bound field, null while the dataset is closed or lacks it.
  Field *field() const;
  // Shows the field's value in the widget.
  void refresh();
  // Writes the widget's value into the field when the user changed it.
  void updateRecord();
  // Whether losing the focus writes the field (on by default). A widget
  // that writes on its own exit, after its own checks, switches it off; the
  // write before a post stays.
  void setWritesOnFocusOut(bool writes) { writesOnFocusOut_ = writes; }

 private slots:
  void userChanged();

 private:
  bool eventFilter(QObject *watched, QEvent *event) override;

  QPointer<QWidget> widget_;
  QPointer<DataSet> dataSet_;
  QString fieldName_;
  QMetaProperty property_;
  bool modified_ = false;
  bool refreshing_ = false;
  bool writesOnFocusOut_ = true;
};

}  // namespace vorda::data
