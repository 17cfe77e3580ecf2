// Every registry's description, loaded as its window loads it: each name it
// refers to exists, and its data module opens its table on a fresh database.
// A description that names what it does not have fails when it is loaded.
#include <QApplication>
#include <functional>

#include "platform/data/ClientDataSet.h"
#include "registries/cadastro/CadastroListaDM.h"
#include "registries/rpps/RPPSCorpos.h"
#include "registries/rpps/RPPSRecursos.h"
#include "registries/uDM_CadDiarias.h"
#include "registries/uDM_Gestores.h"
#include "registries/rpps/uDM_RPPSLegislacao.h"
#include "registries/uDM_Responsaveis.h"
#include "registries/relacionamentos/GradeCodigosDM.h"
#include "registries/relacionamentos/SIMRelacionamentos.h"
#include "registries/relacionamentos/URelacionaExtra.h"
#include "registries/relacionamentos/URelacionaFonteRecurso.h"
#include "tests/registries/BaseRegistro.h"
#include "tests/support/Printers.h"

using namespace vorda::cad;
using namespace Qt::StringLiterals;
using vorda::test::BaseRegistro;

namespace {

struct Registro {
  const char *nome;
  std::function<DescricaoCadastro()> descricao;
};

const Registro kRegistros[] = {
    {"RPPSLegislacao", DescricaoRPPSLegislacao},
    {"RPPSComite", DescricaoRPPSComite},
    {"RPPSConselho", DescricaoRPPSConselho},
    {"RPPSComiteMembro", DescricaoRPPSComiteMembro},
    {"RPPSConselhoMembro", DescricaoRPPSConselhoMembro},
    {"RPPSInvestimento", DescricaoRPPSInvestimento},
    {"RPPSParcelamento", DescricaoRPPSParcelamento},
    {"RPPSAlocacaoRecursos", DescricaoRPPSAlocacaoRecursos},
    {"Gestores", DescricaoGestores},
    {"Responsaveis", DescricaoResponsaveis},
    {"CadDiarias", DescricaoCadDiarias},
};

// The link grids' variants.
const struct {
  const char *nome;
  VarianteGrade (*variante)();
} kGrades[] = {
    {"SIMPoder", VarianteSIMPoder},
    {"SIMUOrcamentaria", VarianteSIMUOrcamentaria},
    {"SIMUnidade", VarianteSIMUnidade},
    {"CCorrente", VarianteCCorrente},
    {"RelacionaExtra", VarianteRelacionaExtra},
    {"RelacionaFonteRecurso", VarianteRelacionaFonteRecurso},
};

class Descricoes : public BaseRegistro {};

// A description spoilt one way: what is wrong, how, and a piece of the
// message that must name it.
template <class D>
struct Estrago {
  const char *erro;
  std::function<void(D &)> estraga;
  const char *mensagem;
};

// Loading each spoilt copy of `base` into a module M fails with an Erro
// whose message names what is wrong.
template <class M, class Erro, class D>
void FalhaAoCarregar(const D &base, std::initializer_list<Estrago<D>> casos) {
  for (const Estrago<D> &c : casos) {
    D d = base;
    c.estraga(d);
    try {
      M modulo(d);
      ADD_FAILURE() << c.erro << " was loaded";
    } catch (const Erro &e) {
      EXPECT_TRUE(QString::fromUtf8(e.what()).contains(QString::fromUtf8(c.mensagem))) << c.erro << ": " << e.what();
    }
  }
}

}  // namespace

TEST_F(Descricoes, TodasCarregamEAbremSuaTabela) {
  for (const Registro &r : kRegistros) {
    SCOPED_TRACE(r.nome);
    const DescricaoCadastro d = r.descricao();
    EXPECT_NO_THROW(d.Verifica());
    try {
      if (d.lista) {
        TDM_CadastroLista modulo(d);
        EXPECT_TRUE(modulo.cdsLista->Active());
      } else {
        TDM_Cadastro modulo(d);
        EXPECT_TRUE(modulo.Cds()->Active());
      }
    } catch (const std::exception &e) {
      ADD_FAILURE() << e.what();
    }
  }
}

TEST_F(Descricoes, NomeQueNaoExisteFalhaAoCarregar) {
  FalhaAoCarregar<TDM_Cadastro, DescricaoInvalida>(
      DescricaoRPPSLegislacao(),
      {
          {"a check's control", [](DescricaoCadastro &d) { d.checagens[0].controle = u"NumInst"_s; },
           "names the control \"NumInst\""},
          {"a check's condition", [](DescricaoCadastro &d) { d.checagens[1].quando = u"Revog"_s; }, "\"Revog\""},
          {"a control's field", [](DescricaoCadastro &d) { d.controles[1].campo = u"FUNCOES"_s; }, "\"FUNCOES\""},
          {"a control's group", [](DescricaoCadastro &d) { d.controles[1].grupo = u"Caixa"_s; }, "\"Caixa\""},
          {"a grid column", [](DescricaoCadastro &d) { d.colunas[0].campo = u"NUMERO"_s; }, "\"NUMERO\""},
          {"a control twice", [](DescricaoCadastro &d) { d.controles[1].nome = d.controles[0].nome; }, "appears twice"},
          {"a lookup the exit check opens",
           [](DescricaoCadastro &d) { d.controles[0].saida = ChecagemSaida{.sql = u"select 1 from rdb$database"_s}; },
           "opens the lookup"},
      });
}

TEST_F(Descricoes, GradesDeCodigosCarregamEAbremSuaTabela) {
  for (const auto &g : kGrades) {
    SCOPED_TRACE(g.nome);
    try {
      TDM_GradeCodigos modulo(g.variante());
      EXPECT_TRUE(modulo.Cds()->Active());
    } catch (const std::exception &e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// A misspelt name in a link grid fails when the grid loads, before or when
// its select runs, instead of leaving a column unpainted or a code unsaved.
TEST_F(Descricoes, GradeComNomeQueNaoExisteFalhaAoCarregar) {
  FalhaAoCarregar<TDM_GradeCodigos, std::exception>(
      VarianteCCorrente(),
      {
          {"a code column", [](VarianteGrade &v) { v.colunasCodigo = {u"CODTCM"_s}; }, "\"CODTCM\""},
          {"a code column off the grid", [](VarianteGrade &v) { v.colunasCodigo = {u"TIPO"_s}; },
           "the code column \"TIPO\" is not a column of the grid"},
          {"a code field", [](VarianteGrade &v) { v.camposCodigo << u"UNIDADE_TCM"_s; }, "\"UNIDADE_TCM\""},
          {"an editable field", [](VarianteGrade &v) { v.editaveis = {u"ORGAO_TCM"_s}; }, "\"ORGAO_TCM\""},
          {"a grid column", [](VarianteGrade &v) { v.colunas[0].campo = u"ORGAO"_s; }, "\"ORGAO\""},
          {"the key", [](VarianteGrade &v) { v.chaves = u"CONTA;AGENCIAS"_s; }, "\"AGENCIAS\""},
          {"a field the select lacks", [](VarianteGrade &v) { v.campos.push_back(Texto(u"CODTCE"_s, 20)); }, "CODTCE"},
      });
}
