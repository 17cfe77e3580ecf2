#include "core/KorviParam.h"

#include "core/Configuracao.h"
#include "platform/ini/IniFile.h"

namespace {
const QString kSecao = QStringLiteral("KORVI");
const QString kBlocoNotas = QStringLiteral("BLOCO_NOTAS");
}  // namespace

QString ArquivoKorviParam() { return RetornaCaminho(QStringLiteral("D")) + QStringLiteral("KORVIPARAM.ini"); }

QString LeBlocoNotas() { return vorda::ini::IniFile(ArquivoKorviParam()).readString(kSecao, kBlocoNotas); }

void GravaBlocoNotas(const QString &programa) {
  vorda::ini::IniFile(ArquivoKorviParam()).writeString(kSecao, kBlocoNotas, programa);
}
