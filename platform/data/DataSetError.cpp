/*
 * Defines the dataset error types and every message text they carry. DataSetError keeps the
 * message as a QString and also passes it to std::runtime_error, so what() and the QString hold
 * the same text, while Abort has a fixed what(). The Texts functions build each message from a
 * template with arg placeholders. Those built through named are prefixed with the dataset name,
 * and the packet texts are reasons meant to be wrapped by BadPacket with the file path.
 */
#include "platform/data/DataSetError.h"

namespace vorda::data {

// toStdString converts to UTF-8, so accented messages reach what() intact.
DataSetError::DataSetError(const QString &mensagem) : std::runtime_error(mensagem.toStdString()), mensagem_(mensagem) {}

const char *Abort::what() const noexcept { return "Operation aborted"; }

namespace Texts {
namespace {
QString named(const QString &dataSet, const QString &text) {
  // An empty dataset name leaves the text bare; otherwise the result reads, for example, "Orders:
  // Field 'X' not found".
  return dataSet.isEmpty() ? text : dataSet + QStringLiteral(": ") + text;
}
}  // namespace

QString DataSetClosed() { return QStringLiteral("Cannot perform this operation on a closed dataset"); }
QString DataSetOpen() { return QStringLiteral("Cannot perform this operation on an open dataset"); }
QString DataSetEmpty() { return QStringLiteral("Cannot perform this operation on an empty dataset"); }
QString NotEditing() { return QStringLiteral("Dataset not in edit or insert mode"); }
QString DataSetReadOnly() { return QStringLiteral("Cannot modify a read-only dataset"); }
QString FieldNotFound(const QString &dataSet, const QString &field) {
  return named(dataSet, QStringLiteral("Field '%1' not found").arg(field));
}
QString FieldTypeMismatch(const QString &dataSet, const QString &field) {
  return named(dataSet, QStringLiteral("Field '%1' is not of the expected type").arg(field));
}
QString FieldRequired(const QString &field) { return QStringLiteral("Field '%1' must have a value").arg(field); }
QString FieldReadOnly(const QString &field) { return QStringLiteral("Field '%1' cannot be modified").arg(field); }
QString FieldNameRepeated(const QString &field) { return QStringLiteral("Duplicate field name '%1'").arg(field); }
QString InvalidTypecast() { return QStringLiteral("Invalid class typecast"); }
QString NoFieldsDefined() { return QStringLiteral("No fields defined. Cannot create dataset"); }
QString KeyViolation() { return QStringLiteral("Key violation"); }
QString InvalidInteger(const QString &text) { return QStringLiteral("'%1' is not a valid integer value").arg(text); }
QString InvalidFloat(const QString &text) {
  return QStringLiteral("'%1' is not a valid floating point value").arg(text);
}
QString InvalidDate(const QString &text) { return QStringLiteral("'%1' is not a valid date").arg(text); }
QString InvalidTime(const QString &text) { return QStringLiteral("'%1' is not a valid time").arg(text); }
QString InvalidDateTime(const QString &text) { return QStringLiteral("'%1' is not a valid date and time").arg(text); }
QString InvalidBoolean(const QString &text) { return QStringLiteral("'%1' is not a valid boolean value").arg(text); }
// All four strings are filled in one arg call, so a value that itself contains %2 is not
// substituted a second time.
QString FieldRangeError(const QString &value, const QString &field, const QString &low, const QString &high) {
  return QStringLiteral("%1 is not a valid value for field '%2'. The allowed range is %3 to %4")
      .arg(value, field, low, high);
}
namespace {
// The character's number, also for half of a pair standing alone.
uint codePoint(const QString &c) {
  // A high surrogate followed by a low one combines into one code point; otherwise only the first
  // unit counts.
  if (c.size() == 2 && c[0].isHighSurrogate() && c[1].isLowSurrogate()) return QChar::surrogateToUcs4(c[0], c[1]);
  // An empty string gives 0.
  return c.isEmpty() ? 0 : c[0].unicode();
}
}  // namespace

// The code point is written with U+ and at least four uppercase hex digits: a character of value 1
// gives "U+0001", and a pair beyond the basic plane gives five or six digits.
QString FieldBadCharacter(const QString &field, const QString &character) {
  return QStringLiteral(
             "O Campo '%1' contém o caractere \"%2\" (%3), que a Base de Dados não aceita. "
             "Retire-o ou troque-o antes de gravar.")
      .arg(field, character, QStringLiteral("U+%1").arg(codePoint(character), 4, 16, QLatin1Char('0')).toUpper());
}
QString NoIndexActive() { return QStringLiteral("No index currently active"); }
QString IndexNotFound(const QString &index) { return QStringLiteral("Index '%1' not found").arg(index); }
QString MissingProvider() { return QStringLiteral("Missing data provider or data packet"); }
QString NoUpdateTable() { return QStringLiteral("Unable to resolve records: table name not found"); }
QString NoKeyFields(const QString &table) {
  return QStringLiteral("Unable to find record. No key specified for table %1").arg(table);
}
QString RecordChanged() { return QStringLiteral("Record not found or changed by another user"); }
QString RecordDeleted() { return QStringLiteral("Record/Key deleted"); }
QString TooManyRecords(qint64 rows) {
  return QStringLiteral("Too many records found: %1 rows matched one change").arg(rows);
}
QString CannotOpenFile(const QString &path) {
  return QStringLiteral("Não foi possível abrir o arquivo \"%1\"").arg(path);
}
QString CannotWriteFile(const QString &path) {
  return QStringLiteral("Não foi possível gravar o arquivo \"%1\"").arg(path);
}
// Wraps one of the Packet* reasons below, naming the file it came from.
QString BadPacket(const QString &path, const QString &reason) {
  return QStringLiteral("O arquivo \"%1\" não é um pacote de dados válido: %2").arg(path, reason);
}
QString PacketNotXml() { return QStringLiteral("não é um pacote de dados"); }
QString PacketTruncated() { return QStringLiteral("o arquivo termina antes do fim do pacote"); }
// Two chained arg calls each replace the lowest placeholder left, so line fills %1 and column
// fills %2.
QString PacketMalformed(qint64 line, qint64 column) {
  return QStringLiteral("XML malformado na linha %1, coluna %2").arg(line).arg(column);
}
QString PacketNoName() { return QStringLiteral("um campo não tem nome"); }
QString PacketNoFields() { return QStringLiteral("não há definição de campos"); }
QString PacketUnknownType(const QString &field, const QString &type) {
  return QStringLiteral("o campo '%1' tem o tipo desconhecido '%2'").arg(field, type);
}
QString PacketBadValue(const QString &field, const QString &value) {
  return QStringLiteral("o campo '%1' tem o valor inválido '%2'").arg(field, value);
}
QString PacketBadRowState(const QString &state) { return QStringLiteral("situação de linha inválida '%1'").arg(state); }
QString PacketTooLarge() {
  return QStringLiteral("as linhas ocupariam muito mais memória do que o tamanho do arquivo");
}
// The character is inserted as given, without the U+ code that FieldBadCharacter adds.
QString PacketBadCharacter(const QString &field, const QString &character) {
  return QStringLiteral("o campo '%1' contém o caractere %2, que o arquivo não comporta").arg(field, character);
}
QString PacketWriteFailed() { return QStringLiteral("o pacote não pôde ser montado"); }
}  // namespace Texts

}  // namespace vorda::data
