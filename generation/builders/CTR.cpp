// Responsible-persons file: RC 999.
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/uDM_GerarArquivos.h"

namespace {

// Builds court file 999 from KORVI_RESP: each row becomes one line that opens with the file code
// rather than the three shared fields, and five name fields are then checked for minimum length.
void RC999(TDM_GerarArquivos &g) {
  // The registry keeps one row; the same persons answer for every entity and
  // month. The key orders any further row.
  const QString sql = Sql(g, R"(SELECT * FROM KORVI_RESP ORDER BY CODIGO)");

  // grava() comes before the checks, so every row is written whatever the checks find.
  GeraArquivo(g, {.codigo = 999, .sql = sql, .porLinha = [&g](Linha &l) {
                    // No municipality code: field 2 is already the manager's CPF.
                    Registro(g, Registro::SemCamposComuns)
                        .texto(g.CodARQ, 3)
                        .digitos(l["GESTOR_CPF"], 11)
                        .texto(l["GESTOR_NOME"], 40)
                        .texto(l["GESTOR_CARGO"], 2)
                        .digitos(l["CONT_CPF"], 11)
                        .codigo(l["CONT_CRC"], 11)
                        .texto(l["CONT_NOME"], 40)
                        .digitos(l["EMP_CNPJ"], 25)
                        .texto(l["EMP_NOME"], 60)
                        .digitos(l["INF_CPF"], 11)
                        .texto(l["INF_NOME"], 40)
                        .digitos(l["INF_CNPJ"], 25)
                        .texto(l["INF_EMPRESA"], 60)
                        .grava();

                    // The first number of each check is the place of the checked field in the
                    // chain above, counting the file code as 1: 3 is GESTOR_NOME, 7 CONT_NOME, 9
                    // EMP_NOME, 11 INF_NOME and 13 INF_EMPRESA.
                    const QString registros = QStringLiteral(" PELOS REGISTROS CONTÁBEIS REMETIDOS");
                    const QString geracao = QStringLiteral(" PELA GERAÇÃO DOS REGISTROS CONTÁBEIS REMETIDOS");
                    g.VerificaTamanhoMinimo(3, QStringLiteral("NOME DO GERSTOR RESPONSÁVEL PELA REMESSA"),
                                            l.texto("GESTOR_NOME"));
                    g.VerificaTamanhoMinimo(7, QStringLiteral("NOME DO RESPONSÁVEL") + registros, l.texto("CONT_NOME"));
                    g.VerificaTamanhoMinimo(9, QStringLiteral("NOME DA EMPRESA RESPONSÁVEL") + registros,
                                            l.texto("EMP_NOME"));
                    g.VerificaTamanhoMinimo(11, QStringLiteral("NOME DO ASSESSOR DE INFORMÁTICA RESPONSÁVEL") + geracao,
                                            l.texto("INF_NOME"));
                    g.VerificaTamanhoMinimo(13, QStringLiteral("NOME DA EMPRESA DE INFORMÁTICA RESPONSÁVEL") + geracao,
                                            l.texto("INF_EMPRESA"));
                  }});
}

}  // namespace

// Binds code 999 to its builder in the module's table; assigning the same code again replaces the
// entry.
void RegistraConstrutoresCTR(TDM_GerarArquivos &g) { g.Construtores[999] = RC999; }
