// The ORC group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheORC(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
