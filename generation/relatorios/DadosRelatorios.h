#pragma once
// Plain data the delivery papers are printed from. The generation data
// module copies its datasets into these and hands them to the layouts.
#include <QString>

// One cover-letter row: a file of the delivery, or one more total of it.
struct LinhaOficio {
  QString codigo;   // court code of the file
  int ordem = 1;    // 1 for the file's main row, 2 to 6 for further totals
  QString tipo;     // the file's group, e.g. "BAS"
  QString arquivo;  // file name
  QString descricao;
  int linhas = 0;    // records written
  double valor = 0;  // money total (0 when none)
  QString obs;       // legend of the value
};

// A municipal entity the delivery represents.
struct Entidade {
  QString codigo;
  QString nome;
  QString lote;
};

// The texts of the two disk labels.
struct Etiqueta {
  QString lista;  // the files on the disk
  QString municipio;
  QString entidade;
  QString disco;     // the original's line
  QString backup;    // the backup's line
  QString prefeito;  // the signature line
};

// One row of the error log.
struct LinhaErro {
  int seq = 0;  // layout field at fault; 0 for the whole file
  QString status;
  QString tipo;  // the file: code + " - " + description
  QString id;    // the field or fact at fault
  QString erro;
  QString solucao;
  QString corrigir;  // the value found
  QString linha;     // the last line written
};

// Heading data of the error report, from the client record.
struct CabecalhoErros {
  int exercicio = 0;
  QString entidade;  // the client's name
  QString endereco;  // blank when not registered
  QString cnpj;
};
