#pragma once
#include <QString>
#include <exception>
#include <stdexcept>

namespace vorda::data {

// The one exception type of the data layer. Its texts are English and come
// only from Texts below: the failure reporting recognises them by their words.
class DataSetError : public std::runtime_error {
 public:
  explicit DataSetError(const QString &mensagem);
  const QString &mensagem() const { return mensagem_; }

 private:
  QString mensagem_;
};

// A silent abort: an event handler raises it to stop the operation under way
// (an insert the window refuses, a post error already reported). Whoever
// catches exceptions for display must show nothing for it.
class Abort : public std::exception {
 public:
  const char *what() const noexcept override;
};

// Every text the data layer raises, in one place. A field name stays between
// single quotes; where a dataset name is given ("" for none) it comes first,
// followed by ": ", so the reporting can tell the table.
namespace Texts {
QString DataSetClosed();  // equals "Cannot perform this operation on a closed dataset"
QString DataSetOpen();
QString DataSetEmpty();  // contains "empty dataset"
QString NotEditing();    // contains "Dataset not in edit or insert mode"
QString DataSetReadOnly();
QString FieldNotFound(const QString &dataSet, const QString &field);
QString FieldTypeMismatch(const QString &dataSet, const QString &field);
QString FieldRequired(const QString &field);  // "Field 'X' must have a value"
QString FieldReadOnly(const QString &field);
QString FieldNameRepeated(const QString &field);
QString NoFieldsDefined();
QString KeyViolation();  // equals "Key violation"
QString InvalidInteger(const QString &text);
QString InvalidFloat(const QString &text);  // contains "is not a valid floating point"
QString InvalidDate(const QString &text);   // contains "a valid date"
QString InvalidTime(const QString &text);
QString InvalidDateTime(const QString &text);
QString InvalidBoolean(const QString &text);
// "V is not a valid value for field 'X'. The allowed range is L to H": a
// number that does not fit the field's column.
QString FieldRangeError(const QString &value, const QString &field, const QString &low, const QString &high);
// Text the database's code page cannot hold, refused before it is saved.
QString FieldBadCharacter(const QString &field, const QString &character);
// An operation that needs a client dataset met another kind.
QString InvalidTypecast();  // equals "Invalid class typecast"
QString NoIndexActive();
QString IndexNotFound(const QString &index);
QString MissingProvider();
QString NoUpdateTable();
QString NoKeyFields(const QString &table);
QString RecordChanged();  // an update that found no row
QString RecordDeleted();  // equals "Record/Key deleted": a delete that found no row
QString TooManyRecords(qint64 rows);
QString CannotOpenFile(const QString &path);
QString CannotWriteFile(const QString &path);
QString BadPacket(const QString &path, const QString &reason);
QString PacketNotXml();
QString PacketTruncated();
QString PacketMalformed(qint64 line, qint64 column);
QString PacketNoName();
QString PacketNoFields();
QString PacketUnknownType(const QString &field, const QString &type);
QString PacketBadValue(const QString &field, const QString &value);
QString PacketBadRowState(const QString &state);
QString PacketTooLarge();
QString PacketBadCharacter(const QString &field, const QString &character);
QString PacketWriteFailed();
}  // namespace Texts

}  // namespace vorda::data
