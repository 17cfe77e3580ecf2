#pragma once
#include <QString>
#include <exception>

// Where the suite's configuration lives and how a code becomes a folder or a
// database path. The configuration file "Pluv.ini" (section [PLUV]) is read,
// never written.

// The folder (ending with "/") that holds the configuration file `nome`: the
// program folder, or a per-user copy when TERMINAL_SERVICES is "S" and APPDATA
// is set. `forcaCopia` copies the program folder's file again (it fails, and
// the program folder is kept, when the copy already exists).
QString DiretorioIni(const QString &nome, bool forcaCopia);

// "B": the folder of the year's database (with a server: "server:" + path as
// the server sees it); "D": the data folder of the year; "TD": the
// table-definition folder (created when missing, with a server). Any other
// code gives an empty text. Throws std::runtime_error with "Não é possível
// criar o diretório: " + path when a folder cannot be created.
QString RetornaCaminho(const QString &codigo);

// Whether the database `arquivo` in the folder of `codigo` (its first "D"
// read as "B") opens, with the suite's parameters and client library.
bool TestaBancoDados(const QString &arquivo, const QString &codigo);

// What TestaBancoDados opens: the client library and the database path.
struct BaseParaTeste {
  QString bibliotecaCliente;
  QString caminho;
  bool porServidor = false;  // reached through a database server (`Servidor` set), not opened here
};
// The client library and database path TestaBancoDados(arquivo, codigo) uses.
BaseParaTeste BaseDoCodigo(const QString &arquivo, const QString &codigo);
// Whether that database opens, for a caller that also connects to it.
bool TestaBancoDados(const BaseParaTeste &base);

// What opening the year's database gave.
enum class EstadoBase {
  Aberta,         // it opens
  EmUso,          // the file is there, but another program holds it (the local engine opens a file for one program)
  SemServidor,    // the server does not answer (down, or the network is gone): nothing is known of the file
  NaoEncontrada,  // anything else: missing, unreadable, no engine
};
// `falha`, when given, receives the engine's error of a database that did
// not open.
EstadoBase TestaEstadoBancoDados(const BaseParaTeste &base, std::exception_ptr *falha = nullptr);

// An environment variable's value; empty when it is not set.
QString LeVariavelAmbiente(const QString &nome);

// Key `ano` of [PLUV] in the program folder's Pluv.ini (never the per-user copy).
QString AnoDoProgramaIni();

// The client library named by `DLL` in the configuration folder's Pluv.ini.
QString BibliotecaClienteIni();

// The maker's own domain: on its machines the per-user folder is not split
// by the program's parent folder.
inline constexpr const char *kDominioFabricante = "BREVANO";
