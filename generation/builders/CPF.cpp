// Payroll files: agents (AP 951), dismissals (DS 952), re-admissions
// (RA 953), pay items (IR 954) and their extinction (ER 955), grants
// (CR 956) and suspensions (SR 957), payrolls (FP 958) and the agents of each
// payroll (AF 959). The rows are the payroll import's, kept as delivered; the
// fields and their forms come from the one description of the nine layouts
// that the import also reads with.
//
// SQL is spliced only with the description's column and table names and with
// the municipality and reference the run built itself: the municipality's
// digits as a whole number and the six digits of PREFIXO.
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "core/funcoes.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/ClientDataSet.h"
#include "platform/text/LayoutFolha.h"

using vorda::text::CampoFolha;
using vorda::text::FormaFolha;
using vorda::text::LayoutFolha;

namespace {

const QString kSolucaoImportacao = QStringLiteral(
    "VERIFIQUE A IMPORTAÇÃO DOS DADOS DA FOLHA DE PAGAMENTO PARA ESTE MÊS NO MENU \"UTILITÁRIOS\" DESTE SISTEMA.");

// "SELECT <fields in record order> FROM <table> WHERE <the run's month and
// municipality>". The municipality is compared as a number written in
// digits ("042" and "42" are the same code) without converting the column,
// so a row of another municipality holding no number cannot fail the run.
QString ConsultaFolha(const TDM_GerarArquivos &g, const LayoutFolha &layout, const QString &filtro) {
  QStringList colunas;
  for (const CampoFolha &c : layout.campos) colunas << QLatin1String(c.coluna);
  const qint64 municipio = SoNumeros(g.CodMunicipio).toLongLong();
  const QString referencia = SoNumeros(g.PREFIXO);
  // Names from the description; the two values are digits made here.
  return Sql(g,
             "SELECT {COLUNAS} FROM {TABELA} WHERE TRIM(LEADING '0' FROM TRIM(CDKORVI)) = '{MUNICIPIO}' "
             "AND DTREFEDOCU = '{REFERENCIA}'{FILTRO}",
             {{"COLUNAS", colunas.join(QStringLiteral(", "))},
              {"TABELA", QLatin1String(layout.tabela)},
              {"MUNICIPIO", QString::number(municipio)},
              {"REFERENCIA", referencia},
              {"FILTRO", filtro}});
}

// The fields of the file's query in record order, looked up once per file.
std::vector<const vorda::data::Field *> CamposDaConsulta(TDM_GerarArquivos &g, const LayoutFolha &layout) {
  std::vector<const vorda::data::Field *> campos;
  for (const CampoFolha &c : layout.campos) campos.push_back(g.Aux().FieldByName(QLatin1String(c.coluna)));
  return campos;
}

// One line of the file from the current row, each field in its form.
void GravaLinhaFolha(TDM_GerarArquivos &g, const LayoutFolha &layout,
                     const std::vector<const vorda::data::Field *> &campos) {
  Registro r(g, Registro::SemCamposComuns);
  for (size_t i = 0; i < campos.size(); ++i) {
    const CampoFolha &c = layout.campos[i];
    switch (c.forma) {
      case FormaFolha::Texto: r.texto(*campos[i], c.largura); break;
      case FormaFolha::Armazenado: r.intacto(*campos[i]); break;
      case FormaFolha::EntreAspas: r.intactoEntreAspas(*campos[i]); break;
      case FormaFolha::Expediente: r.texto(EspacosDireita(c.largura, campos[i]->AsString()), c.largura); break;
    }
  }
  r.grava();
}

struct Folha {
  int codigo;
  QString filtro = {};
  // The file's checks of the row just written.
  std::function<void(Linha &)> verifica = {};
  std::function<void(Linha &)> soma = {};
  std::function<void()> oficio = {};
};

void GeraFolha(TDM_GerarArquivos &g, const Folha &f) {
  const LayoutFolha &layout = *vorda::text::LayoutFolhaPorCodigo(f.codigo);
  std::vector<const vorda::data::Field *> campos;
  GeraArquivo(g, {.codigo = f.codigo,
                  .sql = ConsultaFolha(g, layout, f.filtro),
                  .porLinha =
                      [&g, &layout, &f, &campos](Linha &l) {
                        GravaLinhaFolha(g, layout, campos);
                        if (f.soma) f.soma(l);
                        if (f.verifica) f.verifica(l);
                      },
                  .solucaoSemRegistro = kSolucaoImportacao,
                  .aposConsulta = [&g, &layout, &campos] { campos = CamposDaConsulta(g, layout); },
                  .oficio = f.oficio});
}

// --- checks of the agent files ---------------------------------------------

void AP951(TDM_GerarArquivos &g) {
  GeraFolha(g, {.codigo = 951, .verifica = [&g](Linha &l) {
                  g.VerificaTamanhoMinimo(32, QStringLiteral("NOME DO AGENTE PÚBLICO"), l.texto("NOMEAGENTE"));
                  g.VerificaTamanhoMinimo(33, QStringLiteral("NOME DA MÃE DO AGENTE PÚBLICO"), l.texto("NOMEMAE"));
                  g.VerificaTamanhoMinimo(35, QStringLiteral("ENDEREÇO DO AGENTE PÚBLICO"), l.texto("ENDEREAGEN"));
                }});
}

void DS952(TDM_GerarArquivos &g) {
  GeraFolha(g, {.codigo = 952, .verifica = [&g](Linha &l) {
                  // Only a dismissal by death ("O") has a pensioner.
                  if (l.texto("TPDESLIGA").trimmed() != QLatin1String("O")) return;
                  g.VerificaTamanhoMinimo(16, QStringLiteral("NOME DO PENSIONISTA"), l.texto("NOMEPENSIO"));
                  g.VerificaTamanhoMinimo(17, QStringLiteral("ENDEREÇO COMPLETO DO PENSIONISTA"),
                                          l.texto("ENDEREPENS"));
                }});
}

void RA953(TDM_GerarArquivos &g) { GeraFolha(g, {.codigo = 953}); }

// The council sends only the pay items of its own, those whose code begins
// with "2".
QString FiltroDosItens(const TDM_GerarArquivos &g) {
  return g.ComboResponsavel.startsWith(QLatin1String("CA"))
             ? QStringLiteral(" AND SUBSTRING(CDITEMREMU FROM 1 FOR 1) = '2' ")
             : QString();
}

void IR954(TDM_GerarArquivos &g) { GeraFolha(g, {.codigo = 954, .filtro = FiltroDosItens(g)}); }

void ER955(TDM_GerarArquivos &g) {
  GeraFolha(g, {.codigo = 955, .filtro = FiltroDosItens(g), .verifica = [&g](Linha &l) {
                  g.VerificaTamanhoMinimo(5, QStringLiteral("DESCRIÇÃO DO ITEM REMUNERATÓRIO EXTINTO"),
                                          l.texto("DEITEMREMU"));
                }});
}

void CR956(TDM_GerarArquivos &g) {
  GeraFolha(g, {.codigo = 956, .verifica = [&g](Linha &l) {
                  const QString expediente = l.texto("NUEXPECONS");
                  if (!SoNumeros(expediente).isEmpty()) return;
                  Falha(
                      g, 11, QStringLiteral("CPF do Agente Publ.: ") + l.texto("CDCPFAGENT"),
                      QStringLiteral("Verifique os dados de Importação da Folha de Pagamento Referente a este Agente."),
                      expediente, QStringLiteral("Numero do Expediente da Concessão não foi Informado."));
                }});
}

void SR957(TDM_GerarArquivos &g) { GeraFolha(g, {.codigo = 957}); }

// --- FP 958: the payroll's totals against LQ 612's --------------------------

// An amount as the payroll stores it: optional sign, digits, and a point
// before the decimals; blanks around it are ignored. Nothing for any other
// text.
std::optional<double> ValorDaFolha(const QString &texto) {
  const QString t = texto.trimmed();
  qsizetype i = 0;
  if (i < t.size() && (t[i] == QLatin1Char('-') || t[i] == QLatin1Char('+'))) ++i;
  int digitos = 0;
  bool ponto = false;
  for (; i < t.size(); ++i) {
    if (t[i] >= QLatin1Char('0') && t[i] <= QLatin1Char('9')) ++digitos;
    else if (t[i] == QLatin1Char('.') && !ponto) ponto = true;
    else return std::nullopt;
  }
  if (digitos == 0) return std::nullopt;
  return t.toDouble();  // the C locale's point: only digits, a sign and one point reach here
}

struct TotalPorTipo {
  const char *tipo;
  double TDM_GerarArquivos::*lq612;
};
constexpr std::array<TotalPorTipo, 9> kTipos{{
    {"AN", &TDM_GerarArquivos::ValorCampo17Arq612_AN},
    {"AC", &TDM_GerarArquivos::ValorCampo17Arq612_AC},
    {"AD", &TDM_GerarArquivos::ValorCampo17Arq612_AD},
    {"IN", &TDM_GerarArquivos::ValorCampo17Arq612_IN},
    {"IC", &TDM_GerarArquivos::ValorCampo17Arq612_IC},
    {"ID", &TDM_GerarArquivos::ValorCampo17Arq612_ID},
    {"PN", &TDM_GerarArquivos::ValorCampo17Arq612_PN},
    {"PC", &TDM_GerarArquivos::ValorCampo17Arq612_PC},
    {"PD", &TDM_GerarArquivos::ValorCampo17Arq612_PD},
}};

// "1.000,00" whatever the machine's settings.
QString Reais(const QString &mascara, double valor) { return RetiraEspacos(FormataMascara(mascara, valor)); }

// Logs the difference between the payroll's total and LQ 612's, when their
// two-decimal renderings differ.
void ComparaTotais(TDM_GerarArquivos &g, double folha, double lq612, const QString &id, const QString &solucao,
                   const QString &erro) {
  const QString mascara = QStringLiteral("##0,00");
  if (FormataMascara(mascara, folha) == FormataMascara(mascara, lq612)) return;
  g.LinhaATUAL.clear();
  Falha(g, 10, id, solucao,
        QStringLiteral("VALOR REG. 958: \"") + Reais(QStringLiteral("###.###.##0,00"), folha) +
            QStringLiteral("\" - VALOR REG. 612: \"") + Reais(QStringLiteral("###.###.##0,00"), lq612) +
            QStringLiteral("\" = Diferença: \"") + Reais(QStringLiteral("###.###.###.##0,00"), lq612 - folha) +
            QLatin1Char('"'),
        erro);
}

void FP958(TDM_GerarArquivos &g) {
  std::array<double, kTipos.size()> porTipo{};
  GeraFolha(
      g,
      {.codigo = 958,
       .soma =
           [&g, &porTipo](Linha &l) {
             const QString texto = l.texto("TTPROVORCA");
             if (Vazio(texto)) return;
             const std::optional<double> valor = ValorDaFolha(texto);
             if (!valor) {
               Falha(g, 10, QStringLiteral("TOTAL DOS PROVENTOS ORÇAMENTÁRIOS"), kSolucaoImportacao, texto,
                     QStringLiteral("VALOR INVÁLIDO NO CAMPO TTPROVORCA."));
               return;
             }
             g.CacheVALOR += *valor;
             const QString tipo = l.texto("TPFOPAGAME");
             for (size_t i = 0; i < kTipos.size(); ++i)
               if (tipo == QLatin1String(kTipos[i].tipo)) porTipo[i] += *valor;
           },
       .oficio =
           [&g, &porTipo] {
             // LQ 612's totals mean something only when it was built in this run.
             if (g.Gerou612) {
               for (size_t i = 0; i < kTipos.size(); ++i) {
                 const QString tipo = QLatin1String(kTipos[i].tipo);
                 ComparaTotais(
                     g, porTipo[i], g.*kTipos[i].lq612,
                     QStringLiteral("SOMA DOS ITENS REMUNERATÓRIOS DO TIPO \"") + tipo + QLatin1Char('"'),
                     QStringLiteral("VERIFIQUE OS SALDOS DOS LANÇAMENTOS EMPENHADOS/LIQUIDADOS DE FOLHA DE "
                                    "PAGAMENTO DO REGISTRO 612 (EMPENHOS COM TIPO DE FOLHA DE PAGAMENTO = \"") +
                         tipo + QStringLiteral("\") OU REFAÇA A INTEGRAÇÃO COM A FOLHA."),
                     QStringLiteral("SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 17 DO REGISTRO 612."));
               }
               ComparaTotais(g, g.CacheVALOR, g.ValorCampo17Arq612,
                             QStringLiteral("VALOR TOTAL DOS ITENS REMUNERATÓRIOS"),
                             QStringLiteral("VERIFIQUE OS SALDOS DOS LANÇAMENTOS EMPENHADOS/LIQUIDADOS DE FOLHA DE "
                                            "PAGAMENTO DO REGISTRO 612 (EMPENHOS COM TIPO DE FOLHA DE PAGAMENTO <> "
                                            "\"00\") OU REFAÇA A INTEGRAÇÃO COM A FOLHA."),
                             QStringLiteral("A SOMA DESTE CAMPO ESTA DIFERENTE DO VALOR DECLARADO NO CAMPO 17 DO "
                                            "REGISTRO 612."));
             }
             g.RegistraOficio(1, QString(), g.CacheVALOR);
           }});
}

void AF959(TDM_GerarArquivos &g) { GeraFolha(g, {.codigo = 959}); }

}  // namespace

void RegistraConstrutoresCPF(TDM_GerarArquivos &g) {
  g.Construtores[951] = AP951;
  g.Construtores[952] = DS952;
  g.Construtores[953] = RA953;
  g.Construtores[954] = IR954;
  g.Construtores[955] = ER955;
  g.Construtores[956] = CR956;
  g.Construtores[957] = SR957;
  g.Construtores[958] = FP958;
  g.Construtores[959] = AF959;
}
