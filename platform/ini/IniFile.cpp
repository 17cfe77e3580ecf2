/*
 * Reads and writes an INI file held as a list of text lines: each read loads the whole file again
 * and scans it line by line, tracking whether the current line lies inside the wanted section, so
 * nothing is cached between calls. A write loads the lines with their encoding, rejects values the
 * file cannot hold, changes the lines in memory through escreve, and writes them all back through
 * a QSaveFile. Sections and keys match without regard to case, and the first matching key met in
 * the scan wins.
 */
#include "platform/ini/IniFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <cerrno>
#include <stdexcept>

#include "platform/text/Cp1252.h"
#include "platform/text/LinhasDeTexto.h"
#include "platform/text/MotivoDoSistema.h"

namespace vorda::ini {

namespace {
// A line is a header when, trimmed, it starts with '[' and holds a ']' anywhere; the name is the
// text up to the first ']', trimmed, so "[ Geral ] ; x" gives "Geral".
bool isSection(const QString &line, QString *name) {
  const QString t = line.trimmed();
  if (!t.startsWith(QLatin1Char('[')) || !t.contains(QLatin1Char(']'))) return false;
  if (name) *name = t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
  return true;
}

// Blank lines and lines starting with ';' are not keys; otherwise the key is what precedes the
// first '=' and the value what follows, both trimmed.
bool keyOf(const QString &line, QString *key, QString *value) {
  const QString t = line.trimmed();
  if (t.isEmpty() || t.startsWith(QLatin1Char(';'))) return false;
  const int eq = line.indexOf(QLatin1Char('='));
  if (eq < 0) return false;
  if (key) *key = line.left(eq).trimmed();
  if (value) {
    QString v = line.mid(eq + 1).trimmed();
    // One pair of matching quotes around the value is removed: `a = "x y"` gives `x y`, while
    // `"x'` stays as written.
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\'')) && v.back() == v.front())
      v = v.mid(1, v.size() - 2);
    *value = v;
  }
  return true;
}
}  // namespace

// The path is settled once here, so a file created later with a different case is not found by
// this object.
IniFile::IniFile(const QString &path) {
  const QFileInfo fi(path);
  path_ = findFile(fi.path(), fi.fileName());
}

QString IniFile::findFile(const QString &folder, const QString &name) {
  QDir dir(folder.isEmpty() ? QStringLiteral(".") : folder);
  // An exact match avoids listing the folder; the listing includes hidden files, and an empty
  // folder means the current directory.
  if (QFileInfo::exists(dir.filePath(name))) return dir.filePath(name);
  const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden);
  for (const QString &e : entries)
    if (e.compare(name, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  // With no match, the name as given is used, so a first write creates the file under that name.
  return dir.filePath(name);
}

bool IniFile::exists() const { return QFileInfo::exists(path_); }

QStringList IniFile::load(text::Codificacao *codificacao) const {
  QFile f(path_);
  // A file that cannot be opened, missing included, reads as no lines, so every read gives its
  // default and the encoding output keeps the caller's preset.
  if (!f.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = f.readAll();
  if (codificacao) *codificacao = text::CodificacaoDe(bytes);
  return text::LinhasDeTexto(bytes);
}

void IniFile::save(const QStringList &lines, text::Codificacao codificacao) {
  const auto falhou = [this] {
    return std::runtime_error(
        ("Não foi possível gravar o arquivo " + path_ + ": " + text::MotivoDoSistema(errno)).toStdString());
  };
  QSaveFile f(path_);
  // Cleared so that the message reports the failure of this open or commit, not an older error.
  errno = 0;
  if (!f.open(QIODevice::WriteOnly)) throw falhou();
  QString all = lines.join(QStringLiteral("\r\n"));
  all += QStringLiteral("\r\n");
  // A file an editor saved as Unicode stays so: its other values keep
  // characters the code page has no room for.
  f.write(text::CodificaTexto(all, codificacao));
  // Until commit the old file stays untouched; a failed commit throws and leaves its content as it
  // was.
  if (!f.commit()) throw falhou();
}

bool IniFile::valueExists(const QString &section, const QString &key) const {
  QString cur, k;
  bool in = false;
  for (const QString &line : load()) {
    if (isSection(line, &cur)) {
      in = cur.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (in && keyOf(line, &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0) return true;
  }
  return false;
}

// An empty value such as "k=" is returned as empty, not as `def`; `def` comes only when no key
// matches.
QString IniFile::readString(const QString &section, const QString &key, const QString &def) const {
  QString cur, k, v;
  bool in = false;
  for (const QString &line : load()) {
    if (isSection(line, &cur)) {
      in = cur.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    if (in && keyOf(line, &k, &v) && k.compare(key, Qt::CaseInsensitive) == 0) return v;
  }
  return def;
}

int IniFile::readInteger(const QString &section, const QString &key, int def) const {
  bool ok = false;
  const QString s = readString(section, key);
  // "0x1F" gives 31; empty, missing or non-numeric text fails to parse and gives `def`.
  int v = s.startsWith(QStringLiteral("0x"), Qt::CaseInsensitive) ? s.mid(2).toInt(&ok, 16) : s.toInt(&ok);
  return ok ? v : def;
}

bool IniFile::readBool(const QString &section, const QString &key, bool def) const {
  // Any nonzero integer is true; "yes" does not parse, so it gives `def`.
  return readInteger(section, key, def ? 1 : 0) != 0;
}

QStringList IniFile::keys(const QString &section) const {
  QStringList out;
  QString cur, k;
  bool in = false;
  for (const QString &line : load()) {
    if (isSection(line, &cur)) {
      in = cur.compare(section, Qt::CaseInsensitive) == 0;
      continue;
    }
    // Keys in file order, duplicates kept.
    if (in && keyOf(line, &k, nullptr)) out << k;
  }
  return out;
}

namespace {
// One write applied to the lines of the file.
void escreve(QStringList &lines, const QString &section, const QString &key, const QString &value) {
  QString cur, k;
  int sectionStart = -1, lastInSection = -1;
  for (int i = 0; i < lines.size(); ++i) {
    if (isSection(lines[i], &cur)) {
      // Only the first section with that name is searched: the scan stops at the next header after
      // it.
      if (sectionStart >= 0) break;
      if (cur.compare(section, Qt::CaseInsensitive) == 0) sectionStart = lastInSection = i;
      continue;
    }
    if (sectionStart < 0) continue;
    // Comment lines count too, so a new key goes after the section's last non-blank line and
    // before the blank lines that separate it from the next: with "[A]", "x=1", "", "[B]", adding
    // y to A inserts at index 2.
    if (!lines[i].trimmed().isEmpty()) lastInSection = i;
    if (keyOf(lines[i], &k, nullptr) && k.compare(key, Qt::CaseInsensitive) == 0) {
      // The line is rebuilt as trimmed key, '=', value, so spacing and any trailing text on it are
      // dropped.
      lines[i] = k + QLatin1Char('=') + value;
      return;
    }
  }
  if (sectionStart < 0) {
    // A missing section is appended at the end, after a blank separator line.
    if (!lines.isEmpty() && !lines.last().trimmed().isEmpty()) lines << QString();
    lines << QLatin1Char('[') + section + QLatin1Char(']') << key + QLatin1Char('=') + value;
  } else {
    lines.insert(lastInSection + 1, key + QLatin1Char('=') + value);
  }
}
}  // namespace

namespace {
// A value is one line of the file: a line break in it would add lines (even
// a section) of its own.
void recusaQuebraDeLinha(const QString &key, const QString &value) {
  if (value.contains(QLatin1Char('\n')) || value.contains(QLatin1Char('\r')))
    throw std::runtime_error(("O valor de " + key + " não pode ter quebra de linha.").toStdString());
}
// The file is Windows-1252: a character it cannot hold would come back "?".
void recusaForaDoCp1252(const QString &path, const QString &key, const QString &value) {
  const QString fora = text::foraDoCp1252(value);
  if (!fora.isEmpty())
    throw std::runtime_error(QStringLiteral("O valor \"%1\" de %2 contém o caractere \"%3\", que o arquivo %4 não "
                                            "aceita.")
                                 .arg(value, key, fora, QFileInfo(path).fileName())
                                 .toStdString());
}
void recusaValor(const QString &path, const QString &key, const QString &value, text::Codificacao codificacao) {
  recusaQuebraDeLinha(key, value);
  // Only a Windows-1252 file is checked for characters; a Unicode file can hold any.
  if (codificacao == text::Codificacao::Cp1252) recusaForaDoCp1252(path, key, value);
}
}  // namespace

void IniFile::writeString(const QString &section, const QString &key, const QString &value) {
  text::Codificacao codificacao = text::Codificacao::Cp1252;
  QStringList lines = load(&codificacao);
  // Checked after loading and before any change, so a rejected value leaves the file as it was.
  recusaValor(path_, key, value, codificacao);
  escreve(lines, section, key, value);
  save(lines, codificacao);
}

void IniFile::writeStrings(const QString &section, const QList<QPair<QString, QString>> &values) {
  text::Codificacao codificacao = text::Codificacao::Cp1252;
  QStringList lines = load(&codificacao);
  // Every value is checked before any is applied, so one bad value writes none.
  for (const auto &[key, value] : values) recusaValor(path_, key, value, codificacao);
  const QStringList antes = lines;
  // Applied in order: a key given twice ends with its last value.
  for (const auto &[key, value] : values) escreve(lines, section, key, value);
  // A file that already holds every value is left as it is: no write, no
  // wait for the disk.
  if (lines != antes || !QFile::exists(path_)) save(lines, codificacao);
}

void IniFile::writeInteger(const QString &section, const QString &key, int value) {
  writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value) {
  // Stored as "1" or "0", which readBool reads back as the same value.
  writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

}  // namespace vorda::ini
