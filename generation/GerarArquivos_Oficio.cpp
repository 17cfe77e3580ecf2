// The papers of the delivery: cover-letter rows, entity list, label, and the
// three prints.
#include <QApplication>
#include <QDate>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/funcoes.h"
#include "generation/relatorios/RelErros.h"
#include "generation/relatorios/RelEtiqueta.h"
#include "generation/relatorios/RelOficio.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/LinhasMostradas.h"

using vorda::data::ClientDataSet;

namespace {
// Reads a field of the dataset's current record, so the wanted row must already be current; for
// the client dataset that is the row Open leaves current.
QString s(ClientDataSet *c, const char *campo) { return c->FieldByName(QString::fromLatin1(campo))->AsString(); }

// The prints read the module's datasets row by row without moving them.
QString texto(const ClientDataSet *c, int linha, const char *campo) {
  return vorda::data::TextoNaLinha(*c, linha, QString::fromLatin1(campo));
}
}  // namespace

// Uses posParcial_ as the line count of the file being registered.
void TDM_GerarArquivos::RegistraOficio(int ordem, const QString &obs, double valor) {
  RegistraOficio(ordem, obs, valor, posParcial_);
}

void TDM_GerarArquivos::RegistraOficio(int ordem, const QString &obs, double valor, int linhas) {
  // TIPO keeps the last three characters of NomeARQ, so a name ending in ".BAS" gives "BAS".
  // oficioPendente_ marks the rows as not yet saved.
  cdsOficio->Append();
  cdsOficio->FieldByName(QStringLiteral("CODIGO"))->setAsString(CodARQ);
  cdsOficio->FieldByName(QStringLiteral("ORDEM"))->setAsInteger(ordem);
  cdsOficio->FieldByName(QStringLiteral("TIPO"))->setAsString(NomeARQ.right(3));
  cdsOficio->FieldByName(QStringLiteral("ARQUIVO"))->setAsString(NomeARQ);
  cdsOficio->FieldByName(QStringLiteral("DESCRICAO"))->setAsString(DescrARQ);
  cdsOficio->FieldByName(QStringLiteral("LINHAS"))->setAsInteger(linhas);
  cdsOficio->FieldByName(QStringLiteral("VALOR"))->setAsFloat(valor);
  cdsOficio->FieldByName(QStringLiteral("OBS"))->setAsString(obs);
  cdsOficio->Post();
  oficioPendente_ = true;
}

void TDM_GerarArquivos::GravaOficio() {
  // Saves only when a row was registered since the last save; repeated calls without new rows
  // write nothing.
  if (!oficioPendente_) return;
  oficioPendente_ = false;
  cdsOficio->SaveToFile(DiretorioPrograma() + QString::fromLatin1(kDocOficio));
}

void TDM_GerarArquivos::RegistraEntidade(const QString &codigo, const QString &nome) {
  cdsEnt->Append();
  cdsEnt->FieldByName(QStringLiteral("CODIGO"))->setAsString(codigo);
  // The name is trimmed, the code is kept as given, and LOTE takes the current Lote.
  cdsEnt->FieldByName(QStringLiteral("NOME"))->setAsString(nome.trimmed());
  cdsEnt->FieldByName(QStringLiteral("LOTE"))->setAsString(Lote);
  cdsEnt->Post();
}

void TDM_GerarArquivos::GravaEtiqueta() {
  const QString arquivo = DiretorioPrograma() + QString::fromLatin1(kDocEtiqueta);
  // The old file is deleted and the dataset recreated empty, so the saved file reflects only this
  // call. It gets one row when ListaEtiquetas has text and no row otherwise, which
  // ImprimirEtiqueta then reports as nothing to print.
  QFile::remove(arquivo);
  cdsEtiqueta->Close();
  cdsEtiqueta->CreateDataSet();
  if (!ListaEtiquetas.trimmed().isEmpty()) {
    ClientDataSet *cli = dm->CdsCliente;
    // Closing and then opening the client dataset rereads it, and the fields below come from the
    // row that opening leaves current.
    cli->Close();
    cli->Open();
    // Skips the five-character "NN - " prefix, so "09 - Setembro" gives "Setembro". That text,
    // joined with the year and six spaces, starts both disc lines.
    const QString referencia = CboMesSim.mid(5, 8);
    const QString inicio = referencia + QLatin1Char('/') + AnoExercicio + QStringLiteral("      ");
    cdsEtiqueta->Append();
    cdsEtiqueta->FieldByName(QStringLiteral("LISTA"))->setAsString(ListaEtiquetas.trimmed());
    cdsEtiqueta->FieldByName(QStringLiteral("MUNICIPIO"))->setAsString(QStringLiteral("Município de ") + s(cli, "CID"));
    cdsEtiqueta->FieldByName(QStringLiteral("ENTIDADE"))->setAsString(s(cli, "CLNT1"));
    cdsEtiqueta->FieldByName(QStringLiteral("DISCO"))->setAsString(inicio + QStringLiteral(" Disco ORIGINAL 1/1"));
    cdsEtiqueta->FieldByName(QStringLiteral("BACKUP"))->setAsString(inicio + QStringLiteral(" Disco BACKUP 1/1"));
    cdsEtiqueta->FieldByName(QStringLiteral("PREFEITO"))->setAsString(QStringLiteral("Ass.: ") + s(cli, "PRE"));
    cdsEtiqueta->Post();
    cli->Close();
  }
  cdsEtiqueta->SaveToFile(arquivo);
}

namespace {
// Shows a report in the preview, or writes it where the tests want it.
void mostraRelatorio(const vorda::report::Relatorio &rel, const QString &pdf) {
  // A non-empty PdfDestino sends every print to that PDF file and no preview opens.
  if (!pdf.isEmpty()) {
    rel.salvaPdf(pdf);
    return;
  }
  rel.visualiza(QApplication::activeWindow());
}
}  // namespace

void TDM_GerarArquivos::ImprimirOficio() {
  ClientDataSet oficio;
  // The cover letter is built from the saved file, not from cdsOficio, so rows registered after
  // the last GravaOficio are left out.
  oficio.LoadFromFile(DiretorioPrograma() + QString::fromLatin1(kDocOficio));
  QList<LinhaOficio> linhas;
  for (oficio.First(); !oficio.Eof(); oficio.Next()) {
    LinhaOficio l;
    l.codigo = s(&oficio, "CODIGO");
    l.ordem = oficio.FieldByName(QStringLiteral("ORDEM"))->AsInteger();
    l.tipo = s(&oficio, "TIPO");
    l.arquivo = s(&oficio, "ARQUIVO");
    l.descricao = s(&oficio, "DESCRICAO");
    l.linhas = oficio.FieldByName(QStringLiteral("LINHAS"))->AsInteger();
    l.valor = oficio.FieldByName(QStringLiteral("VALOR"))->AsFloat();
    l.obs = s(&oficio, "OBS");
    linhas << l;
  }
  QList<Entidade> entidades;
  // Entities are read from the in-memory dataset by row index, without moving its cursor. An
  // inactive dataset gives a letter without entities.
  if (cdsEnt->Active())
    for (int i = 0; i < cdsEnt->rowCount(); ++i)
      entidades << Entidade{texto(cdsEnt, i, "CODIGO"), texto(cdsEnt, i, "NOME"), texto(cdsEnt, i, "LOTE")};
  ClientDataSet *cli = dm->CdsCliente;
  cli->Close();
  cli->Open();
  const QString cidade = s(cli, "CID");
  cli->Close();
  mostraRelatorio(RelOficio(cidade, QDate::currentDate(), linhas, entidades), PdfDestino);
}

void TDM_GerarArquivos::ImprimirEtiqueta() {
  // Only the first row is printed. An inactive or empty dataset ends with a warning instead of a
  // print.
  if (!cdsEtiqueta->Active() || cdsEtiqueta->RecordCount() < 1) {
    MostraMensagem(QStringLiteral("Nenhuma Informação encontrada para Impressão da Etiqueta."), mtWarning);
    return;
  }
  const auto campo = [this](const char *nome) { return texto(cdsEtiqueta, 0, nome); };
  const Etiqueta e{campo("LISTA"), campo("MUNICIPIO"), campo("ENTIDADE"),
                   campo("DISCO"), campo("BACKUP"),    campo("PREFEITO")};
  mostraRelatorio(RelEtiqueta(e), PdfDestino);
}

void TDM_GerarArquivos::ImprimirErros() {
  ClientDataSet *cli = dm->CdsCliente;
  cli->Close();
  cli->Open();
  // The year is parsed with toInt, so a non-numeric AnoExercicio gives 0 in the header.
  const CabecalhoErros cabecalho{AnoExercicio.toInt(), s(cli, "CLNT1"), s(cli, "ENDERE"), s(cli, "CGC")};
  cli->Close();
  // The log as it is filtered and ordered on screen; the grid stays on the
  // user's row.
  QList<LinhaErro> linhas;
  if (CdsLOG->Active())
    for (int i = 0; i < CdsLOG->rowCount(); ++i) {
      const auto campo = [this, i](const char *nome) { return texto(CdsLOG, i, nome).trimmed(); };
      // SEQ is read as a value and converted to int. Every text column is trimmed except LINHA,
      // which keeps the faulty line's spacing as written.
      linhas << LinhaErro{vorda::data::ValorNaLinha(*CdsLOG, i, QStringLiteral("SEQ")).toInt(),
                          campo("STATUS"),
                          campo("TIPO"),
                          campo("ID"),
                          campo("ERRO"),
                          campo("SOLUCAO"),
                          campo("CORRIGIR"),
                          texto(CdsLOG, i, "LINHA")};
    }
  mostraRelatorio(RelErros(cabecalho, linhas), PdfDestino);
}
