// Reference period, group defaults, saved choices and the old side files.
#include <QDate>
#include <QFile>

#include "core/BaseDados.h"
#include "core/Caminhos.h"
#include "core/Configuracao.h"
#include "core/funcoes.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/ini/IniFile.h"

namespace {
const QString kSecao = QStringLiteral("VORDA");

// Every saved choice lives in section "VORDA" of this file. Its path is DiretorioIni's result for
// "PLUV.INI" with "VORDAPARAM.ini" appended.
vorda::ini::IniFile iniEscolhas() {
  return vorda::ini::IniFile(DiretorioIni(QStringLiteral("PLUV.INI"), false) + QStringLiteral("VORDAPARAM.ini"));
}
}  // namespace

void TDM_GerarArquivos::DefinePeriodo(const QString &referencia) {
  const QString mes = referencia.left(2);
  // The budget reference "00" is treated as month 01, and the dates come out as quoted
  // day.month.year text. For "03 - Março", SDtIni is '01.03.' plus the year, and SDtFim starts
  // with DiasDoMes's count for March. A month outside 1 to 12 gives 0 days.
  VarMes = mes == QLatin1String("00") ? QStringLiteral("01") : mes;
  const int m = VarMes.toInt();
  const int dias = (m >= 1 && m <= 12) ? DiasDoMes(m, AnoExercicio.toInt()) : 0;
  SDtIni = QStringLiteral("'01.") + VarMes + QLatin1Char('.') + AnoExercicio + QLatin1Char('\'');
  SDtFim = QLatin1Char('\'') + QString::number(dias) + QLatin1Char('.') + VarMes + QLatin1Char('.') + AnoExercicio +
           QLatin1Char('\'');
  // In QDate formats '' writes one single quote, so the result is quoted like the others. December
  // rolls into the next year: "12" gives '01.01.' with the following year. A year that does not
  // parse makes the date invalid, and SDtSeguinte then falls back to SDtFim.
  const QDate seguinte = QDate(AnoExercicio.toInt(), qBound(1, m, 12), 1).addMonths(1);
  SDtSeguinte = seguinte.isValid() ? seguinte.toString(QStringLiteral("''dd.MM.yyyy''")) : SDtFim;
}

void TDM_GerarArquivos::MesChange(const QString &referencia) {
  DefinePeriodo(referencia);
  // Each group box is set to its default for a budget or a month reference. MARCAR fires the box's
  // click when the state changes, so controls tied to the box follow.
  const bool orcamento = referencia.left(2) == QLatin1String("00");
  for (const GrupoArquivosTCE &g : GruposTCE())
    comando(QStringLiteral("CHECKBOX"), QStringLiteral("MARCAR"), Tela.grupo(g.extensao),
            orcamento ? g.noOrcamento : g.noMes);
}

void TDM_GerarArquivos::MarcarTodosPorExtensao(bool op) {
  // With op false every group is unchecked; with op true only the groups whose default for the
  // selected reference is on get checked.
  const QString ref = comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_TEXTO"), Tela.CboMesSIM).toString();
  const bool orcamento = ref.trimmed().startsWith(QStringLiteral("00"));
  for (const GrupoArquivosTCE &g : GruposTCE())
    comando(QStringLiteral("CHECKBOX"), QStringLiteral("MARCAR"), Tela.grupo(g.extensao),
            (orcamento ? g.noOrcamento : g.noMes) && op);
}

void TDM_GerarArquivos::GravaINI() {
  vorda::ini::IniFile ini = iniEscolhas();
  // Edit texts are trimmed before saving, combo indexes are stored as numbers and boxes as 0 or 1.
  const auto texto = [this](QObject *c) {
    return comando(QStringLiteral("EDIT"), QStringLiteral("PEGA_TEXTO"), c).toString().trimmed();
  };
  const auto indice = [this](QObject *c) {
    return comando(QStringLiteral("COMBO"), QStringLiteral("PEGA_INDEX"), c).toInt();
  };
  const auto marcado = [this](QObject *c) {
    return comando(QStringLiteral("CHECKBOX"), QStringLiteral("PEGA_CHECKED"), c).toBool();
  };
  // One write of the file for all the choices.
  QList<QPair<QString, QString>> valores{
      {QStringLiteral("CAMINHO"), texto(Tela.EdCaminho)},
      {QStringLiteral("UNIDADE"), texto(Tela.EdMunicipio)},
      {QStringLiteral("EMPRESA"), texto(Tela.EdEmpresa)},
      {QStringLiteral("NEMPRESA"), texto(Tela.LblNome)},
      {QStringLiteral("REFERENCIA"), QString::number(indice(Tela.CboMesSIM))},
      {QStringLiteral("RESPONSAVELENVIO"), QString::number(indice(Tela.ComboResponsavel))},
      {QStringLiteral("TIPOBALANCETE"), QString::number(indice(Tela.ComboTipoBalancete))},
      {QStringLiteral("TIPOENVIO"), QString::number(indice(Tela.ComboTipoEnvio))},
      {QStringLiteral("CheckConsolidar"), QString::number(int(marcado(Tela.CheckConsolidar)))},
  };
  // Group boxes are keyed by their caixa name, so LeIni must walk the same GruposNoIni list to
  // read them back.
  for (GrupoTCE g : GruposNoIni()) {
    const GrupoArquivosTCE &grupo = Grupo(g);
    valores.append({grupo.caixa, QString::number(int(marcado(Tela.grupo(grupo.extensao))))});
  }
  ini.writeStrings(kSecao, valores);
}

void TDM_GerarArquivos::LeIni() {
  const vorda::ini::IniFile ini = iniEscolhas();
  comando(QStringLiteral("EDIT"), QStringLiteral("ATRIBUI"), Tela.EdCaminho,
          ini.readString(kSecao, QStringLiteral("CAMINHO")));
  const QString unidade = ini.readString(kSecao, QStringLiteral("UNIDADE"));
  comando(QStringLiteral("EDIT"), QStringLiteral("ATRIBUI"), Tela.EdMunicipio, unidade);
  // CodMunicipio takes the saved value exactly as read from the file.
  CodMunicipio = unidade;
  comando(QStringLiteral("EDIT"), QStringLiteral("ATRIBUI"), Tela.EdEmpresa,
          ini.readString(kSecao, QStringLiteral("EMPRESA")));
  comando(QStringLiteral("EDIT"), QStringLiteral("ATRIBUI"), Tela.LblNome,
          ini.readString(kSecao, QStringLiteral("NEMPRESA")));
  // A missing reference or responsible key gives index -1, which leaves that combo with no
  // selection. The other combos fall back to the first item, and every box falls back to checked.
  comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.CboMesSIM,
          ini.readInteger(kSecao, QStringLiteral("REFERENCIA"), -1));
  comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboResponsavel,
          ini.readInteger(kSecao, QStringLiteral("RESPONSAVELENVIO"), -1));
  comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboTipoBalancete,
          ini.readInteger(kSecao, QStringLiteral("TIPOBALANCETE"), 0));
  comando(QStringLiteral("COMBO"), QStringLiteral("MUDA_INDEX"), Tela.ComboTipoEnvio,
          ini.readInteger(kSecao, QStringLiteral("TIPOENVIO"), 0));
  comando(QStringLiteral("CHECKBOX"), QStringLiteral("MARCAR"), Tela.CheckConsolidar,
          ini.readBool(kSecao, QStringLiteral("CheckConsolidar"), true));
  for (GrupoTCE g : GruposNoIni()) {
    const GrupoArquivosTCE &grupo = Grupo(g);
    comando(QStringLiteral("CHECKBOX"), QStringLiteral("MARCAR"), Tela.grupo(grupo.extensao),
            ini.readBool(kSecao, grupo.caixa, true));
  }
}

void TDM_GerarArquivos::ApagaXML() {
  // Removing a file that is not there only returns false, which is ignored, so this can run before
  // anything was generated.
  for (const char *nome : {kDocEntidade, kDocOficio, kLogErros, kDocEtiqueta})
    QFile::remove(ArquivoNoPrograma(QString::fromLatin1(nome)));
}
