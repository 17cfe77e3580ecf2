// Expenditure files, first part: commitments (NE 601), invoices (NF 602),
// invoice items (IF 603) and commitment annulments (AE 606); the values
// several files of the group derive from a row, and the group's
// registration.
//
// The commitment number of every record is the digits of NEMPG as a code
// of 8; "year-month" fields are the statement's ANO and MES.
#include "generation/builders/DCD.h"

#include <cmath>

#include "core/funcoes.h"
#include "generation/builders/Construtor.h"
#include "generation/builders/Grupos.h"
#include "generation/builders/Vocabulario.h"
#include "generation/funcoes_tce.h"
#include "generation/uDM_GerarArquivos.h"
#include "platform/data/Field.h"

// --- values derived from a row ------------------------------------------------

QString TipoDeEmpenho(const QString &tpem) {
  // Trims, then maps only the three known commitment kinds to one letter; any other text gives an
  // empty string, written as an empty field of width 1.
  const QString t = tpem.trimmed();
  if (t == QLatin1String("OR")) return QStringLiteral("O");
  if (t == QLatin1String("GL")) return QStringLiteral("G");
  if (t == QLatin1String("ES")) return QStringLiteral("E");
  return {};
}

// Keeps the first letter of the trimmed text when it is D or I, otherwise N: "Dispensa" gives "D",
// while a blank or "Convite" gives "N".
QString ModoDeLicitacao(const QString &licit) {
  const QString primeiro = licit.trimmed().left(1);
  if (primeiro == QLatin1String("D") || primeiro == QLatin1String("I")) return primeiro;
  return QStringLiteral("N");
}

// F and D give a fixed kind with eleven copies of its digit; anything else sends the digits of
// INSMF as the document, with the digits of TIPO_EMPRESA as kind or, when those are absent, "2"
// for an 11-digit document and "1" for any other length, empty included. Example: INSMF
// "123.456.789-09" and a blank TIPO_EMPRESA give ("2", "12345678909").
CredorEmpenho CredorDoEmpenho(const QString &tipoEmp, const QString &tipoEmpresa, const QString &insmf) {
  const QString tipo = tipoEmp.trimmed();
  if (tipo == QLatin1String("F")) return {QStringLiteral("6"), QString(11, QLatin1Char('6'))};
  if (tipo == QLatin1String("D")) return {QStringLiteral("7"), QString(11, QLatin1Char('7'))};
  const QString documento = SomenteDigitos(insmf);
  QString especie = SomenteDigitos(tipoEmpresa);
  if (especie.isEmpty()) especie = documento.size() == 11 ? QStringLiteral("2") : QStringLiteral("1");
  return {especie, documento};
}

// True only for a non-empty trimmed text made wholly of ASCII digits: " 0042 " passes, "42-1" and
// a blank fail.
bool EhCheque(const QString &cheque) {
  const QString c = cheque.trimmed();
  if (c.isEmpty()) return false;
  for (QChar ch : c)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return false;
  return true;
}

// Also requires one non-zero digit, so "000" is a cheque number but a null one.
bool EhChequeNaoNulo(const QString &cheque) {
  if (!EhCheque(cheque)) return false;
  for (QChar ch : cheque.trimmed())
    if (ch != QLatin1Char('0')) return true;
  return false;
}

// A cheque number gets its modulo-11 check digit appended to the trimmed digits; any other text
// returns the alternative unchanged.
QString DocumentoDoCheque(const QString &cheque, const QString &alternativa) {
  if (!EhCheque(cheque)) return alternativa;
  const QString c = cheque.trimmed();
  return c + DigitoModulo11(c);
}

// Digits only, leading zeros dropped: "00120" gives "120", "NF-007" gives "7", and "000" or a text
// with no digit gives "0".
QString NumeroSemZeros(const QString &texto) {
  const QString digitos = SomenteDigitos(texto);
  qsizetype i = 0;
  while (i < digitos.size() && digitos[i] == QLatin1Char('0')) ++i;
  return i == digitos.size() ? QStringLiteral("0") : digitos.mid(i);
}

// Adds in cents and rounds to the nearest cent so repeated sums do not drift: 0.1 plus 0.2 rounds
// to 30 cents and stores 0.3 rather than 0.30000000000000004.
void SomaEmCentavos(double &total, double valor) {
  total = double(std::llround(total * 100.0 + valor * 100.0)) / 100.0;
}

// --- NE 601 ---------------------------------------------------------------------

namespace {

// Shared remedy text for the creditor faults 28, 30, 33 and 34.
const QString kSolucaoFornecedor = QStringLiteral(
    "INFORME NO MODULO \"CONTAS\" CADASTRO DE FORNECEDOR. CASO SEJA UM PAGAMENTO DE FOLHA OU DIÁRIA, INFORMAR O "
    "CÓDIGO DA CATEG. ECONÔMICA EM - RELACIONAMENTOS > FOLHA DE PAGAMENTO");

// The invoice kinds the court knows.
bool TipoDeNotaValido(const QString &tipo) { return tipo.size() == 1 && QStringLiteral("SMAPXV").contains(tipo[0]); }

// Builds NE 601 from commitments with a positive amount in non-extra dotations of the chosen
// entities and period; ANTERIOR is SATUA plus VADEM, and rows are sorted by organ, unit, the
// funding-source detail (column 11) and then PKEMP.
void NE601(TDM_GerarArquivos &g) {
  // The entity's authority and ordering officer, else the first ordering
  // officer registered.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, B.FUNCAO, B.SUBFUNCAO, B.PROGRAMA,
       SUBSTRING(B.PROJATIV FROM 1 FOR 1) AS PROJTIP, SUBSTRING(B.PROJATIV FROM 2 FOR 3) AS PROJATIV, B.ACAO,
       A.CATEC, B.FONGRUPO AS GRUPOFONTE, B.FONRO AS ESPECFONTE, 'F' AS TIPO_EMP, A.DATAE, A.NEMPG,
       EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES, A.TPEM, A.PRODU,
       (COALESCE(A.SATUA, 0) + COALESCE(A.VADEM, 0)) AS ANTERIOR, A.VADEM, A.SATUA,
       COALESCE(Z.CPF_AUTORID,
                (SELECT FIRST 1 G.CPF FROM KORVI_GEST G WHERE G.TIPO = '1' ORDER BY G.CODIGO)) AS CPF_AUTORID,
       A.CONTRATO, T.DTASSI, A.NUMLIC, L.DATAE AS DTLICITACAO, A.LICIT, L.ANO || L.NUMERO || Y.SIGLAMOD AS NUMPROC,
       C.TIPO_EMPRESA, C.INSMF, C.NOME, C.ENDER, C.TELEF, C.CEP, C.CEPCI, C.UF, C.CODIF, A.CODOBRA, O.DATAINI,
       COALESCE(Z.CPF_ORDENA,
                (SELECT FIRST 1 G.CPF FROM KORVI_GEST G WHERE G.TIPO = '1' ORDER BY G.CODIGO)) AS CPF_ORDENA,
       Z.EMPRESA
FROM DESPES A
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESFOR C ON C.CODIF = A.CODIF
LEFT JOIN CONTRATOS T ON T.CODIGO = A.CONTRATO
LEFT JOIN CADLICITACAO K ON K.NLICITACAO = A.NUMLIC
LEFT JOIN CADLIC L ON L.NUMLIC = K.NUMLIC
LEFT JOIN CADOBRA O ON O.SEQUENCIAL = A.CODOBRA
LEFT JOIN MODLICANO W ON W.CODMOD = L.CODMOD AND W.ANOMOD = L.ANOMOD AND W.EMPRESA = L.EMPRESA
LEFT JOIN MODLIC Y ON Y.CODMOD = W.CODMOD
WHERE Z.EMPRESA IN ({ENTIDADES}) AND (A.VADEM > 0) AND (B.EXTRA = 'N') AND {PERIODO:A.DATAE}
ORDER BY 1, 2, 11, A.PKEMP)");

  GeraArquivo(
      g, {.codigo = 601, .sql = sql, .porLinha = [&g](Linha &l) {
            const QString id =
                QStringLiteral("EMPENHO: ") + l.texto("NEMPG") + QStringLiteral(" - ENTID.: ") + l.texto("EMPRESA");
            // The query fixes TIPO_EMP as 'F', so CredorDoEmpenho gives kind "6" with eleven sixes
            // for every row of this file.
            const QString tipoEmp = l.texto("TIPO_EMP");
            const CredorEmpenho credor = CredorDoEmpenho(tipoEmp, l.texto("TIPO_EMPRESA"), l.texto("INSMF"));
            const QString fonte = l.texto("ESPECFONTE");
            const QString nome = l.texto("NOME"), ender = l.texto("ENDER"), produ = l.texto("PRODU");
            // Named rather than temporary so the line can be made current with atual() before
            // fault 28 is logged, and written afterwards.
            Registro r(g);
            // In this chain, counting ORGAO as 1 and fonteRecurso as two fields, the history is
            // field 17, the document 28, the name 29, the address 30, CEPCI 33 and UF 34, the
            // numbers the checks below use.
            r.codigo(l["ORGAO"], 2)
                .codigo(l["UNIDADE"], 2)
                .data(l["DATAE"])
                .codigoDigitos(l["NEMPG"], 8)
                .plano(AnoMes(l))
                .codigo(l["FUNCAO"], 2)
                .codigo(l["SUBFUNCAO"], 3)
                .codigo(l["PROGRAMA"], 4)
                .texto(l["PROJTIP"], 1)
                .codigo(l["PROJATIV"], 3)
                .codigo(l["ACAO"], 4)
                .digitos(l["CATEC"], 8)
                .fonteRecurso(fonte)
                .vazio()
                .texto(TipoDeEmpenho(l.texto("TPEM")), 1)
                .texto(produ, 510)
                .valor(l["ANTERIOR"])
                .valor(l["VADEM"])
                .valor(l["SATUA"])
                .codigoDigitos(l["CPF_AUTORID"], 11)
                .digitos(l["CONTRATO"], 15)
                .data(l["DTASSI"])
                .texto(l["NUMPROC"], 15)
                .data(l["DTLICITACAO"])
                .texto(ModoDeLicitacao(l.texto("LICIT")), 1)
                .texto(credor.tipo, 1)
                .texto(credor.documento, 25)
                .texto(nome, 60)
                .texto(ender, 255)
                .texto(l["TELEF"], 11)
                .texto(l["CEP"], 8)
                .texto(l["CEPCI"], 30)
                .texto(l["UF"], 2)
                .data(l["DATAINI"])
                .texto(QStringLiteral("O"), 1)
                .codigo(l["CODOBRA"], 4)
                .codigoDigitos(l["CPF_ORDENA"], 11)
                .texto(QStringLiteral("0"), 1)
                .vazio()
                .vazio()
                .limpoEntreAspas(DetalheDaFonte(fonte))
                .atual();
            // A creditor sent with its own document must have one.
            const bool documentoProprio =
                tipoEmp.trimmed() != QLatin1String("F") && tipoEmp.trimmed() != QLatin1String("D");
            // Logged before grava() so the error row carries this line as LinhaATUAL.
            if (documentoProprio && credor.documento.isEmpty())
              Falha(g, 28, id, kSolucaoFornecedor, kCampoVazio,
                    QStringLiteral("CNPJ/CPF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome);
            r.grava();
            // Sums VADEM in cents into CacheVALOR, which GeraArquivo's default cover-letter row
            // sends.
            SomaEmCentavos(g.CacheVALOR, l["VADEM"].AsFloat());

            // These checks follow grava(), so the line is written whether or not they log a fault.
            if (Vazio(ender))
              Falha(g, 30, id, kSolucaoFornecedor, kCampoVazio,
                    QStringLiteral("ENDEREÇO DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome);
            if (Vazio(l.texto("CEPCI")))
              Falha(g, 33, id, kSolucaoFornecedor, kCampoVazio,
                    QStringLiteral("CEP DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome);
            if (Vazio(l.texto("UF")))
              Falha(g, 34, id, kSolucaoFornecedor, kCampoVazio,
                    QStringLiteral("UF DO FORNECEDOR NÃO INFORMADO. NOME FORN.:") + nome);
            if (Vazio(produ))
              Falha(g, 17, id, QStringLiteral("INFORME NO MODULO \"CONTAS\" > DESPESAS > EMPENHO."), kCampoVazio,
                    QStringLiteral("HISTÓRICO DO EMPENHO NÃO INFORMADO."));
            // Field 17 is checked twice: once for being blank with its own fault, once for its
            // minimum length with the remedy text given here.
            g.VerificaTamanhoMinimo(
                17, QStringLiteral("HISTORICO DA NOTA DE EMPENHO - ") + id, produ,
                QStringLiteral("INFORME UM HISTORICO DESTE EMPENHO NO MODULO \"CONTAS\" > DESPESAS > EMPENHO."));
            g.VerificaTamanhoMinimo(29, QStringLiteral("NOME OU RAZÃO SOCIAL DO CREDOR - ") + id, nome);
            g.VerificaTamanhoMinimo(30, QStringLiteral("ENDEREÇO COMPLETO DO CREDOR - ") + id, ender);
          }});
}

// --- NF 602 ---------------------------------------------------------------------

void NF602(TDM_GerarArquivos &g) {
  // One line per invoice: its liquidation's payments and their splits are
  // not joined, so an invoice paid in several cheques is sent once. Invoices
  // equal in the file's order come in the order of the rest of their columns.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, D.ORGAO AS UNIDADE, Z.EMPRESA, C.DATAE AS DATA, C.NEMPG,
       V.DATAE AS DTPAG, A.NOTA, SUBSTRING(A.CONTROLE FROM 1 FOR 1) AS CONTROLE,
       CASE WHEN A.MODELO_NF = 'NF-e (ICMS)' THEN '1' ELSE '2' END AS TIPONF, 'S' AS TIPO,
       EXTRACT(YEAR FROM A.DTLAN) AS ANO, EXTRACT(MONTH FROM A.DTLAN) AS MES, A.SERIE_SELO, A.NUMERO_SELO,
       B.INSMF, B.INEST, COALESCE(B.UF, 'QZ') AS UF, A.CHAVE_NOTA, A.NFE_AUTORIZACAO, A.DTLAN AS EMISSAO,
       COALESCE(A.VALOR, 0) AS VALOR, COALESCE(A.VLR_BRUTO, 0) AS VLR_BRUTO,
       COALESCE(A.VLR_DESCONTO, 0) AS VLR_DESCONTO, COALESCE(A.ISS_DESTACADO, 0) AS ISS_DESTACADO
FROM NOTA A
INNER JOIN DESPES C ON C.PKEMP = A.PKEMP
INNER JOIN DESFOR B ON B.CODIF = C.CODIF
INNER JOIN DESDIS D ON D.FICHA = C.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA
INNER JOIN VIEWLIQ V ON V.PKEMP = A.PKEMP AND V.NUMSUB = A.NUMSUB
WHERE {PERIODO:A.DTLAN} AND (D.EXTRA = 'N') AND (A.VALOR > 0) AND Z.EMPRESA IN ({ENTIDADES})
  AND (A.NOTA <> '000000000000')
ORDER BY 1, 2, 5, 7, 3, 4, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 24)");

  // One line per invoice of the period with a positive value and a non-zero number, each value
  // summed into CacheVALOR.
  GeraArquivo(
      g,
      {.codigo = 602, .sql = sql, .porLinha = [&g](Linha &l) {
         const QString id =
             QStringLiteral("EMPENHO: ") + l.texto("NEMPG") + QStringLiteral(" - ENTIDADE: ") + l.texto("EMPRESA");
         const QString controle = l.texto("CONTROLE");
         // A blank CONTROLE is sent as "V"; a non-blank one is sent as it is and checked below.
         const QString tipo = Vazio(controle) ? QStringLiteral("V") : controle;
         // The query sets TIPONF to '1' only for model 'NF-e (ICMS)'; for any other invoice the
         // authorization and key fields are sent as "0".
         const bool eletronica = l.texto("TIPONF").contains(QLatin1Char('1'));
         const QString modelo = eletronica ? QStringLiteral("1") : QStringLiteral("2");
         const QString autorizacao = eletronica ? NumeroSemZeros(l.texto("NFE_AUTORIZACAO")) : QStringLiteral("0");
         const QString chave = eletronica ? SomenteDigitos(l.texto("CHAVE_NOTA")) : QStringLiteral("0");
         // The invoice number's digits go twice: unquoted, and as a text field of 255.
         const QString nota = SomenteDigitos(l.texto("NOTA"));
         Registro r(g);
         r.codigo(l["ORGAO"], 2)
             .codigo(l["UNIDADE"], 2)
             .data(l["EMISSAO"])
             .codigoDigitos(l["NEMPG"], 8)
             .data(l["DTPAG"])
             .texto(tipo, 1)
             .plano(nota)
             .plano(AnoMes(l))
             .vazio()
             .vazio()
             .vazio()
             .texto(nota, 255)
             .data(l["DTPAG"])
             .plano(SomenteDigitos(l.texto("INEST")))
             .texto(l["UF"], 2)
             .data(l["EMISSAO"])
             .valor(l["VALOR"])
             .valor(l["VLR_DESCONTO"])
             .valor(l["VALOR"])
             .valor(l["ISS_DESTACADO"])
             .valor(l["VALOR"])
             .plano(modelo)
             .plano(autorizacao)
             .plano(chave)
             .vazio()
             .digitos(l["INSMF"], 14)
             .atual();
         // Only a non-blank kind outside S, M, A, P, X and V is a fault, and the wrong value
         // itself is logged.
         if (!Vazio(controle) && !TipoDeNotaValido(controle))
           Falha(g, 9, id,
                 QStringLiteral("INFORME NO MODULO \"CONTAS\" > LIQUIDAÇÃO O TIPO CERTO PARA A NF DESTE EMPENHO."),
                 controle, QStringLiteral("O TIPO DA NF ESTA INCORRETA."));
         r.grava();
         SomaEmCentavos(g.CacheVALOR, l["VALOR"].AsFloat());

         // Counts only the digits kept from CHAVE_NOTA, so a key of 44 characters with spaces or
         // dots still falls short.
         if (eletronica && chave.size() < 44)
           Falha(
               g, 27, id,
               QStringLiteral("INFORME NO MODULO \"CONTAS\" A CHAVE DE ACESSO CERTA PARA A NF DESTE EMPENHO."), chave,
               QStringLiteral("O NUMERO DA CHAVE DE ACESSO DA NFE ESTA INCORRETA. ESTE CAMPO DEVE CONTER 44 DIGITOS."));
       }});
}

// --- IF 603 ---------------------------------------------------------------------

void IF603(TDM_GerarArquivos &g) {
  // One line per invoice item with a positive quantity, under the same period, entity, value and
  // number filters as NF 602; a null CONTROLE is sent as 'A' here, where NF 602 sends "V" for a
  // blank one.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, D.ORGAO AS UNIDADE, Z.EMPRESA, C.DATAE AS EMISSAO, C.NEMPG,
       V.DATAE AS DTPAG, COALESCE(SUBSTRING(A.CONTROLE FROM 1 FOR 1), 'A') AS TIPO, A.NOTA, I.ITEM, I.DESCR,
       I.UND, I.QTD, I.CADPRO AS CODNCM, I.VLUNIT, I.VLTOTAL
FROM NOTA A
INNER JOIN DESPES C ON C.PKEMP = A.PKEMP
INNER JOIN VIEWLIQ_ITEM I ON I.PKEMP = A.PKEMP AND I.NUMLIQ = A.NUMSUB
INNER JOIN VIEWLIQ V ON V.PKEMP = I.PKEMP AND V.NUMSUB = I.NUMLIQ
INNER JOIN DESDIS D ON D.FICHA = C.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = D.EMPRESA
WHERE {PERIODO:A.DTLAN} AND (D.EXTRA = 'N') AND (A.VALOR > 0) AND Z.EMPRESA IN ({ENTIDADES}) AND (I.QTD > 0)
  AND (A.NOTA <> '000000000000')
ORDER BY 1, 2, 5, 8, 9, 3, 4, 6, 7, 10, 11, 12, 13, 14, 15)");

  GeraArquivo(g, {.codigo = 603, .sql = sql, .porLinha = [&g](Linha &l) {
                    // No check runs here, so the line is written straight from a temporary; the
                    // quantity carries 2 decimals and the unit price 6.
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["EMISSAO"])
                        .codigoDigitos(l["NEMPG"], 8)
                        .data(l["DTPAG"])
                        .texto(l["TIPO"], 1)
                        .digitos(l["NOTA"], 15)
                        .codigo(l["ITEM"], 4)
                        .texto(l["DESCR"], 510)
                        .texto(l["UND"], 10)
                        .valor(l["QTD"], 2)
                        .valor(l["VLUNIT"], 6)
                        .valor(l["VLTOTAL"])
                        .texto(l["CODNCM"], 8)
                        .grava();
                  }});
}

// --- AE 606 ---------------------------------------------------------------------

void AE606(TDM_GerarArquivos &g) {
  // Annulments are commitment rows with a negative VADEM, joined through PKEMPA to the commitment
  // they reduce, whose date, number and amount fill the leading fields.
  const QString sql = Sql(g, R"(
SELECT COALESCE(Z.CODAUDESP, Z.EMPRESA) AS ORGAO, B.ORGAO AS UNIDADE, Z.EMPRESA, A.NEMPG, A.PKEMP, A.DATAE,
       A.PKEMPA, A.TPEM, A.PRODU, E.DATAE AS DTEMP, E.NEMPG AS E_NEMPG, E.VADEM AS E_VALOR,
       EXTRACT(YEAR FROM A.DATAE) AS ANO, EXTRACT(MONTH FROM A.DATAE) AS MES,
       (COALESCE(A.SATUA, 0) + COALESCE(A.VADEM, 0)) AS ANTERIOR, A.VADEM, A.SATUA
FROM DESPES A
INNER JOIN DESDIS B ON B.FICHA = A.FICHA
INNER JOIN TABEMPRESA Z ON Z.EMPRESA = B.EMPRESA
INNER JOIN DESPES E ON E.PKEMP = A.PKEMPA
WHERE (A.VADEM < 0) AND Z.EMPRESA IN ({ENTIDADES}) AND (B.EXTRA = 'N') AND {PERIODO:A.DATAE}
ORDER BY 1, 2, 4, A.PKEMP)");

  // An annulment of -100.00 on a commitment of 250.00 leaves 15000 cents, so it is sent as P; one
  // of -250.00 leaves 0 and is sent as T.
  GeraArquivo(g, {.codigo = 606, .sql = sql, .porLinha = [&g](Linha &l) {
                    // Partial when something of the commitment is left, to the cent.
                    const bool parcial = std::llround((l["VADEM"].AsFloat() + l["E_VALOR"].AsFloat()) * 100.0) != 0;
                    const QString produ = l.texto("PRODU");
                    Registro(g)
                        .codigo(l["ORGAO"], 2)
                        .codigo(l["UNIDADE"], 2)
                        .data(l["DTEMP"])
                        .codigoDigitos(l["E_NEMPG"], 8)
                        .codigoDigitos(l["NEMPG"], 8)
                        .plano(AnoMes(l))
                        .data(l["DATAE"])
                        .texto(parcial ? QStringLiteral("P") : QStringLiteral("T"), 1)
                        .texto(produ, 255)
                        .valor(l["ANTERIOR"])
                        .valor(l["VADEM"])
                        .valor(l["SATUA"])
                        .grava();
                    // Only a length check on the history, run after the line is written.
                    g.VerificaTamanhoMinimo(12, QStringLiteral("HISTORICO DA ANULAÇÃO DA NOTA DE EMPENHO"), produ);
                  }});
}

}  // namespace

// --- registration -----------------------------------------------------------------

void RegistraConstrutoresDCD(TDM_GerarArquivos &g) {
  // Each assignment binds a court code to its builder in the module's table.
  g.Construtores[601] = NE601;
  g.Construtores[602] = NF602;
  g.Construtores[603] = IF603;
  g.Construtores[606] = AE606;
  // The group's other two registrations run after the four files above.
  RegistraConstrutoresDCDPagamentos(g);
  RegistraConstrutoresDCDExtra(g);
}
