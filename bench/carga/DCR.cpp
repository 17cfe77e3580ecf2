// The DCR group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheDCR(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
