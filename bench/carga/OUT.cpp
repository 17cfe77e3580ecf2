// The OUT group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheOUT(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
