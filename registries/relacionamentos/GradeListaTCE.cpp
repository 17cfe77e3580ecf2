/*
 * Extends the link grid with a court code list, read from a list file into a hash from code to
 * description. That hash drives the code-cell colours, the check of typed codes and the
 * description line. The list is loaded in the constructor and again after each F2 pick, and a
 * successful save reloads the rows.
 */
#include "registries/relacionamentos/GradeListaTCE.h"

#include <QDir>
#include <QFile>
#include <QLabel>

#include "components/TPLUVDBGrid.h"
#include "core/Configuracao.h"
#include "core/UFundo.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/DataSetError.h"
#include "platform/data/Field.h"
#include "platform/ui/Widgets.h"
#include "registries/relacionamentos/ListaCodigos.h"
#include "registries/relacionamentos/UPesquisaTCE.h"

TFrmGradeListaTCE::TFrmGradeListaTCE(vorda::cad::VarianteGrade variante, Lista lista, QWidget *parent)
    : TFrmGradeCodigos(std::move(variante), parent), lista_(std::move(lista)) {
  CarregaLista();
  // Called here because during the base constructor only the empty base AtualizaDescricao could be
  // reached.
  AtualizaDescricao();
}

void TFrmGradeListaTCE::CarregaLista() {
  const QString arquivo = vorda::cad::ArquivoDaLista(lista_.nome);
  const QString td = QDir(RetornaCaminho(QStringLiteral("TD"))).filePath(arquivo);
  // The TD copy is used when it exists. Otherwise the D path is used even if that file is absent,
  // and LeArquivoLista then returns an empty list.
  arquivoLista_ = QFile::exists(td) ? td : QDir(RetornaCaminho(QStringLiteral("D"))).filePath(arquivo);
  try {
    codigos_ = vorda::cad::LeArquivoLista(arquivoLista_);
  } catch (const vorda::data::DataSetError &) {
    codigos_.clear();
    vorda::ui::caixa(vorda::cad::MensagemListaIlegivel(arquivoLista_), QStringLiteral("Atenção"),
                     vorda::ui::Icone::Erro);
  }
  // Clearing the path makes ArquivoLista empty when neither folder has the file.
  if (!QFile::exists(arquivoLista_)) arquivoLista_.clear();
  Grade->viewport()->update();
}

QString TFrmGradeListaTCE::CodigoDaLinha(int linha) const {
  const vorda::data::Field *f = Modulo()->Cds()->FieldByName(lista_.campoCodigo);
  // Reads the stored row by its index, not the current record, so painting never moves the cursor.
  return f->textOf(Modulo()->Cds()->rowValue(linha, f->Index()));
}

QColor TFrmGradeListaTCE::CorCelula(int linha, int coluna, bool focada) const {
  const QString codigo = CodigoDaLinha(linha);
  // Unlike the base window, focus outranks the code-column rule here, on every column.
  if (focada) return CorBGR(Vazio(codigo) ? 255 : 7124735);
  if (coluna == Coluna(lista_.campoCodigo)) {
    if (Vazio(codigo)) return CorBGR(8421631);
    // A code typed with punctuation is matched by its digits.
    if (lista_.confere && !codigos_.contains(SoNumeros(codigo))) return CorBGR(8454143);
  }
  return CorBGR((linha + 1) % 2 ? 12966618 : 16251385);
}

void TFrmGradeListaTCE::AtualizaDescricao() {
  if (!pnDescricao) return;
  const vorda::data::ClientDataSet *cds = Modulo()->Cds();
  const int linha = cds->currentRow();
  // With no rows, currentRow is negative and the line is blanked.
  const QString codigo = linha < 0 ? QString() : SoNumeros(CodigoDaLinha(linha));
  const auto achado = codigos_.constFind(codigo);
  pnDescricao->setText(codigo.isEmpty() || achado == codigos_.constEnd()
                           ? QString()
                           : Espacos(17) + achado.key() + QStringLiteral("  ") + achado.value());
}

bool TFrmGradeListaTCE::Salvar() {
  const bool gravou = Modulo()->Confirmar();
  // Reloads only on success, because Abre would discard the pending changes that a failed save
  // keeps.
  if (gravou) Recarrega();
  return gravou;
}

void TFrmGradeListaTCE::TeclaF2() {
  vorda::data::ClientDataSet *cds = Modulo()->Cds();
  QString escolhido;
  {
    // The picker lives in this block, so it is destroyed before the dataset is written.
    TFrmPesquisaTCE editor(this);
    editor.PNome->setText(lista_.titulo);
    editor.VarLISTA = lista_.nome;
    editor.LblStatus->setText(StatusDaLinha());
    if (MostraModalComFundo(&editor) == 1) escolhido = editor.CodigoEscolhido();
  }
  if (!escolhido.isEmpty() && !cds->IsEmpty()) {
    // The chosen code is posted to the current record at once and stays pending until the save.
    if (cds->State() == vorda::data::DataSetState::Browse) cds->Edit();
    cds->FieldByName(lista_.campoCodigo)->setAsString(escolhido);
    cds->Post();
  }
  // The list is read again even after a cancel, since the picker is also the list's editor.
  CarregaLista();
  AtualizaDescricao();
}
