#pragma once
#include <QString>
#include <QVariant>
#include <vector>

#include "platform/data/FieldDefs.h"
#include "platform/data/RecordStore.h"

class QIODevice;

namespace vorda::data {

class ClientDataSet;

// The client-dataset file format, XML:
//
//   <DATAPACKET Version="2.0">
//     <METADATA>
//       <FIELDS><FIELD attrname="NOME" fieldtype="string" WIDTH="80" required="true"/>...</FIELDS>
//       <PARAMS/>
//     </METADATA>
//     <ROWDATA><ROW NOME="..."/>...</ROWDATA>
//   </DATAPACKET>
//
// Field types: "string" (WIDTH; SUBTYPE "FixedChar" keeps the blanks),
// "string.uni" (WIDTH in bytes), "i1"/"i2"/"i4"/"ui1"/"ui2"/"ui4" integer,
// "i8" large integer, "r8" float ("r8" with SUBTYPE "Money" a money field of
// four decimals), "fixed"/"fixedFMT" money with DECIMALS, "date" (yyyymmdd),
// "dateTime" (yyyymmddThh:mm:ss and the fraction), "time" (hh:mm:ss and the
// fraction), "boolean" (TRUE/FALSE), "bin.hex" with SUBTYPE "Text" a memo,
// otherwise a blob (base64). A NULL value is an absent attribute.
//
// Money is written as the exact decimal the field keeps, every digit of its
// scaled integer ("-922337203685477.5808"), and read the same way into the
// field's decimals (an exponent is read too, and more decimals round half
// away from zero); a number that does not fit 64 bits there is refused.
//
// The fraction of a second follows the seconds without a separator, as the
// format has it: three digits of milliseconds ("10:11:12345"), or four of
// ten-thousandths ("10:11:123456") when the value, as the database keeps it,
// is not a whole millisecond. So a value read from the database comes back
// exactly, files with millisecond times stay as earlier versions wrote them,
// and those files read as before (three digits are always milliseconds,
// none a whole second). Times are read as the date and time of day written,
// untouched by the local clock. A field name that is not
// an XML name is written with "_xHHHH_" (four hex digits of the UTF-16
// unit) for each character that does not fit, and for an underscore followed
// by "x"; a reader turns every "_xHHHH_" of a row's attribute name back into
// its character.
//
// A text the format cannot carry (a control character other than tab, line
// feed and carriage return; half of a surrogate pair) fails the write with
// the field and the character named: no file is written that would not read
// back as it was.
//
// Row states: no RowState is an unchanged row, 4 an insert, 2 a delete
// (original values), 1 the original values of a modified row, which the
// next row, with 8, completes with the current values.
class DataPacket {
 public:
  struct Row {
    std::vector<QVariant> values;
    UpdateStatus status = UpdateStatus::Unmodified;
    std::vector<QVariant> original;  // a modified row's database image
  };
  struct Packet {
    std::vector<FieldDef> fields;
    std::vector<Row> rows;
  };

  // Reads a packet; anything malformed, truncated or unknown raises
  // DataSetError with the reason, and so does a packet whose rows would
  // take far more memory than its size.
  static Packet read(QIODevice &device);
  static Packet readFile(const QString &path);
  static void write(QIODevice &device, const Packet &packet);
  // Writes through a temporary file, so a failed write leaves the old file.
  static void writeFile(const QString &path, const Packet &packet);

  // The dataset's fields and records, change log included, to a file; a
  // text field's WIDTH is what it keeps (Field::Width).
  static void save(const ClientDataSet &dataSet, const QString &path);
  // Puts a packet's fields (unless the dataset has persistent ones, which
  // must each be found) and rows into a dataset whose records were cleared.
  // Texts come in whole: a persistent field declared narrower than the
  // packet's field keeps the packet's width (Field::Width).
  static void fill(ClientDataSet &dataSet, Packet packet);

  static QString encodeName(const QString &name);
  static QString decodeName(const QString &name);
};

}  // namespace vorda::data
