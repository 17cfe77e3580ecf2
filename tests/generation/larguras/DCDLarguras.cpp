// The expenditure files' layouts pinned field by field.
#include <gtest/gtest.h>

#include <string>

#include "tests/generation/larguras/Larguras.h"

using namespace vorda::test;

namespace {

// The town hall's March: commitment 100 (123) of a budget dotation, with an
// invoice and its item, liquidated, paid by a split on account C1 with one
// retention, a liquidation reversal and annulment 101 (124) whose payment
// is reversed; two extra-budget payments (300 and the reversal 301); one
// transfer between accounts.
QStringList fixture(const Texto &t) {
  // The same order text goes to both commitments' SUBORD rows and to split 1's ORDPG, so the order
  // joins line up in both runs. The expected long-run rows show it cut to "12345678".
  const QString ordem = t.ou("'123456789012'");
  return ComPrefeitura({
      QStringLiteral("UPDATE TABEMPRESA SET CPF_AUTORID = '111.222.333-44' WHERE EMPRESA = 1"),
      QStringLiteral(
          "INSERT INTO KORVI_GEST (CODIGO, CODLO, CPF, NOME, TIPO) VALUES (1, 'U1', '204.816.359-98', %1, '1')")
          .arg(t(60)),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, PODER, ORGAO, UNIDADE, EXTRA, FUNCAO, SUBFUNCAO, PROGRAMA, "
                     "PROJATIV, ACAO, FONGRUPO, FONRO, CODLO) "
                     "VALUES (10, 1, '01', %1, '01', 'N', %2, %3, %4, %5, %6, '1', '1500000001', 'U1')")
          .arg(t(3), t(2), t(3), t(4), t(4), t(4)),
      QStringLiteral("INSERT INTO DESDIS (FICHA, EMPRESA, EXTRA, ORGAO, FICHA_EXTRA, BALCO, BALCO_TCE, CODLO) "
                     "VALUES (20, 1, 'S', %1, 20, '218810104', '218810104', 'U1')")
          .arg(t(3)),
      QStringLiteral("INSERT INTO EXTRA (EMPRESA, EXTRA, BALCO, BALCO_TCE, DESCRICAO) "
                     "VALUES (1, 20, '218810104', '218810104', 'IRRF')"),
      QStringLiteral("INSERT INTO RECDIS (FICHA, EMPRESA, EXTRA, FICHA_EXTRA, BALCO_TCE) "
                     "VALUES (301, 1, 'S', 1, '218810104')"),
      QStringLiteral("INSERT INTO DESFOR (CODIF, NOME, TIPO_EMPRESA, INSMF, INEST, ENDER, TELEF, CEP, CEPCI, UF) "
                     "VALUES (1, %1, %2, %3, %4, %5, %6, %7, %8, %9)")
          .arg(t(100), t(1), t.ou("'123456789012345678901234567890'"), t(20), t(300), t(30), t(10), t(60), t(2)),
      QStringLiteral("INSERT INTO DESCON (CONTA, EMPRESA, BANCO, AGENCIA, CONTAC, ORGAOCC, BALCO) "
                     "VALUES ('C1', 1, '001', %1, %2, %3, '111110201')")
          .arg(t(8), t(15), t(3)),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, TPEM, PRODU, CATEC, CODIF, CONTRATO, "
                     "LICIT, KORVI_TIPOFOLHA) VALUES (100, 10, 123, '2022-03-05', 1000, %1, %2, '3.1.90.11.00', 1, "
                     "%3, %4, %5)")
          .arg(t(2), t(600), t(20), t(20), t(2)),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PKEMPA, PRODU, CODIF) "
                     "VALUES (101, 10, 124, '2022-03-08', -100, 100, %1, 1)")
          .arg(t(600)),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (100, 1, '2022-03-06', 1000)"),
      QStringLiteral("INSERT INTO VIEWLIQ (PKEMP, NUMSUB, DATAE, VADEM) VALUES (100, 3, '2022-03-10', -50)"),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, NUMLIQ, DTPAG, VADEM) VALUES (100, 2, 1, '2022-03-07', 900)"),
      QStringLiteral("INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (100, 2, %1)").arg(ordem),
      QStringLiteral("INSERT INTO DESSUB (PKEMP, NUMSUB, DTPAG, VADEM) VALUES (101, 1, '2022-03-09', -100)"),
      QStringLiteral("INSERT INTO SUBORD (PKEMP, NUMSUB, ORDPG) VALUES (101, 1, %1)").arg(ordem),
      QStringLiteral("INSERT INTO NOTA (PKEMP, NUMSUB, NOTA, CONTROLE, MODELO_NF, DTLAN, VALOR) "
                     "VALUES (100, 1, '123456789012', %1, %2, '2022-03-06', 1000)")
          .arg(t(10), t(20)),
      QStringLiteral("INSERT INTO VIEWLIQ_ITEM (PKEMP, NUMLIQ, ITEM, DESCR, UND, QTD, CADPRO, VLUNIT, VLTOTAL) "
                     "VALUES (100, 1, 1, %1, %2, 2, %3, 500, 1000)")
          .arg(t(600), t(20), t(20)),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, ORDPG, ORDPGSEQ, CONTA, CHEQN, DTLAN, "
                     "VALOR) VALUES (1, 100, 2, 123, %1, %2, 'C1', %3, '2022-03-07', 900)")
          .arg(ordem, t.ou("'12345678901234567890'"), t(30)),
      QStringLiteral("INSERT INTO DESCSUB (PKEMP, CONTA, FICHA, VALOR) VALUES (100, 'C1', 301, 15)"),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PRODU, CODIF) "
                     "VALUES (200, 20, 300, '2022-03-12', 40, %1, 1)")
          .arg(t(600)),
      QStringLiteral("INSERT INTO DESPES (PKEMP, FICHA, NEMPG, DATAE, VADEM, PRODU, CODIF) "
                     "VALUES (201, 20, 301, '2022-03-13', -5, %1, 1)")
          .arg(t(600)),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, CONTA, CHEQN, DTLAN, VALOR) "
                     "VALUES (2, 200, 1, 300, 'C1', %1, '2022-03-12', 40)")
          .arg(t(30)),
      QStringLiteral("INSERT INTO RATEIO_PAGAMENTO (ID, PKEMP, NUMSUB, NEMPG, CONTA, CHEQN, DTLAN, VALOR) "
                     "VALUES (3, 201, 1, 301, 'C1', %1, '2022-03-13', -5)")
          .arg(t(30)),
      QStringLiteral("INSERT INTO TRANSFERENCIA (NTRANSF, DTLAN, CONTAORIGEM, CONTADESTINO, CHEQN, VALOR, NOME) "
                     "VALUES (1, '2022-03-11', 'C1', 'C1', %1, 50, %2)")
          .arg(t(30), t(300)),
  });
}

// Organ and unit (from the dotation or the account).
#define UNIDADE R"("01",{c2},)"
// The project column's first character is the kind, the next three the
// number.
#define CLASSE_NULA R"({c2},{c3},{c4},{1},{c3},{c4},"31901100","1","500000001",)"
// Differs from CLASSE_NULA only in the project field, which becomes the fixed "ONC" built from the
// long project text.
#define CLASSE_LONGA R"({c2},{c3},{c4},{1},"ONC",{c4},"31901100","1","500000001",)"

// The CPFs lose their punctuation. The authority's '111.222.333-44' becomes "11122233344", and the
// manager's '204.816.359-98' becomes "20481635998". Commitment 123 is zero-padded to "00000123".
std::vector<std::string> Ne601(const char *classe) {
  return {std::string(R"("601","123",202200,)" UNIDADE R"(20220305,"00000123",202203,)") + classe +
          R"(""," ",{510},1000.00,1000.00,0.00,"11122233344",{d15},0,{d15},0,"N","6","66666666666",{60},{255},)"
          R"({11},{8},{30},{2},0,"O","0000","20481635998","0","","","0000")"};
}

// The invoice's kind and the supplier's state and document.
std::vector<std::string> Nf602(const char *tipo, const char *uf, const char *documento) {
  // The invoice number 123456789012 and its date 20220306 come from the NOTA row. The amount
  // 1000.00 repeats across the value fields, and the expected row only varies the kind, state and
  // document.
  return {std::string(R"("602","123",202200,)" UNIDADE R"(20220306,"00000123",20220306,)") + tipo +
          R"(,123456789012,202203,"","","","123456789012",20220306,,)" + uf +
          R"(,20220306,1000.00,0.00,1000.00,0.00,1000.00,2,0,0,"",)" + documento};
}

// The item's quantity 2 and unit price 500 come out as 2.00 and 500.000000, and the total as
// 1000.00.
std::vector<std::string> If603(const char *tipo) {
  return {std::string(R"("603","123",202200,)" UNIDADE R"(20220305,"00000123",20220306,)") + tipo +
          R"(,"123456789012","0001",{510},{10},2.00,500.000000,1000.00,{8})"};
}

// Each `resto` template holds one '|' where the order field goes. The function prefixes the file
// code, entity and unit, then splices `ordem` in place of the '|'. For example, Pagamento("604",
// ORDEM, np604) yields …"002","12345678",202203,….
std::vector<std::string> Pagamento(const char *codigo, const char *ordem, const std::string &resto) {
  return {"\"" + std::string(codigo) + R"(","123",202200,)" UNIDADE + resto.substr(0, resto.find('|')) + ordem +
          resto.substr(resto.find('|') + 1)};
}

// Only the payroll variant fills the payroll month, kind and date. Without it those fields are 0,
// "", 0 and 0.00.
std::vector<std::string> Lq612(bool folha) {
  return {std::string(R"("612","123",202200,)" UNIDADE
                      R"(20220305,"00000123",20220306,202203,"20481635998",{40},"001",1000.00,)") +
          (folha ? "202203,{2},20220306,1000.00" : R"(0,"",0,0.00)")};
}

// The order field of the run where the fixture's order is not the literal text.
#define SEM_ORDEM "{8}"
// The first eight characters of the fixture's order '123456789012'.
#define ORDEM "\"12345678\""

TEST(DCDLarguras, CadaCampoNaSuaLargura) {
  const std::string np604 = R"(20220305,"00000123","002",|,202203,"100",20220307,900.00,0.00,"20481635998",{40})";
  // Besides the '|' for the order, this template has an '@' for the split's sequence, which the
  // lambda below fills before Pagamento splices the order.
  const std::string cp605 = R"(20220305,"00000123","002",|,"0001","000000","0000000000",@,202203,20220307,900.00,2)";
  // Replaces the '@' first, because Pagamento cuts the string at the '|' and copies the rest
  // unchanged.
  const auto cp = [&cp605](const char *ordem, const char *sequencia) {
    std::string resto = cp605;
    resto.replace(resto.find('@'), 1, sequencia);
    return Pagamento("605", ordem, resto);
  };
  // The 15.00 is the DESCSUB retention of commitment 100, and the row starts with 0 instead of a
  // commitment date.
  const std::string dp609 = R"(0,"00000123","002",|,100070000,202203,15.00,"E")";
  // The payment reversal of annulment 124, dated 20220309 from its DESSUB row, with its fixed
  // history text.
  const std::string eg611 = R"(20220308,"00000124","001",|,20220309,202203,{40},"ESTORNO DO PAGAMENTO")";
  // Used only in the second expected set, because file 613 emits rows only for a commitment with a
  // payroll kind.
  const std::string pf613 = R"(20220305,"00000123","002",|,202203,{2},20220307,202203,900.00)";
  // The prefix shared by the two extra-budget payment rows. Their 20-digit fields end in 2 and 3,
  // matching RATEIO_PAGAMENTO ids 2 and 3, and they carry 40.00 and -5.00.
  const std::string xd614 = R"("614","123",202200,)" UNIDADE R"(100070000,"0001","000000","0000000000",)";
  ConfereLarguras(
      fixture,
      {
          {601, Ne601(CLASSE_NULA), Ne601(CLASSE_LONGA)},
          {602, Nf602("\"V\"", "\"QZ\"", "{14}"), Nf602("{1}", "{2}", "\"12345678901234\"")},
          {603, If603("\"A\""), If603("{1}")},
          {604, Pagamento("604", SEM_ORDEM, np604), Pagamento("604", ORDEM, np604)},
          {605, cp("\"00000000\"", "\"00000000000000000000\""), cp(ORDEM, "\"12345678901234567890\"")},
          {606,
           {R"("606","123",202200,)" UNIDADE
            R"(20220305,"00000123","00000124",202203,20220308,"P",{255},-100.00,-100.00,0.00)"}},
          {607,
           {R"("607","123",20220311,1,"T","0001","000000","0000000000","00000000000000000001","0001",)"
            R"("000000","0000000000",50.00,{255},2,202203)"}},
          {609, Pagamento("609", SEM_ORDEM, dp609), Pagamento("609", ORDEM, dp609)},
          {610,
           {R"("610","123",202200,)" UNIDADE R"(20220305,"00000123",0,20220310,202203,{40},"ESTORNO DE LIQUIDACAO")"}},
          {611, Pagamento("611", SEM_ORDEM, eg611), Pagamento("611", ORDEM, eg611)},
          {612, Lq612(false), Lq612(true)},
          // Only a payroll commitment's payments: none without the payroll
          // kind.
          {613, {}, Pagamento("613", ORDEM, pf613)},
          {614,
           {xd614 + R"("00000000000000000002",202203,"2",20220312,40.00,0.00,2,{60},202203,40.00,40.00)",
            xd614 + R"("00000000000000000003",202203,"3",20220313,-5.00,0.00,2,{60},202203,-5.00,-5.00)"}},
          {615,
           {R"("615","123",202200,)" UNIDADE R"(100070000,"0001","000000","0000000000",)"
            R"("00000000000000000003",20220313,202203,{40},{255})"}},
      },
      [](Geracao &g) { g.escolhe(PR, QStringLiteral("1"), X, 3); });
}

#undef UNIDADE
#undef CLASSE_NULA
#undef CLASSE_LONGA
#undef SEM_ORDEM
#undef ORDEM

}  // namespace
