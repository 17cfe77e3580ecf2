/*
 * Keeps one widget property and one dataset field in step. The constructor picks the property,
 * hooks the property's notify signal to userChanged, watches the widget for focus loss and watches
 * the dataset for state and record changes. refresh pushes the field's value into the property,
 * userChanged marks the widget as modified_, and updateRecord pulls the property back into the
 * field. refreshing_ is shared by all three, so that a value being shown or written is never taken
 * for an edit by the user.
 */
#include "platform/data/DataLink.h"

#include <QEvent>
#include <QMetaMethod>

#include "platform/data/DataSet.h"
#include "platform/data/Field.h"

namespace vorda::data {

DataLink::DataLink(QWidget *widget, DataSet &dataSet, const QString &fieldName, const QByteArray &property)
    : QObject(widget), widget_(widget), dataSet_(&dataSet), fieldName_(fieldName) {
  const QMetaObject *mo = widget->metaObject();
  // A name the widget lacks gives an invalid property, and refresh then does nothing.
  property_ = property.isEmpty() ? mo->userProperty() : mo->property(mo->indexOfProperty(property.constData()));
  // Without a notify signal modified_ is never set, so updateRecord never writes.
  if (property_.hasNotifySignal()) {
    const int slot = metaObject()->indexOfSlot("userChanged()");
    connect(widget, property_.notifySignal(), this, metaObject()->method(slot));
  }
  widget->installEventFilter(this);
  dataSet.attachLink(this);
  // A scroll always comes with recordChanged(-1), and an open or close with
  // stateChanged: these two are enough to show every change once.
  connect(&dataSet, &DataSet::stateChanged, this, &DataLink::refresh);
  connect(&dataSet, &DataSet::recordChanged, this, [this](int index) {
    const Field *f = field();
    // A negative index is a scroll; otherwise only a change to this link's own field repaints it.
    if (index < 0 || (f && f->Index() == index)) refresh();
  });
  refresh();
}

DataLink::~DataLink() {
  if (dataSet_) dataSet_->detachLink(this);
}

Field *DataLink::field() const {
  if (!dataSet_ || !dataSet_->Active()) return nullptr;
  return dataSet_->FindField(fieldName_);
}

void DataLink::refresh() {
  // Writing the property fires its notify signal, which userChanged ignores while refreshing_ is
  // set.
  if (!widget_ || !property_.isValid() || refreshing_) return;
  refreshing_ = true;
  const Field *f = field();
  const QVariant v = f ? f->Value() : QVariant();
  const int type = property_.metaType().id();
  QVariant shown;
  // NULL shows as the property type's default value, for example an empty text or an unchecked
  // box.
  if (v.isNull()) shown = QVariant(property_.metaType());
  else if (type == QMetaType::QString) shown = f->AsString();
  else if (type == QMetaType::Bool) shown = f->AsBoolean();
  else if (type == QMetaType::QDate) shown = f->AsDate();
  else if (type == QMetaType::QDateTime) shown = f->AsDateTime();
  else shown = v;
  property_.write(widget_, shown);
  modified_ = false;
  refreshing_ = false;
}

void DataLink::userChanged() {
  if (!refreshing_) modified_ = true;
}

void DataLink::updateRecord() {
  if (!modified_ || !widget_ || !dataSet_) return;
  const DataSetState s = dataSet_->State();
  if (s != DataSetState::Edit && s != DataSetState::Insert) return;
  Field *f = field();
  if (!f) return;
  const QVariant v = property_.read(widget_);
  // Setting the field raises recordChanged, and refresh returns early instead of overwriting the
  // widget.
  refreshing_ = true;
  try {
    if (v.metaType().id() == QMetaType::QString) {
      const QString text = v.toString();
      if (text.isEmpty()) f->Clear();
      else f->setAsString(text);
    } else {
      f->setValue(v);
    }
  } catch (...) {
    // modified_ stays set, so the next focus loss or post tries the write again.
    refreshing_ = false;
    throw;
  }
  refreshing_ = false;
  modified_ = false;
}

bool DataLink::eventFilter(QObject *watched, QEvent *event) {
  if (writesOnFocusOut_ && watched == widget_ && event->type() == QEvent::FocusOut) updateRecord();
  return QObject::eventFilter(watched, event);
}

}  // namespace vorda::data
