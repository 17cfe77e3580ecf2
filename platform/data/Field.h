#pragma once
#include <QByteArray>
#include <QDateTime>
#include <QFlags>
#include <QString>
#include <QVariant>
#include <functional>

#include "platform/data/FieldDefs.h"

namespace vorda::data {

class DataSet;

// Which statements of ApplyUpdates may name a field. A field outside the
// update table (a joined or computed column) is never written, whatever its
// flags say.
enum class ProviderFlag { InUpdate = 1, InWhere = 2, InKey = 4 };
Q_DECLARE_FLAGS(ProviderFlags, ProviderFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(ProviderFlags)

// One column of a client dataset. Reading gives the value of the current
// record (the edit buffer while editing); writing needs the dataset in edit
// or insert state and converts to the field's type: text is cut to Width(),
// money rounded to its decimals, text into numbers and dates parsed.
class Field {
 public:
  Field(vorda::data::DataSet &dataSet, int index, const FieldDef &def);

  vorda::data::DataSet &DataSet() const { return dataSet_; }
  int Index() const { return index_; }
  const QString &FieldName() const { return def_.name; }
  FieldType DataType() const { return def_.type; }
  // Characters of a text as the field is declared: what an edit lets the
  // user type.
  int Size() const { return def_.size; }
  // Characters of a text the field keeps (0: no limit): its size, or the
  // width of a wider column or file field it was filled from, so that a
  // value read goes back whole.
  int Width() const;
  // The characters of the text column (or file field) the field was last
  // filled from; 0 when not known.
  int ColumnWidth() const { return columnWidth_; }
  void setColumnWidth(int width) { columnWidth_ = width; }
  // Decimals a money field keeps.
  int Scale() const;
  bool FixedChar() const { return def_.fixedChar; }
  const FieldDef &def() const { return def_; }

  bool Required() const { return def_.required; }
  void setRequired(bool v) { def_.required = v; }
  bool ReadOnly() const { return readOnly_; }
  void setReadOnly(bool v) { readOnly_ = v; }
  bool Visible() const { return visible_; }
  void setVisible(bool v) { visible_ = v; }
  QString DisplayLabel() const { return displayLabel_.isEmpty() ? def_.name : displayLabel_; }
  void setDisplayLabel(const QString &v) { displayLabel_ = v; }
  // A picture format: "#,0.00;-#,0.00" for numbers, "dd/mm/yyyy" for dates.
  const QString &DisplayFormat() const { return displayFormat_; }
  void setDisplayFormat(const QString &v) { displayFormat_ = v; }
  // How grids place the value across its cell; none: numbers to the right,
  // everything else to the left.
  Qt::Alignment Alignment() const { return alignment_; }
  void setAlignment(Qt::Alignment v) { alignment_ = v; }

  // The table column this field is written to (its name when empty) and
  // whether it belongs to the table the dataset updates.
  QString Origin() const { return origin_.isEmpty() ? def_.name : origin_; }
  void setOrigin(const QString &column) { origin_ = column; }
  bool InUpdateTable() const { return inUpdateTable_; }
  void setInUpdateTable(bool v) { inUpdateTable_ = v; }
  ProviderFlags providerFlags() const { return flags_; }
  // Bytes of the integer the column keeps the number in (2, 4 or 8; 0 when
  // not known, taken as 8): an integer or money field refuses what the
  // column cannot hold, and every number field NaN and the infinities.
  int ColumnBytes() const { return columnBytes_; }
  void setColumnBytes(int bytes) { columnBytes_ = bytes; }
  void setProviderFlags(ProviderFlags f) { flags_ = f; }

  QVariant Value() const;
  void setValue(const QVariant &v);
  QVariant OldValue() const;
  bool IsNull() const;
  void Clear() { setValue(QVariant()); }

  QString AsString() const;
  void setAsString(const QString &v);
  int AsInteger() const { return static_cast<int>(AsLargeInt()); }
  void setAsInteger(qint64 v) { setValue(v); }
  qint64 AsLargeInt() const;
  double AsFloat() const;
  void setAsFloat(double v) { setValue(v); }
  double AsCurrency() const { return AsFloat(); }
  void setAsCurrency(double v) { setValue(v); }
  QDateTime AsDateTime() const;
  void setAsDateTime(const QDateTime &v) { setValue(v); }
  // The date or the time alone, read without building a date-time.
  QDate AsDate() const;
  QTime AsTime() const;
  void setAsDate(const QDate &v) { setValue(v); }
  bool AsBoolean() const;
  void setAsBoolean(bool v) { setValue(v); }
  // The value as the grid shows it (display format applied); empty for NULL.
  QString DisplayText() const;

  // Converts a value to what this field keeps; throws DataSetError when the
  // value does not fit the type.
  QVariant convert(const QVariant &v) const { return convert(v, Width()); }
  // The same for a value the dataset is filled with (read from the database
  // or from a file): a text comes in whole, whatever the field's width.
  QVariant convertLoaded(const QVariant &v) const { return convert(v, 0); }
  // Text of a stored value, as AsString gives it.
  QString textOf(const QVariant &v) const;
  // Text of a stored value, as DisplayText gives it.
  QString displayTextOf(const QVariant &v) const;

  // Fired after the value of the current record changed.
  std::function<void(Field &)> OnChange;

 private:
  // A text longer than `width` characters is cut (0: never).
  QVariant convert(const QVariant &v, int width) const;
  QVariant parseText(const QString &text) const;
  // The integers an integer field, or a money field in units of its
  // decimals, may hold.
  void range(qint64 &low, qint64 &high) const;
  // Raises the range error unless `scaled` (the value in those units) fits.
  void checkRange(long double scaled, const QString &shown) const;

  vorda::data::DataSet &dataSet_;
  int index_;
  FieldDef def_;
  bool readOnly_ = false;
  bool visible_ = true;
  bool inUpdateTable_ = false;
  int columnBytes_ = 0;
  int columnWidth_ = 0;
  ProviderFlags flags_ = ProviderFlag::InUpdate | ProviderFlag::InWhere;
  QString displayLabel_, displayFormat_, origin_;
  Qt::Alignment alignment_;
};

}  // namespace vorda::data
