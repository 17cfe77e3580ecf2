// The run's error log: one row per fault, with its counters and filters.
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"

// Advertencia works for one call only. A caller sets it before calling to log a warning instead of
// an error, and the last line clears it once the row is posted, so the next call logs an error
// again.
void TDM_GerarArquivos::RegistraErro(int seq, const QString &id, const QString &solucao, const QString &corrigir,
                                     const QString &erro) {
  TipoERRO = Advertencia ? QStringLiteral("ADVERTENCIA") : QStringLiteral("ERRO");
  const QString tipo = CodARQ + QStringLiteral(" - ") + DescrARQ;
  // Each distinct "CodARQ - DescrARQ" text is added to the file filter combo once. The TIPO column
  // holds the same text, and that is what ComboFiltroErroChange compares against.
  if (!ErrosTabelas.contains(tipo)) {
    ErrosTabelas << tipo;
    comando(QStringLiteral("COMBO"), QStringLiteral("ADD"), Tela.ComboXML, tipo);
  }
  // Warnings add a row but change no counter or label. For errors the label is pluralised, so 1
  // gives "1 Erro Encontrado." and 2 gives "2 Erros Encontrados.".
  if (!Advertencia) {
    ++ErrosGeral;
    ++QtdErros;
    ComErros = true;
    comando(QStringLiteral("LABEL"), QStringLiteral("ATRIBUIR"), Tela.LabContaErros,
            QString::number(QtdErros) +
                (QtdErros == 1 ? QStringLiteral(" Erro Encontrado.") : QStringLiteral(" Erros Encontrados.")));
  }
  CdsLOG->Append();
  CdsLOG->FieldByName(QStringLiteral("STATUS"))->setAsString(TipoERRO);
  CdsLOG->FieldByName(QStringLiteral("SEQ"))->setAsInteger(seq);
  CdsLOG->FieldByName(QStringLiteral("TIPO"))->setAsString(tipo);
  CdsLOG->FieldByName(QStringLiteral("ID"))->setAsString(id);
  CdsLOG->FieldByName(QStringLiteral("ERRO"))->setAsString(erro);
  CdsLOG->FieldByName(QStringLiteral("SOLUCAO"))->setAsString(solucao);
  CdsLOG->FieldByName(QStringLiteral("CORRIGIR"))->setAsString(corrigir);
  CdsLOG->FieldByName(QStringLiteral("LINHA"))->setAsString(LinhaATUAL);
  CdsLOG->Post();
  Advertencia = false;
}

void TDM_GerarArquivos::VerificaTamanhoMinimo(int seq, const QString &id, const QString &valor,
                                              const QString &solucao) {
  // Spaces are stripped before measuring, so "AB C" counts as 3 characters and is logged, while
  // "ABCDE" passes. The message quotes the value as given, spaces included, unless only spaces
  // were there.
  QString semBrancos = valor;
  semBrancos.remove(QLatin1Char(' '));
  if (semBrancos.size() >= 5) return;
  const QString corrigir = semBrancos.isEmpty() ? QStringLiteral("CAMPO COM TAMANHO INVÁLIDO")
                                                : QStringLiteral("CAMPO COM TAMANHO INVÁLIDO. VALOR DO CAMPO: \"") +
                                                      valor + QStringLiteral("\" ");
  RegistraErro(seq, id, solucao, corrigir,
               QStringLiteral("CONTEÚDO DO CAMPO ESTA MENOR QUE O TAMANHO MÍNIMO (5 CARACTER)."));
  STATUS_TXT = QStringLiteral("0");
}

// Both combos apply the same filter: severity and file together.
void TDM_GerarArquivos::ComboFiltroErroChange() {
  const int severidade = comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), Tela.ComboFiltroErro).toInt();
  const QString arquivo = comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_TEXTO"), Tela.ComboXML).toString();
  QString status;
  if (severidade == 0) status = QStringLiteral("ERRO");
  if (severidade == 1) status = QStringLiteral("ADVERTENCIA");
  const bool porArquivo = !arquivo.isEmpty() && arquivo != QLatin1String("TODOS");
  // Filtering is switched off first, so when neither filter applies the early return leaves the
  // whole log shown.
  CdsLOG->setFiltered(false);
  if (status.isEmpty() && !porArquivo) return;
  CdsLOG->setFilter([status, porArquivo, arquivo](const vorda::data::RecordRef &r) {
    // Stored values are trimmed before comparing, so padding in STATUS or TIPO does not hide a
    // row.
    if (!status.isEmpty() && r.asString(QStringLiteral("STATUS")).trimmed() != status) return false;
    if (porArquivo && r.asString(QStringLiteral("TIPO")).trimmed() != arquivo.trimmed()) return false;
    return true;
  });
  CdsLOG->setFiltered(true);
}

void TDM_GerarArquivos::ComboXmlChange() { ComboFiltroErroChange(); }
