/*
 * Holds the fixed tables of the court's file groups and files, and derives everything else from
 * them: box names, labels, file names, lookups, the steps of the run and the gate's decision.
 * Grupos and Arquivos build their lists once, as function-local statics, so every reference or
 * pointer handed out by the lookups stays valid for the rest of the program. Each ArquivoTCE
 * method builds its text from the row's letters, its number and its group's extension. EtapasTCE
 * groups adjacent rows by step, and DecideGeracao asks ArquivoPermitido first, then looks at the
 * box and the geraSemCaixa flag.
 */
#include "generation/ArquivosTCE.h"

namespace {

using G = GrupoTCE;
using V = RegraVazio;

// Built on the first call and shared afterwards; the row order is the order GruposTCE hands out.
// Grupo scans this list, so each GrupoTCE value needs a row here, or Grupo falls back to the first
// row.
const QList<GrupoArquivosTCE> &Grupos() {
  // Fields in declaration order: the enum value, the extension, the group box name, its caption,
  // ticked for the budget reference and ticked for a month. For example, ORC is ticked only for
  // the budget reference, BAL only for a month, and BAS and CPF for both.
  static const QList<GrupoArquivosTCE> grupos = {
      {G::BAS, "BAS", "CheckBAS", "Inf. Básicas (.BAS)", true, true},
      {G::ORC, "ORC", "CheckORC", "Orçamento (.ORC)", true, false},
      {G::BAL, "BAL", "CheckBAL", "Balancetes (.BAL)", false, true},
      {G::DCR, "DCR", "CheckDCR", "Compr. Receita (.DCR)", false, true},
      {G::LCO, "LCO", "CheckLCO", "Proc. Aquis. Contr. (.LCO)", false, true},
      {G::OSC, "OSC", "CheckOSC", "Proc. Adm. Parcerias (.OSC)", false, true},
      {G::DCD, "DCD", "CheckDCD", "Compr. Despesa (.DCD)", false, true},
      {G::CRD, "CRD", "CheckCRD", "Abert. Cred. Adic. (.CRD)", false, true},
      {G::OUT, "OUT", "CheckOUT", "Outros Tipos Docs. (.OUT)", false, true},
      {G::OSE, "OSE", "CheckOSE", "Obras Serv. Engenh. (.OSE)", false, true},
      {G::CPF, "CPF", "CheckCPF", "Cad. Pessoal Folha (.CPF)", true, true},
      {G::RPP, "RPP", "CheckRPP", "Documentação RPPS (.RPP)", false, true},
      {G::PAT, "PAT", "CheckPAT", "Contr. Patrimonio (.PAT)", false, true},
      {G::CTR, "CTR", "CheckCTR", "Controle (.CTR)", false, true},
  };
  // GrupoPorExtensao and Grupo return pointers and references into this list, which live as long
  // as the static.
  return grupos;
}

// Run order. Per file: step, group, letters, court code, description; send
// letters A E M O; responsibility slots UG CA PR; rule for an empty query;
// built regardless of its box; caption of its box. One row per file, its
// columns aligned: the formatter leaves the table alone.
// clang-format off
const QList<ArquivoTCE> &Arquivos() {
  // EtapasTCE only compares each row with the previous one, so the rows of a step must stay
  // adjacent. BAS has two separate runs of rows, steps 1 and 3, and so gives two steps. Numbers
  // are unique across the rows, but siglas are not: DS appears under OSC and CPF, and only layout,
  // nomeCaixa or numero tell them apart.
  static const QList<ArquivoTCE> arquivos = {
      {1,  G::BAS, "OR", 103, "ÓRGÃOS",                                                            {"A", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "OR. BAS 103 - Órgãos"},
      {1,  G::BAS, "UO", 104, "UNIDADES ORÇAMENTÁRIAS",                                            {"A", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "UO. BAS 104 -Unidades Orçamentárias"},
      {2,  G::ORC, "DO", 200, "DADOS DO ORÇAMENTO",                                                {"-", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "DO. ORC 200 - Dados do Orçamento"},
      {2,  G::ORC, "RE", 201, "ORÇAMENTO DE RECEITAS POR CATEG. ECONÔMICA",                        {"-", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "RE. ORC 201 - Orç. de Rec. por Categ. Econ."},
      {2,  G::ORC, "DE", 202, "ORÇAMENTO DE DESPESAS POR CATEG. ECONÔMICA",                        {"-", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "DE. ORC 202 - Orç. de Desp. Por Categ. Econ."},
      {2,  G::ORC, "PA", 203, "ORÇAMENTO DE DESPESAS POR PROJETOS E ATIVIDADES",                   {"-", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "PA. ORC 203 - Orç. de Desp. por Proj. e Ativ."},
      {2,  G::ORC, "EP", 204, "ELEMENTOS DE DESPESAS POR PROJETOS E ATIVIDADES",                   {"-", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "EP. ORC 204 - Elem. de Desp. por Proj. e Ativ."},
      {2,  G::ORC, "PG", 205, "PROGRAMAS DE GOVERNO",                                              {"-", "-", "-", "O"},  {"--", "--", "PR"}, V::Opcional,    false, "PG. ORC 205 - Programas de Governo"},
      {3,  G::BAS, "GE", 101, "GESTORES",                                                          {"A", "E", "M", "O"},  {"--", "CA", "PR"}, V::Obrigatorio, false, "GE. BAS 101 - Gestores"},
      {3,  G::BAS, "CB", 106, "CONTAS BANCÁRIAS DO MUNICÍPIO",                                     {"A", "E", "M", "O"},  {"UG", "CA", "PR"}, V::Opcional,    false, "CB. BAS 106 - Contas Bancárias do Município"},
      {3,  G::BAS, "XC", 107, "CONTAS EXTRA-ORÇAMENTÁRIAS",                                        {"-", "E", "M1", "O"}, {"--", "CA", "PR"}, V::Opcional,    false, "XC. BAS 107 - Contas Extra-Orçamentárias"},
      {3,  G::BAS, "UG", 108, "UNIDADES GESTORAS",                                                 {"A", "E", "-", "O"},  {"--", "CA", "PR"}, V::Opcional,    false, "UG. BAS 108 - Unidades Gestoras"},
      {3,  G::BAS, "OD", 109, "ORDENADORES DE DESPESAS",                                           {"A", "E", "-", "O"},  {"--", "CA", "PR"}, V::Obrigatorio, false, "OD. BAS 109 - Ordenadores de Despesas"},
      {4,  G::BAL, "BR", 301, "BALANCETES DE RECEITAS ORÇAMENTÁRIAS",                              {"-", "-", "M", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "BR. BAL 301 - Balanc. de Rec. Orç."},
      {4,  G::BAL, "BD", 302, "BALANCETES DE DESPESAS ORÇAMENTÁRIAS",                              {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "BD. BAL 302 - Balanc. de Desp. Orç."},
      {4,  G::BAL, "RX", 303, "BALANCETES DE RECEITAS EXTRA-ORÇAMENTÁRIAS",                        {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "RX. BAL 303 - Bal. Rec. Extra-Orç."},
      {4,  G::BAL, "DX", 304, "BALANCETES DE DESPESAS EXTRA-ORÇAMENTÁRIAS",                        {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "DX. BAL 304 - Bal. Desp. Extra-Orç."},
      {4,  G::BAL, "BC", 305, "BALANCETE CONTÁBIL",                                                {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    true,  "BC. BAL 305 - Balancetes Contábeis"},
      {4,  G::BAL, "BB", 306, "BALANCETE CONTÁBIL - CONTAS BANCÁRIAS",                             {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    true,  "BB. BAL 306 - Balanc. Contábil - Contas Bancárias"},
      {4,  G::BAL, "BE", 307, "BALANCETE CONTÁBIL - RECEITAS",                                     {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    true,  "BE. BAL 307 - Balanc. Contábil - Receitas"},
      {4,  G::BAL, "BA", 308, "BALANCETE CONTÁBIL - DESPESAS",                                     {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    true,  "BA. BAL 308 - Balanc. Contábil - Despesas"},
      {5,  G::DCR, "TR", 401, "TALÕES DE RECEITAS ORÇAMENTÁRIAS",                                  {"A", "-", "M", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "TR. DCR 401 - Talões de Rec. Orç."},
      {5,  G::DCR, "AT", 402, "ANULAÇÕES DE TALÕES DE RECEITAS ORÇAMENTÁRIAS",                     {"-", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "AT. DCR 402 - Anul. de Talões Rec. Orç."},
      {5,  G::DCR, "TX", 403, "TALÕES DE RECEITAS EXTRA-ORÇAMENTÁRIAS",                            {"A", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "TX. DCR 403 - Talões de Rec. Extra-Orç."},
      {5,  G::DCR, "AX", 404, "ANULAÇÕES DE TALÕES DE RECEITAS  EXTRA-ORÇAMENTÁRIAS",              {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "AX. DCR 404 - Anul. de Talões Rec. Extra-Orç."},
      {6,  G::LCO, "LI", 501, "PROCESSOS ADMINISTRATIVOS PARA AQUISIÇÕES DE BENS E SERVIÇOS",      {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "LI. LCO 501 - Proc. Adm. p/ Aq. de Bens e Serv."},
      {6,  G::LCO, "PE", 502, "PUBLICAÇÕES DE PROCS. ADMIN. PARA AQUISIÇÕES DE BENS E SERVIÇOS",   {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "PE. LCO 502 - Pub. de proc. admin. p/ Aq. de Bens e Serv."},
      {6,  G::LCO, "CL", 503, "COMISSÕES DE LICITAÇÃO",                                            {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "CL. LCO 503 - Comissões de Licitação"},
      {6,  G::LCO, "MC", 504, "MEMBROS DAS COMISSÕES DE LICITAÇÃO",                                {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "MC. LCO 504 - Membros das comissões de Licitação"},
      {6,  G::LCO, "LT", 505, "LICITANTES E FORNECEDORES DE BENS E SERVIÇOS",                      {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "LT. LCO 505 - Licitantes e fornecedores de bens e serviços"},
      {6,  G::LCO, "TL", 506, "ITENS QUE COMPÕEM OS BENS E SERVIÇOS",                              {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "TL. LCO 506 - Itens Compõem os bens e serviços"},
      {6,  G::LCO, "DL", 507, "DOTAÇÕES UTILIZADAS PARA AQUISIÇÃO DE BENS E SERVIÇOS",             {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "DL. LCO 507 - Dotações Ut. para Aquisição de Bens e Serv."},
      {6,  G::LCO, "CO", 511, "CONTRATOS",                                                         {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "CO. LCO 511 - Contratos"},
      {6,  G::LCO, "CT", 513, "CONTRATADOS",                                                       {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "CT. LCO 513 - Contratados"},
      {7,  G::OSC, "PC", 531, "PROCESSOS ADMINISTRATIVOS PARA PARCERIAS",                          {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "PC. OSC 531 - Proc. Adm. para Parcerias"},
      {7,  G::OSC, "PP", 532, "PUBLICAÇÕES DE EDITAIS DOS PROCS. ADMIN. PARA PARCERIAS",           {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "PP. OSC 532 - Pub. de Editais Proc. Adm. para Parcerias"},
      {7,  G::OSC, "CC", 533, "COMISSÕES DAS PARCERIAS",                                           {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "CC. OSC 533 - Comissões das parcerias"},
      {7,  G::OSC, "MS", 534, "MEMBROS DAS COMISSÕES DAS PARCERIAS",                               {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "MS. OSC 534 - Membros das comissões das parcerias"},
      {7,  G::OSC, "OC", 535, "ORGANIZAÇÕES DA SOCIEDADE CIVIL",                                   {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "OC. OSC 535 - Organizações da Sociedade Cívil"},
      {7,  G::OSC, "DS", 536, "DOTAÇÕES UTILIZADAS PARA PARCERIAS",                                {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "DS. OSC 536 - Dotações Utilizadas para Parcerias"},
      {7,  G::OSC, "PS", 537, "PARCERIAS",                                                         {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "PS. OSC 537 - Parcerias"},
      {8,  G::DCD, "NE", 601, "NOTAS DE EMPENHOS",                                                 {"A", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "NE. DCD 601 - Notas de Empenhos"},
      {8,  G::DCD, "NF", 602, "NOTAS FISCAIS",                                                     {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "NF. DCD 602 - Notas Fiscais"},
      {8,  G::DCD, "IF", 603, "ITENS DAS NOTAS FISCAIS",                                           {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "IF. DCD 603 - Itens das Notas Fiscais"},
      {8,  G::DCD, "NP", 604, "NOTAS DE PAGAMENTOS",                                               {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "NP. DCD 604 - Notas de Pagamentos"},
      {8,  G::DCD, "CP", 605, "CHEQUES DAS NOTAS DE PAGAMENTOS",                                   {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Obrigatorio, false, "CP. DCD 605 - Cheques das notas de pagamentos"},
      {8,  G::DCD, "AE", 606, "NOTAS DE ANULAÇÕES DE EMPENHOS",                                    {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "AE. DCD 606 - Notas de Anulações de Empenhos"},
      {8,  G::DCD, "EF", 607, "ESTORNOS E TRANSFERÊNCIAS FINANCEIRAS",                             {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "EF. DCD 607 - Estornos e transferências Financeiras"},
      {8,  G::DCD, "DP", 609, "DEDUÇÕES DE NOTAS DE PAGAMENTOS",                                   {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "DP. DCD 609 - Deduções de notas de pagamentos"},
      {8,  G::DCD, "EL", 610, "ESTORNOS DE LIQUIDAÇÃO",                                            {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "EL. DCD 610 - Estornos de Liquidações"},
      {8,  G::DCD, "EG", 611, "ESTORNOS DE PAGAMENTOS",                                            {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "EG. DCD 611 - Estornos de Pagamentos"},
      {8,  G::DCD, "LQ", 612, "LIQUIDAÇÕES",                                                       {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "LQ. DCD 612 - Liquidações"},
      {8,  G::DCD, "PF", 613, "NOTAS DE PAGAMENTOS DAS FOLHAS",                                    {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "PF. DCD 613 - Notas de Pagamentos das Folhas"},
      {8,  G::DCD, "XD", 614, "DESPESAS EXTRA-ORÇAMENTÁRIAS",                                      {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "XD. DCD 614 - Despesas Extra-Orçamentárias"},
      {8,  G::DCD, "XE", 615, "ESTORNOS DE DESPESAS EXTRA-ORÇAMENTÁRIAS",                          {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "XE. DCD 615 - Estornos de Despesas Extra-Orçamentárias"},
      {9,  G::CRD, "CA", 701, "ABERTURA DE CRÉDITOS ADICIONAIS",                                   {"-", "E", "-", "-"},  {"--", "CA", "PR"}, V::Opcional,    false, "CA. CRD 701 - Abertura de Créditos Adicionais"},
      {9,  G::CRD, "FA", 702, "FONTES PARA ABERT. DE CRÉDITO POR ANULAÇÃO DE DOTAÇÃO",             {"-", "E", "-", "-"},  {"--", "CA", "PR"}, V::Opcional,    false, "FA. CRD 702 - Fontes para Abert. de Cr. por Anul. de Dot."},
      {9,  G::CRD, "RT", 703, "REMANEJAMENTOS, TRANSPOSIÇÕES E TRANSFERÊNCIAS DE DOTAÇÕES",        {"-", "E", "-", "-"},  {"--", "--", "PR"}, V::Opcional,    false, "RT. CRD 703 - Remanejamentos, transp. e transf. dotação"},
      {9,  G::CRD, "DT", 704, "DESTINAÇÃO DE REMANEJAM., TRANSPOSIÇÕES E TRANSF. DE DOTAÇÃO",      {"-", "E", "-", "-"},  {"--", "--", "PR"}, V::Opcional,    false, "DT. CRD 704 - Destinação de Remanej., transp e transf. d."},
      {9,  G::CRD, "MF", 705, "MOVIMENTAÇÃO DE FONTE DE RECURSOS",                                 {"-", "E", "-", "-"},  {"--", "--", "PR"}, V::Opcional,    false, "MF. CRD 705 - Movimentação de fonte de Recursos"},
      {10, G::OUT, "DA", 805, "DIÁRIAS",                                                           {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "DA. OUT 805 - DIÁRIAS"},
      {10, G::OUT, "TF", 807, "TRANSFERÊNCIAS FEDERAIS E ESTADUAIS",                               {"A", "E", "-", "-"},  {"--", "--", "PR"}, V::Opcional,    false, "TF. OUT 807 - Transferências Federais e Estaduais"},
      {11, G::OSE, "OS", 901, "OBRAS MUNICIPAIS OU SERVIÇOS DE ENGENHARIA",                        {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "OS. OSE 901 - Obras Municipais ou serv. de engenharia"},
      {11, G::OSE, "MO", 902, "MEDIÇÕES DE OBRAS DO MUNICÍPIO",                                    {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "MO. OSE 902 - Medições de obras do município"},
      {11, G::OSE, "SO", 903, "STATUS DA OBRA OU SERVIÇO DE ENGENHARIA",                           {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::SemFonte,    false, "SO. OSE 903 - Status da obra ou serviço de engenharia"},
      {12, G::CPF, "AP", 951, "AGENTES PÚBLICOS MUNICIPAIS",                                       {"A", "E", "-", "O"},  {"--", "CA", "PR"}, V::Opcional,    false, "AP. CPF 951 - Agentes públicos Municipais"},
      {12, G::CPF, "DS", 952, "DESLIGAMENTOS DE AGENTES PÚBLICOS",                                 {"A", "E", "-", "-"},  {"--", "CA", "PR"}, V::Opcional,    false, "DS. CPF 952 - Desligamentos de agentes públicos"},
      {12, G::CPF, "RA", 953, "REINGRESSOS DE AGENTES PÚBLICOS",                                   {"A", "E", "-", "-"},  {"--", "CA", "PR"}, V::Opcional,    false, "RA. CPF 953 - Reingressos de agentes públicos"},
      {12, G::CPF, "IR", 954, "ITENS REMUNERATÓRIOS",                                              {"A", "E", "-", "-"},  {"--", "CA", "PR"}, V::Opcional,    false, "IR. CPF 954 - Itens Remuneratórios"},
      {12, G::CPF, "ER", 955, "EXTINÇÃO DE ITENS REMUNERATÓRIOS",                                  {"A", "E", "-", "-"},  {"--", "CA", "PR"}, V::Opcional,    false, "ER. CPF 955 - Extinção de Itens Remuneratórios"},
      {12, G::CPF, "CR", 956, "CONCESSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS",             {"A", "E", "-", "O"},  {"UG", "CA", "PR"}, V::Opcional,    false, "CR. CPF 956 - Conc. de Itens Remuneratorios a ag. pub."},
      {12, G::CPF, "SR", 957, "SUSPENSÃO DE ITENS REMUNERATÓRIOS A AGENTES. PÚBLICOS",             {"A", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "SR. CPF 957 - Susp. de Itens Remuneratórios a ag. pub."},
      {12, G::CPF, "FP", 958, "FOLHAS DE PAGAMENTOS",                                              {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Obrigatorio, false, "FP. CPF 958 - Folhas de Pagamentos"},
      {12, G::CPF, "AF", 959, "AGENTES PÚBLICOS DA FOLHA",                                         {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Obrigatorio, false, "AF. CPF 959 - Agentes públicos da folha"},
      {13, G::PAT, "BP", 980, "BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO",                      {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "BP. PAT 980 - Bens incorp. ao patrimônio do município"},
      {13, G::PAT, "BO", 981, "CONTROLE DE BENS POR UNIDADES ORÇAMENTÁRIAS",                       {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "BO. PAT 981 - Controle de Bens por Unid. Orçamentária"},
      {13, G::PAT, "RB", 982, "REAVALIAÇÕES E BAIXAS DE BENS DO MUNICÍPIO",                        {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "RB. PAT 982 - Reavaliações e baixas de bens do Mun."},
      {13, G::PAT, "BN", 983, "CONTROLE DE BENS POR NOTAS DE EMPENHOS",                            {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "BN. PAT 983 - Controle de bens por notas de empenhos"},
      {13, G::PAT, "RP", 984, "CONTAS REDUTORAS DOS BENS INCORPORADOS AO PATRIMÔNIO DO MUNICÍPIO", {"-", "E", "-", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "RP. PAT 984 - Contas Redutoras dos bens inc. ao pat. Mun"},
      {14, G::RPP, "CI", 965, "COMITÊ DE INVESTIMENTOS DO RPPS",                                   {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "CI. RPP 965 - Comitê de Investimentos do RPPS"},
      {14, G::RPP, "MI", 966, "MEMBROS DO COMITÊ DE INVESTIMENTOS DO RPPS",                        {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "MI. RPP 966 - Membros do comitê de inv. do RPPS"},
      {14, G::RPP, "IN", 967, "INVESTIMENTOS DO RPPS",                                             {"-", "-", "M", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "IN. RPP 967 - Investimentos do RPPS"},
      {14, G::RPP, "CN", 968, "CONSELHO DO RPPS",                                                  {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "CN. RPP 968 - Conselho do RPPS"},
      {14, G::RPP, "ME", 969, "MEMBROS DO CONSELHO DO RPPS",                                       {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "ME. RPP 969 - Membros do conselho do RPPS"},
      {14, G::RPP, "LR", 970, "LEGISLAÇÃO DO RPPS",                                                {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "LR. RPP 970 - Legislação do RPPS"},
      {14, G::RPP, "AR", 971, "ALOCAÇÃO DE RECURSOS DO RPPS",                                      {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "AR. RPP 971 - Alocação de recursos do RPPS"},
      {14, G::RPP, "PR", 972, "PARCELAMENTOS DO RPPS",                                             {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::Opcional,    false, "PR. RPP 972 - Parcelamentos do RPPS"},
      {14, G::RPP, "BS", 973, "BENEFÍCIO SEGURADO RPPS",                                           {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::SemFonte,    false, "BS. RPP 973 - Benefícios segurado RPPS"},
      {14, G::RPP, "PN", 974, "PENSIONISTAS",                                                      {"A", "E", "-", "-"},  {"UG", "--", "PR"}, V::SemFonte,    false, "PN. RPP 974 - Pensionistas"},
      {15, G::CTR, "RC", 999, "RESPONSÁVEIS PELA GERAÇÃO E ENVIO DE CONTAS MENSAIS",               {"-", "-", "M", "-"},  {"UG", "CA", "PR"}, V::Opcional,    false, "RC. CTR 999 - Resp. pela Ger. e Envio de C. Mensais"},
  };
  // ArquivosTCE, ArquivosDoGrupo, EtapasTCE and the lookups all return references or pointers into
  // this list, so none of them copies a row.
  return arquivos;
}
// clang-format on

// Joins the texts with ",", as the gate compares them.
template <size_t N>
QString Junta(const std::array<QString, N> &textos) {
  // Starts empty, so with N of zero the result is an empty string and no slot can match.
  QString r;
  // The separator goes before every element except the first, and an empty element still adds its
  // comma. For example, {"--", "CA", "PR"} gives "--,CA,PR", and {"-", "E", "M1", "O"} gives
  // "-,E,M1,O".
  for (size_t i = 0; i < N; ++i) r += (i ? QStringLiteral(",") : QString()) + textos[i];
  return r;
}

}  // namespace

// The court code as plain decimal text, with no padding: 101 gives "101".
QString ArquivoTCE::codigo() const { return QString::number(numero); }

// Read from the group row, not stored per file, so all files of a group share the group's
// extension. Each call scans the group table through Grupo.
QString ArquivoTCE::extensao() const { return Grupo(grupo).extensao; }

// The sigla, a dot and the extension: GE in BAS gives "GE.BAS". A repeated sigla still yields
// distinct layouts, "DS.OSC" and "DS.CPF".
QString ArquivoTCE::layout() const { return sigla + QLatin1Char('.') + extensao(); }

// "ch", then the sigla, the extension and the code, all lowercased: GE, BAS and 101 give
// "chgebas101". ArquivoPorCaixa compares without regard to case, so a widget named "chGEBAS101"
// still matches.
QString ArquivoTCE::nomeCaixa() const { return (QStringLiteral("ch") + sigla + extensao() + codigo()).toLower(); }

// The same pieces as nomeCaixa, without "ch" and in their own case: "GEBAS101".
QString ArquivoTCE::etiqueta() const { return sigla + extensao() + codigo(); }

// The prefix is placed between the sigla and the dot exactly as given. "202201" for GE.BAS gives
// "GE202201.BAS", and an empty prefix gives "GE.BAS".
QString ArquivoTCE::nomeArquivo(const QString &prefixo) const {
  return sigla + prefixo + QLatin1Char('.') + extensao();
}

// Exposes the static table itself, in panel order, not a copy.
const QList<GrupoArquivosTCE> &GruposTCE() { return Grupos(); }

// Linear scan, first match. Each enum value has exactly one row, so the match is that value's row.
const GrupoArquivosTCE &Grupo(GrupoTCE grupo) {
  for (const GrupoArquivosTCE &g : Grupos())
    if (g.grupo == grupo) return g;
  return Grupos().front();  // unreachable: every group is in the table
}

// Compares without regard to case, so "bas" and "Bas" both find the BAS row. The pointer refers
// into the static table; the caller must not free it.
const GrupoArquivosTCE *GrupoPorExtensao(const QString &extensao) {
  for (const GrupoArquivosTCE &g : Grupos())
    if (g.extensao.compare(extensao, Qt::CaseInsensitive) == 0) return &g;
  return nullptr;
}

// A new list on each call, in the order the ini is written. This differs from the panel order: ORC
// and CPF come first and OSC is left out. Code that writes or reads the group boxes by position
// must follow this list, not GruposTCE.
QList<GrupoTCE> GruposNoIni() {
  return {G::ORC, G::CPF, G::BAS, G::BAL, G::DCR, G::LCO, G::DCD, G::CRD, G::CTR, G::PAT, G::OSE, G::OUT, G::RPP};
}

// The same static list Arquivos builds, in run order.
const QList<ArquivoTCE> &ArquivosTCE() { return Arquivos(); }

// Pointers into the static rows, in run order. For BAS this gives the step 1 rows OR and UO first,
// then the step 3 rows GE, CB, XC, UG and OD.
QList<const ArquivoTCE *> ArquivosDoGrupo(GrupoTCE grupo) {
  QList<const ArquivoTCE *> r;
  for (const ArquivoTCE &a : Arquivos())
    if (a.grupo == grupo) r << &a;
  return r;
}

// First row with that number. The numbers in the table are unique, so the first match is the only
// one; an unknown number such as 508 gives null.
const ArquivoTCE *ArquivoPorCodigo(int numero) {
  for (const ArquivoTCE &a : Arquivos())
    if (a.numero == numero) return &a;
  return nullptr;
}

// Spaces around the text are dropped before parsing, so " 101 " finds GE.BAS. Text that is not a
// whole integer, such as "101a" or an empty string, leaves ok false and gives null without
// searching.
const ArquivoTCE *ArquivoPorCodigo(const QString &codigo) {
  bool ok = false;
  const int numero = codigo.trimmed().toInt(&ok);
  return ok ? ArquivoPorCodigo(numero) : nullptr;
}

// Builds each row's layout as it goes and compares without regard to case. "ds.cpf" finds the CPF
// row, while a bare "DS" matches no row and gives null.
const ArquivoTCE *ArquivoPorLayout(const QString &layout) {
  for (const ArquivoTCE &a : Arquivos())
    if (a.layout().compare(layout, Qt::CaseInsensitive) == 0) return &a;
  return nullptr;
}

// Builds each row's nomeCaixa and compares without regard to case, so "CHGEBAS101" finds GE.BAS; a
// name without the "ch" prefix matches nothing.
const ArquivoTCE *ArquivoPorCaixa(const QString &nome) {
  for (const ArquivoTCE &a : Arquivos())
    if (a.nomeCaixa().compare(nome, Qt::CaseInsensitive) == 0) return &a;
  return nullptr;
}

// One pass over the rows. A new step opens whenever the step number differs from the last step
// opened, and it takes its group from the row that opened it. The result is a fresh list each
// call, while its file pointers refer to the static rows.
QList<EtapaTCE> EtapasTCE() {
  QList<EtapaTCE> etapas;
  for (const ArquivoTCE &a : Arquivos()) {
    // Only the last step is compared. If a step's rows were split by another step's rows, that
    // step number would show up twice in the result.
    if (etapas.isEmpty() || etapas.back().numero != a.etapa) etapas.append({a.etapa, a.grupo, {}});
    // Adds the row to the step just opened or the one being continued; back() is safe because the
    // line above ensures at least one step exists.
    etapas.back().arquivos << &a;
  }
  return etapas;
}

bool ArquivoPermitido(const QString &tipoEnvio, const QString &responsavel, const std::array<QString, 4> &letras,
                      const std::array<QString, 3> &responsaveis) {
  // Example with XC.BAS, which has letters "-,E,M1,O" and slots "--,CA,PR". A body starting "CA"
  // with send type "M" finds "CA" in the slots and "M" inside "M1", so the file is admitted. A
  // body "UG" is refused whatever the send type, because "X" only skips the letters test, not the
  // slots test.
  const QString orgao = responsavel.left(2);
  const QString envio = tipoEnvio.left(1);
  // left() returns the whole string when it is shorter, so a one-character body or an empty send
  // type reaches this test. It is refused here, so it never gets a chance to match part of a
  // joined slot string as a substring.
  if (orgao.size() < 2 || !orgao[0].isLetter() || !orgao[1].isLetter() || envio.isEmpty() || !envio[0].isLetter())
    return false;
  // Plain substring tests on the joined slots, so "M" is found in "M1".
  return Junta(responsaveis).contains(orgao) && (envio == QLatin1String("X") || Junta(letras).contains(envio));
}

// Passes the row's own send letters and responsibility slots to the general test.
bool ArquivoPermitido(const QString &tipoEnvio, const QString &responsavel, const ArquivoTCE &arquivo) {
  return ArquivoPermitido(tipoEnvio, responsavel, arquivo.letras, arquivo.responsaveis);
}

DecisaoGeracao DecideGeracao(const QString &tipoEnvio, const QString &responsavel, const ArquivoTCE &arquivo,
                             bool caixaMarcada) {
  // A refusal overrides a ticked box: a file the gate does not admit is never registered or built.
  if (!ArquivoPermitido(tipoEnvio, responsavel, arquivo)) return DecisaoGeracao::Recusado;
  // Example with a body starting "PR" and send type "M": BC.BAL, unticked, gives Gera through its
  // geraSemCaixa flag, while BR.BAL, unticked, gives SoRegistra, and either one ticked gives Gera.
  return caixaMarcada || arquivo.geraSemCaixa ? DecisaoGeracao::Gera : DecisaoGeracao::SoRegistra;
}
