#pragma once
// The descriptions of the pension regime's resources: its investments, its
// instalment agreements and its resource allocation policy.
#include "registries/cadastro/CadastroDescricao.h"

namespace vorda::cad {
DescricaoCadastro DescricaoRPPSInvestimento();
DescricaoCadastro DescricaoRPPSParcelamento();
DescricaoCadastro DescricaoRPPSAlocacaoRecursos();
}  // namespace vorda::cad
