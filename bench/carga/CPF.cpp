// The CPF group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheCPF(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
