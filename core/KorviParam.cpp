/*
 * Every reader and writer reopens KORVIPARAM.ini in the year's data folder and touches one key of
 * [KORVI], so nothing is cached and a change of year in the configuration is followed on the next
 * call.
 */
#include "core/KorviParam.h"

#include "core/Configuracao.h"
#include "platform/ini/IniFile.h"

namespace {
const QString kSecao = QStringLiteral("KORVI");
const QString kBlocoNotas = QStringLiteral("BLOCO_NOTAS");
}  // namespace

// RetornaCaminho("D") already ends with "/", so the name is appended directly.
QString ArquivoKorviParam() { return RetornaCaminho(QStringLiteral("D")) + QStringLiteral("KORVIPARAM.ini"); }

QString LeBlocoNotas() { return vorda::ini::IniFile(ArquivoKorviParam()).readString(kSecao, kBlocoNotas); }

void GravaBlocoNotas(const QString &programa) {
  vorda::ini::IniFile(ArquivoKorviParam()).writeString(kSecao, kBlocoNotas, programa);
}

QString LeCaminhoFolha() {
  return vorda::ini::IniFile(ArquivoKorviParam()).readString(kSecao, QStringLiteral("CAMINHOFOLHA"));
}

void GravaCaminhoFolha(const QString &pasta) {
  vorda::ini::IniFile(ArquivoKorviParam()).writeString(kSecao, QStringLiteral("CAMINHOFOLHA"), pasta);
}

QString LeCaminhoExportacao() {
  return vorda::ini::IniFile(ArquivoKorviParam()).readString(kSecao, QStringLiteral("CAMINHO"));
}
