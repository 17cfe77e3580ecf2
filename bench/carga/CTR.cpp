// The CTR group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheCTR(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
