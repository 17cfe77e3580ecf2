// The PAT group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreenchePAT(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
