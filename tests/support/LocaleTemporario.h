#pragma once
// Switches the C library's locale and Qt's default locale for a scope and
// puts back the ones in force before.
#include <QLocale>
#include <clocale>
#include <vector>
#include <string>

namespace vorda::test {

class LocaleTemporario {
 public:
  // Tries the C library's names in turn (the same locale is spelt differently
  // from system to system); `ativo()` tells whether one took. Qt's default
  // becomes `qt` in any case.
  LocaleTemporario(const std::vector<const char *> &nomes, const QLocale &qt)
      : antes_(std::setlocale(LC_ALL, nullptr)), qtAntes_(QLocale()) {
    for (const char *nome : nomes)
      if (std::setlocale(LC_ALL, nome)) {
        ativo_ = true;
        break;
      }
    QLocale::setDefault(qt);
  }
  ~LocaleTemporario() {
    std::setlocale(LC_ALL, antes_.c_str());
    QLocale::setDefault(qtAntes_);
  }
  LocaleTemporario(const LocaleTemporario &) = delete;
  LocaleTemporario &operator=(const LocaleTemporario &) = delete;

  bool ativo() const { return ativo_; }

 private:
  std::string antes_;
  QLocale qtAntes_;
  bool ativo_ = false;
};

}  // namespace vorda::test
