// Writes the seed corpora of the fuzz targets with the program's own
// writers, into fuzz/corpus/<target>/:   vorda_semeia_fuzz <fuzz folder>
#include <QBuffer>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstdio>
#include <limits>

#include "platform/data/DataPacket.h"
#include "platform/db/ValorExato.h"
#include "platform/ini/IniFile.h"
#include "platform/text/Cp1252.h"
#include "platform/text/LayoutFolha.h"

using namespace vorda;

namespace {

// The fuzz folder given on the command line; main sets it before any writer runs, and grava puts
// every seed under it.
QString g_pasta;

// Creates corpus/<alvo> under the fuzz folder when needed, then overwrites the named file with the
// bytes.
void grava(const char *alvo, const QString &nome, const QByteArray &bytes) {
  const QString dir = g_pasta + QStringLiteral("/corpus/") + QLatin1String(alvo);
  QDir().mkpath(dir);
  QFile f(dir + QLatin1Char('/') + nome);
  // A file that cannot be opened ends the whole run with status 1, so a failed write never leaves
  // the program returning 0.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
    std::fprintf(stderr, "cannot write %s\n", qPrintable(f.fileName()));
    std::exit(1);
  }
  f.write(bytes);
}

// Writes three datapacket seeds: one field of each type with a row in each update status, the
// exact types at their limits, and fields with no rows.
void pacotes() {
  using data::FieldDef;
  using data::FieldType;
  data::DataPacket::Packet p;
  // Appends a field to p; the row values below must follow this order, and the size is 0 unless
  // given.
  const auto campo = [&p](const char *nome, FieldType tipo, int tamanho = 0) {
    FieldDef d;
    d.name = QString::fromUtf8(nome);
    d.type = tipo;
    d.size = tamanho;
    p.fields.push_back(d);
  };
  campo("CODIGO", FieldType::Integer);
  campo("NOME DO ÓRGÃO", FieldType::String, 10);
  campo("VALOR", FieldType::Money, 2);
  campo("TAXA", FieldType::Float);
  campo("GRANDE", FieldType::LargeInt);
  campo("DATA", FieldType::Date);
  campo("QUANDO", FieldType::DateTime);
  campo("HORA", FieldType::Time);
  campo("OBS", FieldType::Memo);
  campo("BYTES", FieldType::Blob);
  campo("ATIVO", FieldType::Boolean);
  data::DataPacket::Row r;
  // There is one value per field, in field order: the text holds quotes and <&>, the memo holds CR
  // LF and a tab, and the blob holds a zero byte and 0xff.
  r.values = {7,
              QStringLiteral("Câmara \"A\" <&>"),
              1234.56,
              0.1,
              9000000000LL,
              QDate(2022, 3, 31),
              QDateTime(QDate(2022, 3, 1), QTime(14, 30, 5, 123)),
              QTime(8, 0),
              QStringLiteral("linha 1\r\nlinha 2\t€"),
              QByteArray("\x00\x01\xff", 3),
              true};
  p.rows.push_back(r);
  // An inserted row with only CODIGO set; its other values stay empty QVariants.
  data::DataPacket::Row novo;
  novo.values.resize(p.fields.size());
  novo.values[0] = 8;
  novo.status = data::UpdateStatus::Inserted;
  p.rows.push_back(novo);
  // A modified row keeps the old values in original and changes only the name, so both versions go
  // into the file.
  data::DataPacket::Row mudou = r;
  mudou.status = data::UpdateStatus::Modified;
  mudou.original = r.values;
  mudou.values[1] = QStringLiteral("Prefeitura");
  p.rows.push_back(mudou);
  data::DataPacket::Row apagado = r;
  apagado.status = data::UpdateStatus::Deleted;
  p.rows.push_back(apagado);
  QByteArray bytes;
  QBuffer b(&bytes);
  b.open(QIODevice::WriteOnly);
  data::DataPacket::write(b, p);
  grava("pacote", QStringLiteral("todos-os-tipos.xml"), bytes);

  // Each exact type at its limits: every digit, ten-thousandths of a second.
  data::DataPacket::Packet limites;
  limites.fields = {FieldDef{QStringLiteral("N4"), FieldType::Money, 4},
                    FieldDef{QStringLiteral("N2"), FieldType::Money, 2},
                    FieldDef{QStringLiteral("G"), FieldType::LargeInt}, FieldDef{QStringLiteral("H"), FieldType::Time},
                    FieldDef{QStringLiteral("TS"), FieldType::DateTime}};
  // Each row uses n for both money fields, at scales 4 and 2 to match their sizes, and uses
  // fracoes for the time and for the time part of the timestamp.
  const auto exatos = [&limites](qint64 n, quint32 fracoes, const QDate &dia) {
    data::DataPacket::Row r;
    r.values = {QVariant::fromValue(db::Escalado{n, 4}), QVariant::fromValue(db::Escalado{n, 2}), n,
                QVariant::fromValue(db::HoraExata{fracoes}),
                QVariant::fromValue(db::DataHoraExata{dia, db::HoraExata{fracoes}})};
    limites.rows.push_back(r);
  };
  // Both ends of qint64 with the first and last dates; 863999999 is the last ten-thousandth of a
  // day (86400 × 10000 − 1).
  exatos(std::numeric_limits<qint64>::min(), 0, QDate(1, 1, 1));
  exatos(std::numeric_limits<qint64>::max(), 863999999, QDate(9999, 12, 31));
  exatos(1234567890123456789, 366723456, QDate(2022, 3, 31));
  // -1 and a single fraction cover a negative value and the smallest nonzero time.
  exatos(-1, 1, QDate(2022, 3, 31));
  bytes.clear();
  QBuffer exato(&bytes);
  exato.open(QIODevice::WriteOnly);
  data::DataPacket::write(exato, limites);
  grava("pacote", QStringLiteral("limites-exatos.xml"), bytes);

  // Keeps only CODIGO and the name field and drops every row.
  p.rows.clear();
  p.fields.resize(2);
  bytes.clear();
  QBuffer vazio(&bytes);
  vazio.open(QIODevice::WriteOnly);
  data::DataPacket::write(vazio, p);
  grava("pacote", QStringLiteral("sem-linhas.xml"), bytes);
}

void inis() {
  // The folder and the INI file in it are removed when this function returns; only the copy read
  // into the corpus stays.
  QTemporaryDir pasta;
  const QString caminho = pasta.filePath(QStringLiteral("Pluv.ini"));
  ini::IniFile pluv(caminho);
  pluv.writeStrings(QStringLiteral("PLUV"),
                    {{QStringLiteral("ano"), QStringLiteral("2022")},
                     {QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")},
                     {QStringLiteral("DLL"), QStringLiteral("fbclient.dll")},
                     {QStringLiteral("Servidor"), QString()},
                     {QStringLiteral("SO_Servidor"), QStringLiteral("LINUX")},
                     {QStringLiteral("Caminho_Base_Dados"), QStringLiteral("/dados/PLUV_8/Câmara/")}});
  pluv.writeString(QStringLiteral("VORDA"), QStringLiteral("SAIDA"), QStringLiteral("C:\\Saída"));
  QFile f(caminho);
  f.open(QIODevice::ReadOnly);
  grava("ini", QStringLiteral("pluv.ini"), f.readAll());
  // A hand-written file with a comment, a quoted value, an empty value, a blank line, a lowercase
  // section and single quotes.
  grava("ini", QStringLiteral("comentarios.ini"),
        text::paraCp1252(QStringLiteral("; comentário\r\n[KORVI]\r\nBLOCO_NOTAS = \"notepad\"\r\nCAMINHO=\r\n\r\n"
                                        "[pluv]\r\nANO='2021'\r\n")));
}

void cp1252() {
  grava("cp1252", QStringLiteral("acentos.txt"),
        text::paraCp1252(QStringLiteral("Ação Câmara Município ÇÕÉ € “ ” – …")));
  QByteArray todos;
  // Every byte value from 0 to 255 appears once, so the round-trip check covers the whole code
  // page.
  for (int b = 0; b < 256; ++b) todos += char(b);
  grava("cp1252", QStringLiteral("todos-os-bytes.bin"), todos);
}

// Writes one line per payroll layout, shaping each item by its field's form, under the file name
// the layout gives for 202203.
void linhasFolha() {
  for (const text::LayoutFolha &layout : text::LayoutsFolha()) {
    QStringList itens;
    int n = 0;
    for (const text::CampoFolha &c : layout.campos) {
      ++n;
      switch (c.forma) {
        case text::FormaFolha::Texto:
        case text::FormaFolha::Expediente:
          // Text items are quoted and cut to the field's width, or to 20 characters when the width
          // is 0 or less; for n = 3, "JOSÉ DA SILVA 3" has 15 characters and fits whole.
          itens << QLatin1Char('"') + QStringLiteral("JOSÉ DA SILVA %1").arg(n).left(c.largura > 0 ? c.largura : 20) +
                       QLatin1Char('"');
          break;
        // For n = 2 this gives 200.50.
        case text::FormaFolha::Armazenado: itens << QStringLiteral("%1.50").arg(n * 100); break;
        // n % 10 keeps a single digit, so n = 12 gives "202202".
        case text::FormaFolha::EntreAspas: itens << QStringLiteral("\"20220%1\"").arg(n % 10); break;
      }
    }
    grava("linhafolha", layout.nomeArquivo(QStringLiteral("202203")), text::paraCp1252(itens.join(QLatin1Char(','))));
  }
  // Doubled quotes inside a quoted item, spaces around items and empty items.
  grava("linhafolha", QStringLiteral("aspas-dobradas.txt"), "951, \"A \"\"B\"\" C\" ,,\"\"");
}

}  // namespace

int main(int argc, char **argv) {
  QCoreApplication app(argc, argv);
  // A wrong argument count prints the usage and exits with 2 before anything is written.
  if (argc != 2) {
    std::fprintf(stderr, "usage: vorda_semeia_fuzz <fuzz folder>\n");
    return 2;
  }
  g_pasta = QString::fromLocal8Bit(argv[1]);
  pacotes();
  inis();
  cp1252();
  linhasFolha();
  return 0;
}
