#pragma once
// The court's code lists (extra-budget accounts, funding sources): their
// files, the fixed-column text layout they are imported from and exported to,
// and reading them.
//
// Text layout, one entry per line ended by CR LF, Windows-1252: characters
// 1 to 20 the code, 21 to 270 the description. Reading trims both parts,
// skips a line with neither (empty, blank, or text only past character
// 270) and cuts a description at character 270; it takes LF or CR alone as
// a line end too and drops a leading byte-order mark. Writing pads (or
// cuts) each part to its width.
#include <QByteArray>
#include <QHash>
#include <QString>
#include <vector>

namespace vorda::data {
class ClientDataSet;
}

namespace vorda::cad {

struct ItemCodigo {
  QString codigo;
  QString descricao;
  bool operator==(const ItemCodigo &o) const { return codigo == o.codigo && descricao == o.descricao; }
};

// The entries of a text file's bytes, in file order. Pure. Throws
// vorda::data::DataSetError, naming the line, for a character the text
// layout cannot carry (from a file saved as Unicode).
std::vector<ItemCodigo> LeTextoCodigos(const QByteArray &bytes);
// The text of the entries, in the order given.
QByteArray EscreveTextoCodigos(const std::vector<ItemCodigo> &itens);

// "EXTRA_ORC" gives "KORVI_EXTRA_ORC.XML", "FONTE_RECURSO" "KORVI_FONTE_RECURSO.XML".
QString ArquivoDaLista(const QString &lista);
// The text twin of a list file: its last three characters become "TXT".
QString GemeoTexto(const QString &arquivoXml);

// The list dataset's fields: CODIGO (20) and DESCRICAO (250), fixed-length,
// ordered by CODIGO. Leaves the dataset closed.
void DefineCamposLista(vorda::data::ClientDataSet &cds);

// The codes of a list file (trimmed) with their descriptions. A missing file
// is an empty list. Throws vorda::data::DataSetError when the file is not a
// list in the XML form.
QHash<QString, QString> LeArquivoLista(const QString &arquivo);

// The message for a list file that cannot be read (the binary form, or
// damaged): it names the file.
QString MensagemListaIlegivel(const QString &arquivo);

}  // namespace vorda::cad
