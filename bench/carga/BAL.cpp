// The BAL group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheBAL(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
