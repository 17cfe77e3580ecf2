#include "core/Configuracao.h"

#include "platform/db/DbError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>

#include "core/Caminhos.h"
#include "core/uAppException.h"
#include "platform/db/Connection.h"
#include "platform/ini/IniFile.h"

namespace {
const QString kSecao = QStringLiteral("PLUV");

vorda::ini::IniFile iniConfiguracao() {
  return vorda::ini::IniFile(DiretorioIni(QStringLiteral("PLUV.INI"), false) + QStringLiteral("pluv.ini"));
}

// Only the table-definition folder is cut: it sits beside the "PLUV_8" level.
// Keeps the text up to and including the first "PLUV_8" (matched without
// regard to case, the text's own case kept); the whole text without it.
QString cortaAposPluv8(const QString &texto) {
  const int pos = texto.indexOf(QStringLiteral("PLUV_8"), 0, Qt::CaseInsensitive);
  return pos < 0 ? texto : texto.left(pos + 6);
}
}  // namespace

QString LeVariavelAmbiente(const QString &nome) { return qEnvironmentVariable(nome.toLocal8Bit().constData()); }

QString DiretorioIni(const QString &nome, bool forcaCopia) {
  AtivaTratamentoExcecao();
  const QString programa = DiretorioPrograma();
  const QString appData = LeVariavelAmbiente(QStringLiteral("APPDATA")).trimmed();
  if (appData.isEmpty()) return programa;

  const QString sep = appData.contains(QLatin1Char('/')) ? QStringLiteral("/") : QStringLiteral("\\");
  QString candidata = appData + sep + QStringLiteral("Brevano") + sep;
  if (LeVariavelAmbiente(QStringLiteral("USERDOMAIN")).trimmed().toUpper() != QLatin1String(kDominioFabricante)) {
    QString caminho = programa;
    caminho.replace(QLatin1Char(' '), QLatin1Char('_'));
    const QStringList partes = caminho.trimmed().split(QLatin1Char('/'));
    if (partes.size() > 2 && !partes[partes.size() - 3].trimmed().isEmpty())
      candidata += partes[partes.size() - 3].trimmed() + sep;
  }
  candidata += QStringLiteral("PLUV_8") + sep;

  const vorda::ini::IniFile ini(programa + QStringLiteral("PLUV.INI"));
  if (ini.readString(kSecao, QStringLiteral("TERMINAL_SERVICES"), QStringLiteral("N")).trimmed() != QLatin1String("S"))
    return programa;

  const QString alvo = vorda::ini::IniFile::findFile(candidata, nome);
  if (!QFileInfo::exists(alvo) || forcaCopia) {
    if (!QDir().mkpath(candidata)) return programa;
    // QFile::copy fails when the target exists, as the copy here must.
    if (!QFile::copy(ArquivoNoPrograma(nome), candidata + nome)) return programa;
  }
  if (QFileInfo::exists(vorda::ini::IniFile::findFile(candidata, nome))) return candidata;
  return programa;
}

QString RetornaCaminho(const QString &codigo) {
  // Each key is read once, and only for the code that uses it.
  const vorda::ini::IniFile ini = iniConfiguracao();
  const auto le = [&ini](const char *chave) { return ini.readString(kSecao, QLatin1String(chave)); };
  const QString c = codigo.toUpper();
  const QString sep = QStringLiteral("/");
  const auto tabdefEm = [&sep](const QString &pasta) {
    const QString cortada = cortaAposPluv8(pasta);
    return cortada + (cortada.endsWith(sep) ? QStringLiteral("TABDEF/") : QStringLiteral("/TABDEF/"));
  };

  const QString servidor = le("Servidor");
  if (!servidor.isEmpty()) {
    if (c == QLatin1String("B")) {
      // The server reads "B" with its own separator; every other path is
      // opened by this computer.
      const QString so = ini.readString(kSecao, QStringLiteral("SO_Servidor"), QStringLiteral("WINDOWS"));
      const QString sepServidor =
          so.trimmed().toUpper() == QLatin1String("LINUX") ? QStringLiteral("/") : QStringLiteral("\\");
      return servidor + QLatin1Char(':') + le("Caminho_Base_Dados") + QStringLiteral("ARQ") + le("Ano") + sepServidor;
    }
    if (c == QLatin1String("D")) return le("Diretorio_Servidor") + QStringLiteral("ARQ") + le("Ano") + sep;
    if (c == QLatin1String("TD")) {
      QString tabdef = le("Diretorio_Servidor_TABDEF");
      if (tabdef.trimmed().isEmpty()) tabdef = le("Diretorio_Servidor");
      const QString pasta = tabdefEm(tabdef);
      if (!QFileInfo::exists(pasta) && !QDir().mkpath(pasta))
        throw std::runtime_error(("Não é possível criar o diretório: " + pasta).toStdString());
      return pasta;
    }
    return QString();
  }
  if (c == QLatin1String("B") || c == QLatin1String("D"))
    return le("Caminho_Base_Dados") + QStringLiteral("ARQ") + le("Ano") + sep;
  if (c == QLatin1String("TD")) return tabdefEm(le("Caminho_Base_Dados"));
  return QString();
}

QString BibliotecaClienteIni() { return iniConfiguracao().readString(kSecao, QStringLiteral("DLL")); }

QString AnoDoProgramaIni() {
  return vorda::ini::IniFile(DiretorioPrograma() + QStringLiteral("Pluv.ini"))
      .readString(kSecao, QStringLiteral("ano"));
}

BaseParaTeste BaseDoCodigo(const QString &arquivo, const QString &codigo) {
  QString c = codigo;
  const int d = c.indexOf(QLatin1Char('D'));
  if (d >= 0) c[d] = QLatin1Char('B');
  BaseParaTeste base;
  base.bibliotecaCliente = BibliotecaClienteIni();
  base.caminho = RetornaCaminho(c) + arquivo;
  base.porServidor = !iniConfiguracao().readString(kSecao, QStringLiteral("Servidor")).isEmpty();
  return base;
}

bool TestaBancoDados(const BaseParaTeste &base) { return TestaEstadoBancoDados(base) == EstadoBase::Aberta; }

EstadoBase TestaEstadoBancoDados(const BaseParaTeste &base, std::exception_ptr *falha) {
  try {
    vorda::db::Connection teste;
    teste.params().clientLibrary = base.bibliotecaCliente;
    teste.params().database = base.caminho;
    teste.open();
    teste.close();
    return EstadoBase::Aberta;
  } catch (const vorda::db::DbError &e) {
    if (falha) *falha = std::current_exception();
    // A server that does not answer says nothing of the file: only a server
    // that answers can report it missing. (Without a server the local engine
    // opens the file, and a "network" failure means there is no engine.)
    if (base.porServidor && e.conexaoPerdida()) return EstadoBase::SemServidor;
    // The engine refuses to lock a file another program's engine holds.
    const bool bloqueio = e.mensagem().contains(QStringLiteral("\"lock\" operation")) ||
                          e.mensagem().contains(QStringLiteral("already opened"), Qt::CaseInsensitive);
    return bloqueio ? EstadoBase::EmUso : EstadoBase::NaoEncontrada;
  } catch (...) {
    if (falha) *falha = std::current_exception();
    return EstadoBase::NaoEncontrada;
  }
}

bool TestaBancoDados(const QString &arquivo, const QString &codigo) {
  try {
    return TestaBancoDados(BaseDoCodigo(arquivo, codigo));
  } catch (...) {
    return false;
  }
}
