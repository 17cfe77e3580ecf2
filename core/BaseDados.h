#pragma once
#include <QObject>
#include <QString>
#include <stdexcept>

#include "components/TEvCheckCPF.h"
#include "platform/db/Connection.h"

namespace vorda::data {
class ClientDataSet;
}

// The exercise year: from Pluv.ini when the connection opens, then from
// CADCLI.MEXER when the main window is shown.
extern QString AnoExercicio;

// Raised by the connection when the year's database is missing, after the
// user was told; the program ends without any further message.
class BaseNaoEncontrada : public std::runtime_error {
 public:
  BaseNaoEncontrada() : std::runtime_error("database not found") {}
};

// The shared data module: the connection every dataset of the program uses.
class Tdm : public QObject {
  Q_OBJECT
 public:
  explicit Tdm(QObject *parent = nullptr);
  ~Tdm() override;

  vorda::db::Connection Conexao;
  // General-purpose datasets on Conexao: the command text is set by the user
  // (cdsAux: the generation's records; cdsClasse: the expenditure balance).
  vorda::data::ClientDataSet *cdsAux;
  vorda::data::ClientDataSet *CdsCliente;  // SELECT * FROM CADCLI
  vorda::data::ClientDataSet *cdsClasse;
  TEvCheckCPF CheckCPF;

  // Before the first attachment: reads the year, tests the year's database
  // and points the connection at it. A missing database (or one another
  // program holds) is told to the user and raises BaseNaoEncontrada; a server
  // that does not answer raises its own error, a lost connection
  // (DbError::conexaoPerdida), and nothing is shown here.
  void ConexaoBeforeConnect(vorda::db::Connection &conexao);
};

// The one instance, created by the main window.
extern Tdm *dm;
