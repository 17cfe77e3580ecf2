/*
 * Turns errno values into Portuguese messages for the user, and writes a whole buffer to a file
 * descriptor. GravaTudo reports a failure as an errno value, which is the kind of value
 * MotivoDoSistema takes.
 */
#include "platform/text/MotivoDoSistema.h"

#include <unistd.h>

#include <cerrno>

namespace vorda::text {

QString MotivoDoSistema(int erro) {
  switch (erro) {
    case ENOSPC: return QStringLiteral("Sem espaço no disco");
    case EDQUOT: return QStringLiteral("Cota de disco excedida");
    case EROFS: return QStringLiteral("Sistema de arquivos somente leitura");
    case EACCES: return QStringLiteral("Permissão negada");
    case EPERM: return QStringLiteral("Operação não permitida");
    case ENOENT: return QStringLiteral("Arquivo ou pasta inexistente");
    case ENOTDIR: return QStringLiteral("Um componente do caminho não é uma pasta");
    case EISDIR: return QStringLiteral("O caminho é uma pasta");
    case EEXIST: return QStringLiteral("O arquivo já existe");
    case ENOTEMPTY: return QStringLiteral("A pasta não está vazia");
    case ENAMETOOLONG: return QStringLiteral("Nome de arquivo muito longo");
    case EFBIG: return QStringLiteral("Arquivo grande demais");
    case EIO: return QStringLiteral("Erro de entrada e saída no disco");
    // EMFILE and ENFILE share one text.
    case EMFILE:
    case ENFILE: return QStringLiteral("Arquivos abertos demais");
    case EBUSY: return QStringLiteral("Dispositivo ou recurso ocupado");
    case ETXTBSY: return QStringLiteral("Arquivo em uso");
    case EXDEV: return QStringLiteral("Os caminhos estão em dispositivos diferentes");
    case ELOOP: return QStringLiteral("Ligações simbólicas demais no caminho");
    case ENOMEM: return QStringLiteral("Memória insuficiente");
    case EINVAL: return QStringLiteral("Argumento inválido");
    case ENXIO:
    case ENODEV: return QStringLiteral("Dispositivo inexistente");
    case ESTALE: return QStringLiteral("Arquivo de rede não está mais disponível");
    case ETIMEDOUT: return QStringLiteral("Tempo de espera esgotado");
    // Zero is treated as a failure for which no errno was set. Any other value not listed falls to
    // the default, which shows its number, for example "Erro 123 do sistema".
    case 0: return QStringLiteral("Falha sem motivo informado pelo sistema");
    default: return QStringLiteral("Erro %1 do sistema").arg(erro);
  }
}

int GravaTudo(int descritor, const QByteArray &dados) {
  // The loop resumes at `feito` because write may take only part of the buffer. An empty buffer
  // writes nothing and returns 0.
  for (qsizetype feito = 0; feito < dados.size();) {
    const ssize_t n = ::write(descritor, dados.constData() + feito, size_t(dados.size() - feito));
    // An interrupted call is retried from the same offset.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return errno;
    // A write that took zero bytes would make the loop spin forever, so it is reported as a full
    // disk.
    if (n == 0) return ENOSPC;
    feito += n;
  }
  return 0;
}

}  // namespace vorda::text
