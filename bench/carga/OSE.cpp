// The OSE group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheOSE(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
