/*
 * Converts between Windows-1252 bytes and UTF-16 using a single 32-entry table for bytes 0x80 to
 * 0x9F, while every other byte maps to the code unit of the same value. Decoding, encoding and the
 * fit check all read this table, so a character passes `cabe` exactly when `paraCp1252` writes it
 * as a byte rather than as "?".
 */
#include "platform/text/Cp1252.h"

#include <array>

namespace vorda::text {
namespace {
// 0x80..0x9F; 0 marks the five positions the code page leaves undefined,
// which are read as the same C1 control code.
constexpr std::array<char16_t, 32> kAlto = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};
}  // namespace

void deCp1252(const char *bytes, qsizetype n, char16_t *d) {
  for (qsizetype i = 0; i < n; ++i) {
    const auto b = static_cast<unsigned char>(bytes[i]);
    // Outside 0x80..0x9F, and at the table's zero entries, the byte's value is the character, so
    // byte 0x41 becomes U+0041.
    d[i] = (b >= 0x80 && b <= 0x9F && kAlto[b - 0x80] != 0) ? kAlto[b - 0x80] : char16_t(b);
  }
}

QString deCp1252(const char *bytes, qsizetype n) {
  QString out;
  out.resize(n);
  // Decodes straight into the string's own buffer, sized to `n` by the resize.
  if (n > 0) deCp1252(bytes, n, reinterpret_cast<char16_t *>(out.data()));
  return out;
}

QString deCp1252(const QByteArray &bytes) { return deCp1252(bytes.constData(), bytes.size()); }

namespace {
bool cabe(char16_t c) {
  if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return true;
  if (c <= 0x9F) return kAlto[c - 0x80] == 0;  // read back as the same C1 code
  // Otherwise the character fits only when it is one of the table's entries; a linear search of 32
  // entries.
  for (char16_t k : kAlto)
    if (k != 0 && k == c) return true;
  return false;
}
}  // namespace

QString foraDoCp1252(QStringView text) {
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (cabe(text[i].unicode())) continue;
    // A surrogate never fits, and a whole pair is returned together; a lone surrogate is returned
    // alone.
    const bool par = text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate();
    return text.mid(i, par ? 2 : 1).toString();
  }
  return {};
}

QByteArray paraCp1252(const QString &text) {
  QByteArray out;
  // One byte is written per UTF-16 unit, so the result is as long as the text and a surrogate pair
  // becomes two "?".
  out.resize(text.size());
  char *d = out.data();
  for (qsizetype i = 0; i < text.size(); ++i) {
    const char16_t c = text[i].unicode();
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF) || (c >= 0x80 && c <= 0x9F && kAlto[c - 0x80] == 0)) {
      d[i] = static_cast<char>(c);
      continue;
    }
    char r = '?';
    // The table position gives the byte back: entry k encodes as 0x80 + k.
    for (int k = 0; k < 32; ++k)
      if (kAlto[k] != 0 && kAlto[k] == c) {
        r = static_cast<char>(0x80 + k);
        break;
      }
    d[i] = r;
  }
  return out;
}
}  // namespace vorda::text
