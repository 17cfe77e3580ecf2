// The payroll files' line splitter and the value the import stores.
#include <gtest/gtest.h>

#include <QStringList>

#include "platform/text/LayoutFolha.h"
#include "tests/support/Printers.h"

using namespace vorda::text;

TEST(LayoutFolha, DivisaoDaLinha) {
  struct Caso {
    const char *linha;
    QStringList itens;
    FalhaLinhaFolha falha = FalhaLinhaFolha::Nenhuma;
  };
  const Caso casos[] = {
      {R"("951","123",2022,"01")", {"951", "123", "2022", "01"}},
      // Blanks inside an unquoted value stay in it; around it they go.
      {" 2022 03 ,\t\"A\" , 7", {"2022 03", "A", "7"}},
      // Quoted items keep commas, blanks and doubled quotes as one.
      {R"("SILVA, JOAO","  RUA A, 10 ","ELE DISSE ""OI""")", {"SILVA, JOAO", "  RUA A, 10 ", "ELE DISSE \"OI\""}},
      // A quote inside an unquoted value is text.
      {R"(AB"C,D)", {"AB\"C", "D"}},
      {"1,,3,", {"1", "", "3", ""}},
      {R"("",)", {"", ""}},
      {"", {""}},
      {"   ", {""}},
      {R"("951","ABERTO)", {}, FalhaLinhaFolha::AspasSemFechamento},
      {R"("951"X,"2")", {}, FalhaLinhaFolha::TextoAposAspas},
      {R"(")", {}, FalhaLinhaFolha::AspasSemFechamento},
  };
  for (const Caso &c : casos) {
    SCOPED_TRACE(c.linha);
    const LinhaFolha r = DivideLinhaFolha(QString::fromUtf8(c.linha));
    EXPECT_EQ(r.falha, c.falha);
    if (c.falha == FalhaLinhaFolha::Nenhuma) EXPECT_EQ(r.itens, c.itens);
  }
}

TEST(LayoutFolha, ValorGuardadoPelaImportacao) {
  const LayoutFolha &ap = *LayoutFolhaPorCodigo(951);
  const CampoFolha &nome = ap.campos[ap.indice(u"NOMEAGENTE")];
  const CampoFolha &endereco = ap.campos[ap.indice(u"ENDEREAGEN")];
  EXPECT_EQ(ap.indice(u"ENDEREAGEN"), 34);
  EXPECT_EQ(ValorImportado(nome, QStringLiteral(" SILVA, JOAO ")), QStringLiteral("SILVA JOAO"));
  EXPECT_EQ(ValorImportado(nome, QStringLiteral("RUA A, 10, CENTRO")), QStringLiteral("RUA A 10, CENTRO"));
  EXPECT_EQ(ValorImportado(endereco, QStringLiteral(" RUA A, 10, CENTRO ")), QStringLiteral(" RUA A, 10, CENTRO "));
}

TEST(LayoutFolha, NoveArquivosComOCampoDeReferencia) {
  // The reference's position in each file, as the payroll import finds it.
  const int esperados[][3] = {{951, 39, 38}, {952, 19, 18}, {953, 20, 19}, {954, 14, 13}, {955, 14, 13},
                              {956, 15, 14}, {957, 15, 14}, {958, 17, 8},  {959, 17, 15}};
  ASSERT_EQ(LayoutsFolha().size(), 9u);
  for (size_t i = 0; i < 9; ++i) {
    const LayoutFolha &l = LayoutsFolha()[i];
    SCOPED_TRACE(l.codigo);
    EXPECT_EQ(l.codigo, esperados[i][0]);
    EXPECT_EQ(int(l.campos.size()), esperados[i][1]);
    EXPECT_EQ(l.indice(u"DTREFEDOCU"), esperados[i][2]);
  }
  EXPECT_EQ(LayoutFolhaPorCodigo(959)->nomeArquivo(QStringLiteral("202203")), QStringLiteral("AF202203.CPF"));
}
