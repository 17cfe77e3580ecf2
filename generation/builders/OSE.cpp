// Public-works files: the works reported in the month (OS 901) and the
// commitments of each work in the month (MO 902), both from the module's own
// works registry. Every work is sent whatever the run's entities.
//
// SQL is spliced only from the run's period literals.
#include "core/BaseDados.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"

namespace {

// --- OS 901 -----------------------------------------------------------------

void OS901(TDM_GerarArquivos &g) {
  // ORGAO_OBR holds the power's and the organ's court codes, two characters
  // each.
  const QString sql =
      Sql(g, R"(SELECT SUBSTRING(O.ORGAO_OBR FROM 1 FOR 2) AS ORGAO, SUBSTRING(O.ORGAO_OBR FROM 3 FOR 2) AS UNIDADE,
  O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR, O.DATA_INI_OBR, O.TIPO_OBR, O.NUMERO_OBR, O.DESCRICAO_OBR, O.TIPO_EXEC_OBR,
  O.DATA_TERMINO_OBR, O.VALOR_OBR, O.REGISTRO_OBR, O.REG_ENGENHEIRO_OBR, O.NOME_ENGENHEIRO_OBR, O.CPF_ENGENHEIRO_OBR,
  O.DATA_INI_ENGENHEIRO_OBR, O.CNPJ_EMP_ENGENHEIRO_OBR, O.NOME_EMP_ENGENHEIRO_OBR, O.REG_EMP_OBR, O.FONE_EMP_OBR,
  O.ENDERECO_EMP_OBR, O.CEP_EMP_OBR, O.CIDADE_EMP_OBR, O.UF_EMP_OBR
FROM KORVI_OBRA O
WHERE {PERIODO:O.DATA_PRESTACAO_OBR}
ORDER BY O.ORGAO_OBR, O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR)");

  GeraArquivo(g, {.codigo = 901, .sql = sql, .porLinha = [&g](Linha &l) {
                    // Fields 10 and 27 to 32 (asset class, land and building registries,
                    // environmental licence, social security number) are not kept here.
                    Registro(g, Registro::SemCampoAno)
                        .data(l["DATA_INI_OBR"])
                        .texto(l["TIPO_OBR"], 1)
                        .codigo(l["CODIGO_OBR"], 4)
                        .plano(AnoZeroZero())
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .texto(l["DESCRICAO_OBR"], 510)
                        .texto(QString(), 9)
                        .texto(l["TIPO_EXEC_OBR"], 1)
                        .data(l["DATA_TERMINO_OBR"])
                        .valor(l["VALOR_OBR"])
                        .texto(l["REGISTRO_OBR"], 25)
                        .texto(l["REG_ENGENHEIRO_OBR"], 15)
                        .texto(l["NOME_ENGENHEIRO_OBR"], 40)
                        .digitos(l["CPF_ENGENHEIRO_OBR"], 11)
                        .data(l["DATA_INI_ENGENHEIRO_OBR"])
                        .texto(l["CNPJ_EMP_ENGENHEIRO_OBR"], 25)
                        .texto(l["NOME_EMP_ENGENHEIRO_OBR"], 60)
                        .texto(l["REG_EMP_OBR"], 25)
                        .texto(l["FONE_EMP_OBR"], 11)
                        .texto(l["ENDERECO_EMP_OBR"], 255)
                        .texto(l["CEP_EMP_OBR"], 8)
                        .texto(l["CIDADE_EMP_OBR"], 30)
                        .texto(l["UF_EMP_OBR"], 2)
                        .texto(QString(), 20)
                        .texto(QString(), 20)
                        .texto(QString(), 12)
                        .texto(QString(), 80)
                        .texto(QString(), 8)
                        .texto(QString(), 12)
                        .grava();
                    // From the second check on, the court's layout numbers the field one
                    // less than its place in the line.
                    g.VerificaTamanhoMinimo(9, QStringLiteral("DESCRIÇÃO DA OBRA OU SERVIÇO DE ENGENHARIA"),
                                            l.texto("DESCRICAO_OBR"));
                    g.VerificaTamanhoMinimo(15, QStringLiteral("NOME DO ENGENHEIRO RESPONSAVEL PELA OBRA"),
                                            l.texto("NOME_ENGENHEIRO_OBR"));
                    g.VerificaTamanhoMinimo(19, QStringLiteral("NOME DA EMPRESA DE ENGENHARIA"),
                                            l.texto("NOME_EMP_ENGENHEIRO_OBR"));
                    g.VerificaTamanhoMinimo(22, QStringLiteral("ENDEREÇO DA EMPRESA DE ENGENHARIA"),
                                            l.texto("ENDERECO_EMP_OBR"));
                    g.VerificaTamanhoMinimo(24, QStringLiteral("NOME DO MUNICIPIO EM QUE ESTA A EMPRESA DE ENGENHARIA"),
                                            l.texto("CIDADE_EMP_OBR"));
                  }});
}

// --- MO 902 -----------------------------------------------------------------

void MO902(TDM_GerarArquivos &g) {
  // One line per commitment of a work dated in the month.
  const QString sql =
      Sql(g, R"(SELECT SUBSTRING(O.ORGAO_OBR FROM 1 FOR 2) AS ORGAO, SUBSTRING(O.ORGAO_OBR FROM 3 FOR 2) AS UNIDADE,
  O.UNI_ORCAMENTARIA_OBR, O.CODIGO_OBR, O.DATA_INI_OBR, O.TIPO_OBR, O.NOME_ENGENHEIRO_OBR, O.CPF_ENGENHEIRO_OBR,
  D.DATAE AS DATAEMP, D.NEMPG AS NUMEROEMP, EXTRACT(YEAR FROM D.DATAE) AS ANO, EXTRACT(MONTH FROM D.DATAE) AS MES
FROM KORVI_OBRA O
INNER JOIN DESPES D ON D.CODOBRA = O.CODIGO_OBR
WHERE {PERIODO:D.DATAE}
ORDER BY 1, 2, 3, 4, 5, D.DATAE, D.PKEMP)");

  GeraArquivo(g, {.codigo = 902, .sql = sql, .porLinha = [&g](Linha &l) {
                    // The measurement itself (fields 11 to 17 and 21) is not kept: empty
                    // texts, no amount and no date.
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DATAEMP"])
                        .texto(l["NUMEROEMP"], 8)
                        .data(l["DATA_INI_OBR"])
                        .texto(l["TIPO_OBR"], 1)
                        .codigo(l["CODIGO_OBR"], 4)
                        .texto(QString(), 2)
                        .valor(0.0)
                        .data(QVariant())
                        .digitos(QString(), 11)
                        .texto(QString(), 40)
                        .digitos(QString(), 11)
                        .texto(QString(), 40)
                        .plano(QStringLiteral("A"))
                        .digitos(l["CPF_ENGENHEIRO_OBR"], 11)
                        .texto(l["NOME_ENGENHEIRO_OBR"], 40)
                        .texto(QString(), 20)
                        .texto(AnoMes(l), 6)
                        .grava();
                  }});
}

}  // namespace

void RegistraConstrutoresOSE(TDM_GerarArquivos &g) {
  g.Construtores[901] = OS901;
  g.Construtores[902] = MO902;
}
