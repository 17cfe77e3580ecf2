#pragma once
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include "platform/text/LinhasDeTexto.h"

namespace vorda::ini {

// An INI file with the semantics of the Windows profile calls: sections and
// keys are matched without regard to case, missing values give the caller's
// default, a write changes only its own line (or adds it at the end of its
// section) and is on disk when the call returns. Text is Windows-1252.
// The file name itself is matched without regard to case inside its folder.
class IniFile {
 public:
  explicit IniFile(const QString &path);

  const QString &path() const { return path_; }
  bool exists() const;

  QString readString(const QString &section, const QString &key, const QString &def = QString()) const;
  int readInteger(const QString &section, const QString &key, int def = 0) const;
  bool readBool(const QString &section, const QString &key, bool def = false) const;
  bool valueExists(const QString &section, const QString &key) const;
  QStringList keys(const QString &section) const;

  // Throws std::runtime_error when the file cannot be written, and when a
  // value holds a line break or a character the file's code page cannot
  // hold (the file is then left as it was). A file saved as Unicode (with
  // its byte-order mark) is written back in the same form.
  void writeString(const QString &section, const QString &key, const QString &value);
  void writeInteger(const QString &section, const QString &key, int value);
  void writeBool(const QString &section, const QString &key, bool value);
  // Several keys of one section, in order, as one write of the file: the
  // same content as one writeString per key.
  void writeStrings(const QString &section, const QList<QPair<QString, QString>> &values);

  // The existing file in `folder` whose name equals `name` without regard to
  // case; folder + name when there is none.
  static QString findFile(const QString &folder, const QString &name);

 private:
  QStringList load(text::Codificacao *codificacao = nullptr) const;
  void save(const QStringList &lines, text::Codificacao codificacao);
  QString path_;
};

}  // namespace vorda::ini
