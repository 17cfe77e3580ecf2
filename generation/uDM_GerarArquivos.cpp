/*
 * Builds the generation module's in-memory datasets and fills its table of record builders. Each
 * dataset is created owned by the module, gets its field definitions, and is then opened empty,
 * since CreateDataSet needs the definitions to build its fields. cdsXML is created with no
 * definitions and is left closed here. Last, each group's registration function is run on the
 * module to add its entries to Construtores.
 */
#include "generation/uDM_GerarArquivos.h"

#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "platform/data/ClientDataSet.h"

using vorda::data::ClientDataSet;
using vorda::data::FieldType;

namespace {
// Parents the dataset to `dono`, so Qt deletes it with the module and the default destructor needs
// no cleanup, and gives it `nome` as its object name.
ClientDataSet *novo(QObject *dono, const char *nome) {
  auto *c = new ClientDataSet(dono);
  c->setObjectName(QString::fromLatin1(nome));
  return c;
}
}  // namespace

TDM_GerarArquivos::TDM_GerarArquivos(QObject *parent) : QObject(parent) {
  setObjectName(QStringLiteral("DM_GerarArquivos"));

  CdsLista = novo(this, "CdsLista");
  auto &lista = CdsLista->FieldDefs();
  lista.Add(QStringLiteral("STATUS"), FieldType::Integer);
  lista.Add(QStringLiteral("NOME"), FieldType::String, 20);
  lista.Add(QStringLiteral("DESCRICAO"), FieldType::String, 50);
  lista.Add(QStringLiteral("LINHAS"), FieldType::Integer);
  lista.Add(QStringLiteral("DATA"), FieldType::String, 10);
  lista.Add(QStringLiteral("TAMANHO"), FieldType::String, 10);
  lista.Add(QStringLiteral("SALVOEM"), FieldType::String, 200);

  CdsLOG = novo(this, "CdsLOG");
  auto &log = CdsLOG->FieldDefs();
  log.Add(QStringLiteral("SEQ"), FieldType::Integer);
  // Add returns the new definition, so fixedChar is set on that entry in place; SEQ and the LINHA
  // memo keep the default.
  log.Add(QStringLiteral("STATUS"), FieldType::String, 11).fixedChar = true;
  log.Add(QStringLiteral("TIPO"), FieldType::String, 60).fixedChar = true;
  log.Add(QStringLiteral("ID"), FieldType::String, 60).fixedChar = true;
  log.Add(QStringLiteral("ERRO"), FieldType::String, 256).fixedChar = true;
  log.Add(QStringLiteral("SOLUCAO"), FieldType::String, 256).fixedChar = true;
  log.Add(QStringLiteral("CORRIGIR"), FieldType::String, 256).fixedChar = true;
  log.Add(QStringLiteral("LINHA"), FieldType::Memo);

  cdsOficio = novo(this, "cdsOficio");
  auto &oficio = cdsOficio->FieldDefs();
  oficio.Add(QStringLiteral("CODIGO"), FieldType::String, 3);
  oficio.Add(QStringLiteral("ORDEM"), FieldType::Integer);
  oficio.Add(QStringLiteral("TIPO"), FieldType::String, 20);
  oficio.Add(QStringLiteral("ARQUIVO"), FieldType::String, 20);
  oficio.Add(QStringLiteral("DESCRICAO"), FieldType::String, 80);
  oficio.Add(QStringLiteral("LINHAS"), FieldType::Integer);
  oficio.Add(QStringLiteral("VALOR"), FieldType::Money);
  oficio.Add(QStringLiteral("OBS"), FieldType::String, 80);
  // While the dataset is closed, setOrder only stores the field list and returns, so the CODIGO
  // then ORDEM order takes effect once CreateDataSet opens it.
  cdsOficio->setIndexFieldNames(QStringLiteral("CODIGO;ORDEM"));

  cdsEnt = novo(this, "cdsEnt");
  auto &ent = cdsEnt->FieldDefs();
  ent.Add(QStringLiteral("CODIGO"), FieldType::String, 6);
  ent.Add(QStringLiteral("NOME"), FieldType::String, 80);
  ent.Add(QStringLiteral("LOTE"), FieldType::String, 10);

  cdsEtiqueta = novo(this, "cdsEtiqueta");
  auto &etq = cdsEtiqueta->FieldDefs();
  etq.Add(QStringLiteral("LISTA"), FieldType::Memo);
  // LISTA is a memo; each of the five names after it becomes a string field of 80 characters.
  for (const char *campo : {"MUNICIPIO", "ENTIDADE", "DISCO", "BACKUP", "PREFEITO"})
    etq.Add(QString::fromLatin1(campo), FieldType::String, 80);

  // It has no field definitions here, and CreateDataSet throws when there are neither definitions
  // nor persistent fields, which is why it is left out of the loop below.
  cdsXML = novo(this, "cdsXML");

  for (ClientDataSet *c : {CdsLista, CdsLOG, cdsOficio, cdsEnt, cdsEtiqueta}) c->CreateDataSet();

  // The functions run in this order on the same module; a group registered later can replace an
  // earlier group's entry for the same court code.
  for (auto registra :
       {RegistraConstrutoresBAS, RegistraConstrutoresORC, RegistraConstrutoresDCR, RegistraConstrutoresBAL,
        RegistraConstrutoresLCO, RegistraConstrutoresDCD, RegistraConstrutoresCRD, RegistraConstrutoresOUT,
        RegistraConstrutoresOSE, RegistraConstrutoresCPF, RegistraConstrutoresRPP, RegistraConstrutoresPAT,
        RegistraConstrutoresCTR, RegistraSemFonte})
    registra(*this);
}

TDM_GerarArquivos::~TDM_GerarArquivos() = default;
