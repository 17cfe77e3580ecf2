/*
 * Describes the managers registry, builds its list-and-detail module, and imports a managers file
 * into it. The description ties the unit code edit to an exit check and to a lookup button that
 * both copy the unit's code and name. New records get their key from a database generator.
 * Importar reads the whole file first and matches each line's three court codes to a local unit.
 * It then appends one row per line to the detail dataset and applies all of them in one
 * transaction, so any refused line or row discards the whole file.
 */
#include "registries/uDM_Gestores.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <functional>

#include "core/BaseDados.h"
#include "core/Transacao.h"
#include "core/funcoes.h"
#include "platform/data/ClientDataSet.h"
#include "platform/data/Field.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "registries/ArquivoGestores.h"
#include "registries/LocalizaUnidade.h"

using namespace Qt::StringLiterals;

namespace vorda::cad {

namespace {

// Runs the unit lookup modally. Cancel gives nullopt, and accepting with no unit chosen gives an
// empty row. Otherwise it gives a row whose NOME and CODLO columns the unit copies place into
// UNIDADE and CODLO.
std::optional<LinhaConsulta> EscolheUnidade(QWidget *dono) {
  TFrmPesquisaUnidade dialogo(dono);
  if (dialogo.exec() != QDialog::Accepted) return std::nullopt;
  const std::optional<UnidadeGestoraPesquisada> u = dialogo.Escolhida();
  if (!u) return LinhaConsulta{};
  return LinhaConsulta{{u"NOME"_s, u->nome}, {u"CODLO"_s, u->codlo}};
}

// Adds each pair as a combo item in order, legend first and stored value second. Duplicates, and
// the empty pair that ends the link list, are kept as given.
QList<ItemCombo> Itens(const std::vector<std::pair<QString, QString>> &itens) {
  QList<ItemCombo> r;
  for (const auto &[legenda, valor] : itens) r.append({legenda, valor});
  return r;
}

}  // namespace

// Lists the 27 positions, each led by its two-digit code and " - ". CbCargo passes them to
// ItensPorPrefixo with 2, which is the width of the CARGO column and of each code, as "58" in "58
// - Vereador".
QStringList CargosDoGestor() {
  return {u"00 - Prefeito"_s,
          u"01 - Vice-Prefeito"_s,
          u"02 - Presidente da Câmara"_s,
          u"03 - Secretário"_s,
          u"04 - Coordenador ou Gerente de Fundo"_s,
          u"05 - Superintendente de Órgão"_s,
          u"06 - Presidente de Órgão"_s,
          u"10 - Procurador Municipal"_s,
          u"11 - Diretor Geral de Órgão"_s,
          u"20 - Subsecretário"_s,
          u"30 - Coordenador"_s,
          u"31 - Diretor"_s,
          u"32 - Diretor de Departamento"_s,
          u"33 - Diretor de Divisão"_s,
          u"40 - Gerente de Célula"_s,
          u"41 - Diretor de Núcleo"_s,
          u"42 - Diretor de Centro"_s,
          u"50 - Diretor de Função"_s,
          u"51 - Diretor de Programa"_s,
          u"52 - Diretor de Sub-programa"_s,
          u"53 - Gerente de Projeto"_s,
          u"54 - Coordenador de Atividade"_s,
          u"55 - Diretor de Subfunção"_s,
          u"56 - Agente Público"_s,
          u"57 - Pensionista"_s,
          u"58 - Vereador"_s,
          u"90 - Outros Cargos"_s};
}

// The base query lists only units that have a DESDIS row whose EXTRA is 'N', joined on PODER,
// ORGAO and UNIDADE, so a unit can repeat once per matching row. The exit check appends a CODLO
// filter to it, so a code typed for a unit whose rows all have another EXTRA returns nothing and
// counts as not found.
DescricaoCadastro DescricaoGestores() {
  using namespace gestores;
  // The units that have budget dotations, as the unit lookup lists them.
  const QString unidades =
      u"SELECT U.CODLO, U.NOME FROM TABUNIDADE U INNER JOIN DESDIS D ON D.PODER = U.PODER "
      "AND D.ORGAO = U.ORGAO AND D.UNIDADE = U.UNIDADE WHERE D.EXTRA = 'N'"_s;
  // Shared by the exit check and the lookup: CODLO goes to CODLO, and the unit's NOME column goes
  // to UNIDADE. These are the column names that both EscolheUnidade and the query return.
  const std::vector<Copia> unidade = {{.campo = u"CODLO"_s, .coluna = u"CODLO"_s},
                                      {.campo = u"UNIDADE"_s, .coluna = u"NOME"_s}};
  // CODIGO is read-only and new records start at 0; .sqlNovaChave draws the next value from the
  // GEN_KORVI_GEST generator through RDB$DATABASE. The four Texto controls have no field and only
  // show their legend. The detail adds the unit's name by a left join, so a manager whose CODLO
  // has no unit still loads, with UNIDADE null.
  return {
      .tabela = u"KORVI_GEST"_s,
      .nomeCds = u"cdsGestor"_s,
      .nomeFonte = u"dsGestor"_s,
      .campos = {Inteiro(u"CODIGO"_s, Exigencia::Obrigatorio), Texto(u"NOME"_s, 40), Texto(u"TIPO"_s, 1),
                 Texto(u"CODLO"_s, 8), Texto(u"UNIDADE"_s, 60), Texto(u"CPF"_s, 18), Texto(u"INGRESSO"_s, 1),
                 Texto(u"VINCULO"_s, 1), Texto(u"NOMEACAO"_s, 10), Data(u"DT_INICIO"_s), Data(u"DT_FIM"_s),
                 Texto(u"CARGO"_s, 2), Texto(u"NUMEXP"_s, 10)},
      .controles =
          {
              {.nome = DBEdit1, .campo = u"CODIGO"_s, .legenda = u"Código:"_s, .somenteLeitura = true, .largura = 70},
              // A unit not found empties the unit and its name and says so;
              // the lookup is for the button.
              {.nome = EdUnidGestora,
               .campo = u"CODLO"_s,
               .legenda = u"Unidade Gestora:"_s,
               .largura = 90,
               .saida = ChecagemSaida{.sql = unidades + u" AND U.CODLO = ?"_s,
                                      .copias = unidade,
                                      .limpaCampo = true,
                                      .mensagem = u"Código Não Localizado..."_s,
                                      .abrePesquisa = false},
               .pesquisa =
                   Pesquisa{.botao = BtnOK, .dialogo = EscolheUnidade, .copias = unidade, .limpaAoCancelar = true}},
              {.nome = EdUnidade, .campo = u"UNIDADE"_s, .somenteLeitura = true, .largura = 360, .extensao = 2},
              {.nome = EdNome,
               .campo = u"NOME"_s,
               .legenda = u"Nome do Gestor:"_s,
               .largura = 330,
               .novaLinha = true,
               .extensao = 2},
              {.nome = EdCPF, .campo = u"CPF"_s, .legenda = u"CPF do Gestor:"_s, .maximo = 11},
              {.nome = CbTipo,
               .tipo = TipoControle::Combo,
               .campo = u"TIPO"_s,
               .legenda = u"Vincular ao Cargo:"_s,
               .itens = Itens({{u"ORDENADOR DE DESPESA"_s, u"1"_s},
                               {u"RESPONSÁVEL PATRIMONIO"_s, u"2"_s},
                               {u"RESPONSÁVEL LICITAÇÃO"_s, u"3"_s}}),
               .largura = 250,
               .novaLinha = true,
               .extensao = 2},
              {.nome = CbCargo,
               .tipo = TipoControle::Combo,
               .campo = u"CARGO"_s,
               .legenda = u"Tipo de Cargo:"_s,
               .itens = ItensPorPrefixo(CargosDoGestor(), 2),
               .largura = 280},
              {.nome = CbIngresso,
               .tipo = TipoControle::Combo,
               .campo = u"INGRESSO"_s,
               .legenda = u"Forma de Ingresso no Serviço Público Municipal:"_s,
               .itens = Itens({{u"Nomeação de Cargo Efetivo"_s, u"C"_s},
                               {u"Admissão em Emprego Público"_s, u"M"_s},
                               {u"Nomeação de Cargo Comissionado"_s, u"N"_s},
                               {u"Contratação por Tempo Determinado"_s, u"T"_s},
                               {u"Regime Especial"_s, u"R"_s},
                               {u"Contratação por Temporária (autônomos)"_s, u"D"_s},
                               {u"Estágio ou Bolsa"_s, u"G"_s},
                               {u"Eleição"_s, u"E"_s},
                               {u"Beneficiário de pensão"_s, u"P"_s},
                               {u"Convênio"_s, u"V"_s},
                               {u"Cargo Político Administrativo"_s, u"S"_s}}),
               .largura = 300,
               .novaLinha = true,
               .extensao = 2},
              {.nome = CbVinculo,
               .tipo = TipoControle::Combo,
               .campo = u"VINCULO"_s,
               .legenda = u"Vinculo com o Orgão Público:"_s,
               .itens = Itens({{u"Cargo Efetivo"_s, u"J"_s},
                               {u"Emprego Público"_s, u"M"_s},
                               {u"Cargo Comissionado"_s, u"E"_s},
                               {u"Cargo Eletivo"_s, u"L"_s},
                               {u"Estagiário ou Bolsista"_s, u"F"_s},
                               {u"Prestador de Serviço (contratos)"_s, u"H"_s},
                               {u"Regime Especial"_s, u"I"_s},
                               {u"Pensionista"_s, u"P"_s},
                               {u"Conveniado"_s, u"V"_s},
                               {u"Político Administrativo"_s, u"S"_s},
                               {u"Cargo Efetivo – Ativ. Adicional"_s, u"A"_s},
                               {u"Emprego Público – Ativ. Adicional"_s, u"B"_s},
                               {u"Prestação de Serviço (contratos) – Ativ. Adicional"_s, u"C"_s},
                               {u"Regime Especial – Ativ. Adicional"_s, u"D"_s},
                               {QString(), QString()}}),
               .largura = 330},
              {.nome = EdNomeacao, .campo = u"NOMEACAO"_s, .legenda = u"Nomeação ou Posse:"_s, .novaLinha = true},
              {.nome = EdNumExp, .campo = u"NUMEXP"_s, .legenda = u"Número do Expediente:"_s},
              {.nome = EdInicio,
               .tipo = TipoControle::Data,
               .campo = u"DT_INICIO"_s,
               .legenda = u"Data Início:"_s,
               .novaLinha = true},
              {.nome = EdFim, .tipo = TipoControle::Data, .campo = u"DT_FIM"_s, .legenda = u"Data Fim:"_s},
              {.nome = u"LabAviso"_s,
               .tipo = TipoControle::Texto,
               .legenda = u"Será Necessário Cadastrar um Responsável para Cada Cargo:"_s,
               .novaLinha = true,
               .extensao = 4},
              {.nome = u"LabOrdenador"_s,
               .tipo = TipoControle::Texto,
               .legenda = u"° ORDENADOR DE DESPESA"_s,
               .novaLinha = true,
               .extensao = 4},
              {.nome = u"LabPatrimonio"_s,
               .tipo = TipoControle::Texto,
               .legenda = u"° RESPONSÁVEL PATRIMONIO"_s,
               .novaLinha = true,
               .extensao = 4},
              {.nome = u"LabLicitacao"_s,
               .tipo = TipoControle::Texto,
               .legenda = u"° RESPONSÁVEL LICITAÇÃO"_s,
               .novaLinha = true,
               .extensao = 4},
          },
      .legendaJanela = u"Cadastro de Gestores / Ordenadores - Arquivo \"GE.BAS  - 101\""_s,
      .lista = Lista{.sqlDetalhe = u"SELECT G.*, T.NOME AS UNIDADE FROM KORVI_GEST G "
                                   "LEFT JOIN TABUNIDADE T ON T.CODLO = G.CODLO WHERE G.CODIGO = :CODIGO"_s,
                     .chaves = {u"CODIGO"_s},
                     .valoresNovos = {{u"CODIGO"_s, 0}},
                     .cabecalhoCadastro = u"Cadastro de Gestores para o S I M"_s,
                     .sqlLista = u"SELECT G.CODIGO, G.NOME, G.DT_INICIO, G.DT_FIM, G.TIPO, G.CODLO FROM KORVI_GEST G"_s,
                     .ordemLista = u"G.NOME"_s,
                     .colunaCodigo = u"G.CODIGO"_s,
                     .colunaNome = u"G.NOME"_s,
                     .mensagemPesquisaVazia = u"Atenção! Informe o filtro da pesquisa!"_s,
                     .focoInicial = EdUnidGestora,
                     .sqlNovaChave = u"SELECT GEN_ID(GEN_KORVI_GEST, 1) FROM RDB$DATABASE"_s,
                     .topicoAjuda = u"::/IDH_Topic1990.htm"_s},
  };
}

}  // namespace vorda::cad

namespace {

// A line of the managers file that cannot be stored.
struct LinhaRecusada {};

// Court codes compare as numbers when both are digits ("012" is 12), else as
// trimmed text.
bool MesmoCodigo(const QString &a, const QString &b) {
  // For example, "012" and "12" both parse and are all digits, so 12 equals 12. " 7 " matches "7"
  // after trimming, and "A1" differs from "a1" as text. A code that toULongLong cannot parse, or
  // that the SoNumeros comparison rejects, falls back to text comparison.
  const QString x = a.trimmed(), y = b.trimmed();
  bool okX = false, okY = false;
  const qulonglong nx = x.toULongLong(&okX), ny = y.toULongLong(&okY);
  const bool digitos = okX && okY && SoNumeros(x) == x && SoNumeros(y) == y;
  return digitos ? nx == ny : x == y;
}

// One row of UnidadesTce, matched against each file line in Importar.
struct UnidadeTce {
  QString codlo, unidade, poder, orgao;  // the unit's key and the three court codes
};

// Reads every unit together with its own court code and the codes of its power and organ. The
// inner joins drop a unit whose organ or power row is missing, so any line for that unit is
// refused. It is read once per import.
std::vector<UnidadeTce> UnidadesTce() {
  std::vector<UnidadeTce> r;
  vorda::db::Leitura q(dm->Conexao, QStringLiteral("SELECT U.CODLO, U.CODTCE, P.CODTCE, O.CODTCE FROM TABUNIDADE U "
                                                   "INNER JOIN TABORGAO O ON O.PODER = U.PODER AND O.ORGAO = U.ORGAO "
                                                   "INNER JOIN TABPODER P ON P.PODER = U.PODER"));
  vorda::db::Statement &s = q.linhas();
  while (s.next()) r.push_back({s.getString(0), s.getString(1), s.getString(2), s.getString(3)});
  return r;
}

}  // namespace

TDM_Gestores::TDM_Gestores(QObject *dono)
    : TDM_CadastroLista(vorda::cad::DescricaoGestores(), dono), cdsGestor(Cds()) {}

// Returns false with no message when the name is blank, is not a regular file, or cannot be
// opened. The file is read whole and closed before any dataset work, and from there every failure
// shows the same warning.
bool TDM_Gestores::Importar(const QString &arquivo) {
  if (arquivo.trimmed().isEmpty() || !QFileInfo(arquivo).isFile()) return false;
  QFile f(arquivo);
  if (!f.open(QIODevice::ReadOnly)) return false;
  // A file that LeArquivoGestores cannot parse gives nullopt, which is refused inside the try
  // below.
  const std::optional<std::vector<vorda::cad::GestorDoArquivo>> lidos = vorda::cad::LeArquivoGestores(f.readAll());
  f.close();

  AbreDetalhe({-1});
  // LinhaRecusada is not a std::exception, so a refusal raised here or from texto skips the first
  // handler and is caught by its own.
  const auto recusa = [] { throw LinhaRecusada(); };
  try {
    if (!lidos) recusa();
    const std::vector<UnidadeTce> unidades = UnidadesTce();
    for (const vorda::cad::GestorDoArquivo &g : *lidos) {
      // A line takes the first unit whose unit, power and organ codes all match under MesmoCodigo.
      // The search is linear and runs once per line.
      const auto unidade = std::find_if(unidades.begin(), unidades.end(), [&g](const UnidadeTce &u) {
        return MesmoCodigo(u.unidade, g.unidade) && MesmoCodigo(u.poder, g.poder) && MesmoCodigo(u.orgao, g.orgao);
      });
      // One unknown unit, or one unit with a blank CODLO, refuses the whole file, not just that
      // line.
      if (unidade == unidades.end() || unidade->codlo.trimmed().isEmpty()) recusa();

      cdsGestor->Append();
      // Texts longer than their column would be refused by the database.
      const auto texto = [this, &recusa](const char *campo, const QString &valor) {
        vorda::data::Field *c = cdsGestor->FieldByName(QString::fromLatin1(campo));
        if (valor.size() > c->Size()) recusa();
        if (valor.isEmpty()) c->Clear();
        else c->setValue(valor);
      };
      // Set to 0, like .valoresNovos in the description.
      cdsGestor->FieldByName(QStringLiteral("CODIGO"))->setValue(0);
      texto("CODLO", unidade->codlo.trimmed());
      texto("CPF", g.cpf);
      texto("INGRESSO", g.ingresso);
      texto("VINCULO", g.vinculo);
      texto("NOMEACAO", g.nomeacao);
      // An invalid start date leaves DT_INICIO unset. DT_FIM, UNIDADE and NUMEXP are never filled
      // from the file.
      if (g.inicio.isValid()) cdsGestor->FieldByName(QStringLiteral("DT_INICIO"))->setValue(g.inicio);
      texto("NOME", g.nome);
      texto("CARGO", g.cargo);
      texto("TIPO", g.tipo);
      cdsGestor->Post();
    }
  } catch (const std::exception &) {
    // A line the dataset refused: nothing of the file is kept.
    Descarta();
    MostraMensagem(QStringLiteral("Erro ao importar arquivo."), mtWarning);
    return false;
  } catch (const LinhaRecusada &) {
    Descarta();
    MostraMensagem(QStringLiteral("Erro ao importar arquivo."), mtWarning);
    return false;
  }

  // BEGIN comes before applying, so the COMMIT or ROLLBACK below covers every staged row at once.
  Transacao(QStringLiteral("BEGIN"));
  try {
    // A nonzero result from ApplyUpdates(0) is treated as failure and sent to the rollback. With
    // no staged change, as for a file with no lines, nothing is applied, the empty transaction
    // commits, and the import still reports success.
    if (cdsGestor->ChangeCount() > 0 && cdsGestor->ApplyUpdates(0) != 0) throw LinhaRecusada();
    Transacao(QStringLiteral("COMMIT"));
  } catch (...) {
    // A row the database refused: the whole file is rolled back.
    Transacao(QStringLiteral("ROLLBACK"));
    // Drops the staged rows so the dataset keeps no pending change after the rollback.
    cdsGestor->CancelUpdates();
    AbreDetalhe({});
    MostraMensagem(QStringLiteral("Erro ao importar arquivo."), mtWarning);
    return false;
  }
  // Detail and list are reopened so the new managers appear. The success message uses the same
  // mtWarning type as the errors.
  AbreDetalhe({});
  AbreLista({}, {});
  MostraMensagem(QStringLiteral("O Arquivo foi Importado com Sucesso!"), mtWarning);
  return true;
}
