#pragma once
#include <QString>
#include <QStringView>
#include <QVarLengthArray>
#include <QVariant>
#include <vector>

namespace vorda::data {

// The values of one row in a few bytes each: the row's field count, then
// one cell per field, each a tag byte followed by what its kind needs.
// NULL, an empty text, zero and false are the tag alone; integers, dates and
// times take the bytes their magnitude needs; a text whose characters are
// all Latin-1 one byte per character (UTF-16 otherwise). What comes back is
// the QVariant that went in, with its type: the dataset's exact numbers and
// times (platform/db/ValorExato.h) included. An empty text comes back as a
// null QString inside a non-null QVariant, as the database layer reads it.
//
// A row's bytes carry no alignment: they may sit anywhere in a block.
namespace rowcodec {

using Byte = unsigned char;

// Appends the row's bytes to `out`.
void encode(const std::vector<QVariant> &values, std::vector<Byte> &out);
// The bytes of an encoded row (to copy it).
size_t size(const Byte *row);
size_t count(const Byte *row);

// The first cell of a row, the cell after `cell`, and cell `i` of a row.
const Byte *first(const Byte *row);
const Byte *next(const Byte *cell);
const Byte *cell(const Byte *row, size_t i);

bool isNull(const Byte *cell);
QVariant decode(const Byte *cell);
std::vector<QVariant> decodeAll(const Byte *row);
inline QVariant value(const Byte *row, size_t i) { return decode(cell(row, i)); }

// A text cell read in place, without building a QString: its characters
// land in `buffer` (Latin-1 widened) or are viewed where they are. False
// for a cell that is not text.
bool text(const Byte *cell, QVarLengthArray<char16_t, 256> &buffer, QStringView &out);

}  // namespace rowcodec
}  // namespace vorda::data
