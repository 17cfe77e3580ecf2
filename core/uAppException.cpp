#include "core/uAppException.h"

#include <QString>
#include <stdexcept>

#include "platform/db/DbError.h"
#include "platform/ui/Aplicacao.h"
#include "platform/ui/Dialogos.h"

void AtivaTratamentoExcecao() {
  if (!vorda::ui::Aplicacao::temTratador()) vorda::ui::Aplicacao::defineTratador(AppException);
}

void AppException(std::exception_ptr e) {
  QString mensagem;
  try {
    std::rethrow_exception(e);
  } catch (const vorda::db::DbError &erro) {
    mensagem = erro.mensagem();
  } catch (const std::exception &erro) {
    mensagem = QString::fromUtf8(erro.what());
  } catch (...) {
    mensagem = QStringLiteral("Erro desconhecido");
  }
  vorda::ui::caixa(QStringLiteral("O seguinte erro ocorreu...\rErro:") + mensagem, QStringLiteral("Atenção"),
                   vorda::ui::Icone::Informacao);
}
