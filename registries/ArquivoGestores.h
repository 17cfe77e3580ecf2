#pragma once
// The managers of an earlier managers file (GE 101), as the managers'
// import reads them: one line per manager, items separated by commas as in
// the payroll files. Items 3 to 5 name the managing unit by its court codes
// (unit, power, body), 6 to 9 the CPF, kind of entry, bond and appointment,
// 10 the start date ("yyyymmdd"), 12 the name, 14 the position and 15 the
// type; each item is trimmed.
#include <QByteArray>
#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace vorda::cad {

struct GestorDoArquivo {
  QString unidade, poder, orgao;  // the unit's court codes
  QString cpf, ingresso, vinculo, nomeacao;
  QDate inicio;  // null when the item is not eight characters long
  QString nome, cargo, tipo;
};

// The managers of the file's bytes (Windows-1252 or marked Unicode, any
// line end), in file order; none when a line does not split, has fewer
// than 16 items, or carries an eight-character start date that is no date.
// Pure.
std::optional<std::vector<GestorDoArquivo>> LeArquivoGestores(const QByteArray &bytes);

}  // namespace vorda::cad
