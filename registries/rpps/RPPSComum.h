#pragma once
// What the pension-regime registries share: the names of their controls
// (each written here once), and the entity, manager, fund, legal-instrument
// and parent-body checks and lookups their descriptions are made of.
#include <QString>

#include "registries/cadastro/CadastroDescricao.h"

namespace vorda::cad::rpps {

// Controls and lookup buttons of the pension-regime panels.
inline const QString CodEnt = QStringLiteral("CodEnt");
inline const QString LocEmpresa = QStringLiteral("LocEmpresa");
inline const QString Codigo = QStringLiteral("Codigo");
inline const QString CPFGestor = QStringLiteral("CPFGestor");
inline const QString btnPesqForFun = QStringLiteral("btnPesqForFun");
inline const QString LabForFun = QStringLiteral("LabForFun");
inline const QString ComboTipo = QStringLiteral("ComboTipo");
inline const QString DataCria = QStringLiteral("DataCria");
inline const QString DataExt = QStringLiteral("DataExt");
inline const QString DataRef = QStringLiteral("DataRef");
inline const QString InstrLeg = QStringLiteral("InstrLeg");
inline const QString btnPesqLeg = QStringLiteral("btnPesqLeg");
inline const QString InstrExt = QStringLiteral("InstrExt");
inline const QString btnPesqExt = QStringLiteral("btnPesqExt");
inline const QString CodComite = QStringLiteral("CodComite");
inline const QString LocComite = QStringLiteral("LocComite");
inline const QString CodConselho = QStringLiteral("CodConselho");
inline const QString LocConselho = QStringLiteral("LocConselho");
inline const QString CPF = QStringLiteral("CPF");
inline const QString Nome = QStringLiteral("Nome");
inline const QString Endereco = QStringLiteral("Endereco");
inline const QString Email = QStringLiteral("Email");
inline const QString DBEdit3 = QStringLiteral("DBEdit3");
inline const QString DataAdm = QStringLiteral("DataAdm");
inline const QString DataDem = QStringLiteral("DataDem");
inline const QString CNPJFundo = QStringLiteral("CNPJFundo");
inline const QString Descricao = QStringLiteral("Descricao");
inline const QString ComboAloca = QStringLiteral("ComboAloca");
inline const QString ValorAplic = QStringLiteral("ValorAplic");
inline const QString ValorResg = QStringLiteral("ValorResg");
inline const QString ValorRend = QStringLiteral("ValorRend");
inline const QString ValorSald = QStringLiteral("ValorSald");
inline const QString CodConta = QStringLiteral("CodConta");
inline const QString btnPesqCon = QStringLiteral("btnPesqCon");
inline const QString LabConta = QStringLiteral("LabConta");
inline const QString NumeroLei = QStringLiteral("NumeroLei");
inline const QString DataPublic = QStringLiteral("DataPublic");
inline const QString NumeroTermo = QStringLiteral("NumeroTermo");
inline const QString DataTermo = QStringLiteral("DataTermo");
inline const QString CompetParc = QStringLiteral("CompetParc");
inline const QString ValorParc = QStringLiteral("ValorParc");
inline const QString NumRevog = QStringLiteral("NumRevog");
inline const QString DataRevog = QStringLiteral("DataRevog");
inline const QString DataAprov = QStringLiteral("DataAprov");
// The allocation panel's group of percentages.
inline const QString Percentuais = QStringLiteral("Percentuais");

// The entity edit of a registry: its exit check (an unknown entity is
// cleared, or stays as typed) and the entity lookup.
Controle EditEntidade(bool limpaDesconhecida);

// The manager's CPF (committee and council) or the fund's CNPJ
// (investments): a supplier looked up by its document, managers being the
// suppliers of CODTIP '02'; the name label beside the edit.
enum class Fornecedor { GestorDoComite, GestorDoConselho, Fundo };
ChecagemSaida SaidaFornecedor(Fornecedor tipo, bool limpaDesconhecido);
Pesquisa PesquisaFornecedor(Fornecedor tipo, const QString &campo);

// A legal instrument of the legislation registry, checked by number (an
// unknown number is cleared) and picked in its lookup.
ChecagemSaida SaidaInstrumento();
// The lookup's select as each registry words it.
enum class Selecao { Comite, ComiteMembros, Conselho };
Pesquisa PesquisaInstrumento(const QString &botao, const QString &titulo, Selecao selecao, const QString &campo);

// The allocation classes of the investment rules, with their captions.
QStringList ClassesDeAlocacao();

// The required-field text of the reference date most registries share.
inline const QString kDataReferenciaObrigatoria = QStringLiteral("Campo Data Referencia Obrigatório!");

}  // namespace vorda::cad::rpps
