// The CRD group's share of the benchmark year.
#include "bench/carga/Carga.h"

namespace bench {

void PreencheCRD(vorda::db::Connection &, const Tamanho &) {}

}  // namespace bench
