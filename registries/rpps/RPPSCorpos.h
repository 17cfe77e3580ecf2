#pragma once
// The descriptions of the pension regime's governing bodies (the investment
// committee and the council) and of their members. The two of each pair
// differ only where the registries differ: the council's kind, the members'
// represented group, which unknown codes are cleared, and how a wrong CPF
// is reported on leaving its edit.
#include "registries/cadastro/CadastroDescricao.h"

namespace vorda::cad {
DescricaoCadastro DescricaoRPPSComite();
DescricaoCadastro DescricaoRPPSConselho();
DescricaoCadastro DescricaoRPPSComiteMembro();
DescricaoCadastro DescricaoRPPSConselhoMembro();
}  // namespace vorda::cad
