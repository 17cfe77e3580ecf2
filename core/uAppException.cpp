/*
 * Handles the exceptions that reach the application. AtivaTratamentoExcecao installs AppException,
 * which rethrows the exception and sorts it by type. For database and dataset errors,
 * MensagemErroGeral and MensagemErroDataSet match the English driver texts and turn them into a
 * MensagemErro, which holds a title, a text, an icon, a show flag and a reconnect flag. mostra
 * displays that message and reconecta reopens the shared connection of dm. TrataErroIB looks up a
 * text by error code. TrataErroBanco reads a database error text on its own and may query a second
 * connection to the year's database; on a deadlock it ends the program through the replaceable
 * TerminaAplicacao.
 */
#include "core/uAppException.h"

#include <QCoreApplication>
#include <QMap>

#include "core/BaseDados.h"
#include "core/Configuracao.h"
#include "platform/data/DataSetError.h"
#include "platform/db/DbError.h"
#include "platform/db/Leitura.h"
#include "platform/db/Statement.h"
#include "platform/db/Transaction.h"
#include "platform/ini/IniFile.h"
#include "platform/ui/Aplicacao.h"

using vorda::ui::Icone;

// By default this leaves the event loop with exit code 1. Being a plain function object, it can be
// replaced, and the deadlock path calls it only when it is not empty.
std::function<void()> TerminaAplicacao = [] { QCoreApplication::exit(1); };

namespace {

const QString kTituloAtencao = QStringLiteral("Atenção");
// This title also marks a structure message: AppException compares the title to it to decide
// whether the code table is skipped.
const QString kTituloEstrutura = QStringLiteral("ERRO DE ESTRUTURA");
const QString kFalhaConexao = QStringLiteral("FALHA DE CONEXÃO. TENTE NOVAMENTE!!");

// A connection that is gone (any network-loss status or an "unable to
// complete" text): it is reopened after the box.
bool conexaoPerdida(const vorda::db::DbError &e) { return e.conexaoPerdida(); }

// Text after the first "UNKNOWN" and the line break that follows it, up to
// the next line feed: the name of the unknown table or column.
QString nomeDesconhecido(const QString &mensagem) {
  const int p = mensagem.indexOf(QStringLiteral("UNKNOWN"), 0, Qt::CaseInsensitive);
  if (p < 0) return QString();
  // Skips the 7 letters of "UNKNOWN" and one more character, the break. For example, "Table
  // unknown\nCLIENTES\n..." gives "CLIENTES".
  QString resto = mensagem.mid(p + 7 + 1);
  const int fim = resto.indexOf(QLatin1Char('\n'));
  if (fim >= 0) resto = resto.left(fim);
  // Drops the carriage return when lines end in CR LF.
  if (resto.endsWith(QLatin1Char('\r'))) resto.chop(1);
  return resto.left(19999);
}

QString textoAposMarca(const QString &mensagem, const QString &marca) {
  const int p = mensagem.indexOf(marca);
  // The character after the marker, usually a blank, is skipped and the rest of the text is
  // returned. For example, "... Field: NOME" with the marker "Field:" gives "NOME".
  return p < 0 ? QString() : mensagem.mid(p + marca.size() + 1);
}

// Text between the first single quote after `inicio` and the next one.
QString entreAspasSimples(const QString &mensagem, int inicio) {
  const int a = mensagem.indexOf(QLatin1Char('\''), inicio);
  if (a < 0) return QString();
  const int b = mensagem.indexOf(QLatin1Char('\''), a + 1);
  // Without a closing quote, the rest of the text is the name.
  return b < 0 ? mensagem.mid(a + 1) : mensagem.mid(a + 1, b - a - 1);
}

void mostra(const MensagemErro &m) {
  // A message whose show flag is off, such as one built from an empty dataset text, displays
  // nothing.
  if (!m.mostra) return;
  vorda::ui::caixa(m.texto, m.titulo, m.icone);
}

void reconecta() {
  // Without the data module there is no connection to reopen.
  if (!dm) return;
  try {
    // Forgets the global transaction before closing, the same step the deadlock path takes when
    // its rollback fails.
    dm->Conexao.forgetGlobal();
    dm->Conexao.close();
    dm->Conexao.open();
  } catch (const BaseNaoEncontrada &) {
    // The year's database is gone: the user was told the program ends.
    TerminaAplicacao();
  } catch (const vorda::db::DbError &e) {
    // The server is still out of reach: the box just shown says so. The
    // connection stays closed, and the next statement or save opens it again.
    if (!conexaoPerdida(e))
      vorda::ui::caixa(QStringLiteral("O seguinte erro ocorreu...\rErro:") + e.mensagem(), kTituloAtencao,
                       Icone::Informacao);
  } catch (const std::exception &e) {
    // Any other failure is shown with its own text, and the connection is left as it is.
    vorda::ui::caixa(QStringLiteral("O seguinte erro ocorreu...\rErro:") + QString::fromUtf8(e.what()), kTituloAtencao,
                     Icone::Informacao);
  }
}

// The second connection of the post-error tests, to the year's database.
struct SegundaConexao {
  // A connection separate from dm's, so the checks run outside its connection and transaction. The
  // client library comes from the INI, and the database is the "B" path + "PLUV" + the "Ano" key
  // of section PLUV in pluv.ini + ".FDB".
  vorda::db::Connection conexao;
  SegundaConexao() {
    conexao.params().clientLibrary = BibliotecaClienteIni();
    conexao.params().database =
        RetornaCaminho(QStringLiteral("B")) + QStringLiteral("PLUV") +
        vorda::ini::IniFile(DiretorioIni(QStringLiteral("PLUV.INI"), false) + QStringLiteral("pluv.ini"))
            .readString(QStringLiteral("PLUV"), QStringLiteral("Ano")) +
        QStringLiteral(".FDB");
  }
};

// Reads the VALOR of a parameter of module "CONTAS". It takes the first row, trims it, and returns
// empty when no row matches.
QString valorConfig(vorda::db::Connection &c, vorda::db::Transaction &tr, const QString &parametro) {
  vorda::db::Statement s(
      c, tr, QStringLiteral("SELECT A.* FROM CONFIG_PLUV A WHERE A.modulo = 'CONTAS' AND A.parametro = ? "));
  s.set(0, parametro);
  s.execute();
  return s.next() ? s.get(QStringLiteral("VALOR")).toString().trimmed() : QString();
}

}  // namespace

void AtivaTratamentoExcecao() {
  // An installed handler is kept, so calling this twice, or after another handler was set, changes
  // nothing.
  if (!vorda::ui::Aplicacao::temTratador()) vorda::ui::Aplicacao::defineTratador(AppException);
}

// The first test that matches picks the message, so their order matters. The exact "Key violation"
// is tested before the broader test that only looks for those words inside the text. "Field" and
// the exact texts are matched with case, and "NOT FOUND" without it.
MensagemErro MensagemErroDataSet(const QString &m) {
  MensagemErro r;
  r.titulo = kTituloAtencao;
  r.icone = Icone::Informacao;
  const QString up = m.toUpper();
  const auto tem = [&m](const char *s) { return m.contains(QLatin1String(s)); };
  // The name inside the first single quotes after "Field", or after the start of the text when
  // there is no "Field". For example, "CLIENTES: Field 'NOME' not found" gives the field "NOME"
  // and the dataset "CLIENTES".
  const QString campo = entreAspasSimples(m, qMax(0, m.indexOf(QStringLiteral("Field"))));
  const QString atualize = QStringLiteral("Atualize a estrutura dos arquivos!!!");

  if (tem("Field") && up.contains(QStringLiteral("NOT FOUND"))) {
    const int p = m.indexOf(QStringLiteral(": Field"));
    const QString dataset = p < 0 ? QString() : m.left(p);
    r.titulo = kTituloEstrutura;
    r.texto = QStringLiteral("O Campo \"") + campo + QStringLiteral("\" não foi encontrado na tabela ") + dataset +
              QStringLiteral("!! ") + QStringLiteral("\r") + atualize + QStringLiteral("\r") +
              QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!") +
              QStringLiteral("\r\r") +
              QStringLiteral(
                  "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                  "\"TABDEF\" pelo \"ATUALIZADOR AUTOMÁTICO\" ou pela internet no site.");
  } else if (tem("Field") && up.contains(QStringLiteral("IS NOT OF THE EXPECTED TYPE"))) {
    r.titulo = kTituloEstrutura;
    r.texto = QStringLiteral("O Tipo do Campo \"") + campo + QStringLiteral("\" foi modificado !!  ") +
              QStringLiteral("\r") + atualize + QStringLiteral("\r") +
              QStringLiteral(
                  "Entre no \"Módulo Principal\"- Menu \"Utilitarios\"-\"Correção da Base de Dados\" - "
                  "\"Correção da Estrutura\"!!!") +
              QStringLiteral("\r\r") +
              QStringLiteral(
                  "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\" "
                  "pela internet no site.");
  } else if (m == QLatin1String("Key violation")) {
    r.icone = Icone::Aviso;
    r.texto = QStringLiteral("Não foi possível inserir este Registro. Violação de Chave!!");
  } else if (m == QLatin1String("Master has detail records. Cannot delete or modify.")) {
    r.texto = QStringLiteral(
        "Não é possivel deletar este registro.\rEstá sendo utilizado em outro(s) cadastro(s)."
        "\r\rVerifique e tente novamente...");
  } else if (tem("a valid date")) {
    r.texto = QStringLiteral("Data inválida, favor redigitá-la.");
  } else if (tem("must have a value")) {
    const int p = m.indexOf(QStringLiteral("must have a value"));
    // Position 6 is past the "Field " prefix. For example, "Field NOME must have a value" has the
    // phrase at 11, which gives mid(6, 4) = "NOME". qMax keeps the length from going negative.
    r.texto = QStringLiteral("O Campo ") + m.mid(6, qMax(0, p - 1 - 6)) + QStringLiteral(" deve ser preenchido!!");
  } else if (tem("Record locked by another user")) {
    r.texto = QStringLiteral(
        "Acesso ao registro foi negado.\r\rO mesmo esta em uso por outro usuário.\r\r"
        "Verifique, ou tente mais tarde.");
  } else if (m == QLatin1String("Record/Key deleted")) {
    r.texto = QStringLiteral("Este registro foi excluído por outro usuário!!");
  } else if (tem("Field value required")) {
    r.texto = QStringLiteral("O Campo ") + textoAposMarca(m, QStringLiteral("Field:")) +
              QStringLiteral(" deve ser preenchido!!");
  } else if (m == QLatin1String("Cannot perform this operation on a closed dataset")) {
    r.texto = QStringLiteral("Um Arquivo utilizado por esta janela não está Aberto!!");
  } else if (tem("There is no default printer currently selected")) {
    r.texto = QStringLiteral("ATENÇÃO! Não existe impressora instala ou definida como padrão.");
  } else if (tem("Table does not exist")) {
    r.texto = QStringLiteral("O Arquivo não existe. -> ") + textoAposMarca(m, QStringLiteral("File:"));
  } else if (tem("Dataset not in edit or insert mode")) {
    r.texto = QStringLiteral("O Arquivo não está em modo edição ou inserção!!");
  } else if (tem("Cannot focus a disable")) {
    r.texto = QStringLiteral("Não é possível focar uma janela invisível ou inexistente!!");
  } else if (tem("empty dataset")) {
    r.texto = QStringLiteral("Operação inválida em uma tabela vazia!!");
  } else if (tem("Circular datalinks are not")) {
    r.texto = QStringLiteral("Ocorreu um Circular Datalink!!");
  } else if (tem("is not a valid floating point")) {
    r.texto = QStringLiteral("Número inválido favor redigitá-lo!");
  } else if (tem("Key violation")) {
    // Longer texts that only contain the words "Key violation" reach this test and keep the
    // driver's text after the Portuguese line.
    r.texto = QStringLiteral("Violação de chave primária! Código já existe! Verifique! \r") + m;
  } else if (tem("Invalid input value.")) {
    r.texto = QStringLiteral(
        "Conteúdo do campo informado Inválido!! Após [Ok], Pressione [Esc] para retornar o "
        "conteúdo anterior");
  } else if (tem("is not a valid value for field")) {
    const QString frase = QStringLiteral("is not a valid value for field");
    const int p = m.indexOf(frase);
    // Example: "150 is not a valid value for field 'PercConsumo'. The allowed range is 0 to 100"
    // gives the value "150", the name "Percentual de Consumo", and the bounds "0" and "100". A "%"
    // is written after the value and after the upper bound.
    const QString valor = m.left(p).trimmed();
    QString nome = entreAspasSimples(m, p + frase.size()).trimmed();
    if (nome == QLatin1String("PercConsumo")) nome = QStringLiteral("Percentual de Consumo");
    if (nome == QLatin1String("PercPerda")) nome = QStringLiteral("Percentual da Perda");
    // The bounds follow "The allowed range is", whatever the text before it.
    const QString faixa = QStringLiteral("The allowed range is");
    const int f = m.indexOf(faixa);
    QString baixo, alto;
    if (f >= 0) {
      const QString resto = m.mid(f + faixa.size());
      // The first "to" after the phrase splits the bounds. When there is none, everything after
      // the phrase is the lower bound and the upper one is empty.
      const int to = resto.indexOf(QStringLiteral("to"));
      baixo = (to < 0 ? resto : resto.left(to)).trimmed();
      alto = to < 0 ? QString() : resto.mid(to + 2).trimmed();
    }
    r.texto = QStringLiteral("O Valor Informado de: <") + valor +
              QStringLiteral("%> é Inválido!!  O Valor do Campo  <") + nome + QStringLiteral(">  deve estar entre  <") +
              baixo + QStringLiteral(">  e  <") + alto + QStringLiteral("%>");
  } else if (up.contains(QStringLiteral("UNABLE TO COMPLETE"))) {
    r.texto = kFalhaConexao + m;
    // The caller reopens the connection after the box, through reconecta.
    r.reconecta = true;
  } else {
    r.texto = m;
    // Any other text is shown as it is, and an empty text shows nothing.
    r.mostra = !m.isEmpty();
  }
  return r;
}

MensagemErro MensagemErroGeral(const QString &m) {
  MensagemErro r;
  r.titulo = kTituloAtencao;
  r.icone = Icone::Informacao;
  const QString up = m.toUpper();
  // Matched without case. The table or column name is read from the line after "UNKNOWN".
  if (up.contains(QStringLiteral("TABLE UNKNOWN"))) {
    r.titulo = kTituloEstrutura;
    r.texto = QStringLiteral("A Tabela \"") + nomeDesconhecido(m) +
              QStringLiteral("\" não foi encontrada no banco de dados !! ") + QStringLiteral("\r") +
              QStringLiteral("Atualize a estrutura dos arquivos!!!") + QStringLiteral("\r") +
              QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!") +
              QStringLiteral("\r\r") +
              QStringLiteral(
                  "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                  "\"TABDEF\" pelo atualizador automático ou pela internet no site. ");
  } else if (up.contains(QStringLiteral("COLUMN UNKNOWN"))) {
    r.titulo = kTituloEstrutura;
    r.texto = QStringLiteral("O Campo \"") + nomeDesconhecido(m) +
              QStringLiteral("\" não foi encontrado na tabela !! ") + QStringLiteral("\r") +
              QStringLiteral("Atualize a estrutura dos arquivos!!!") + QStringLiteral("\r") +
              QStringLiteral("Como: \"Módulo Principal\"- Menu \"Utilitarios\"-\"Atualização da Base de Dados\" !!!") +
              QStringLiteral("\r\r") +
              QStringLiteral(
                  "Caso a atualização não resolver o problema, atualize a \"Definição das tabelas\"-"
                  "\"TABDEF\" através do módulo \"atualizador automático via internet\" ou pelo site.");
  } else if (up.contains(QStringLiteral("UNABLE TO COMPLETE"))) {
    r.texto = kFalhaConexao + m;
    r.reconecta = true;
  } else {
    // Texts not recognised above are shown with a generic "an error occurred" prefix.
    r.texto = QStringLiteral("O seguinte erro ocorreu...\rErro:") + m;
  }
  return r;
}

void TrataErroIB(const vorda::db::DbError &erro) {
  const QString m = erro.mensagem();
  // Built once on first use. "%M" in a text stands for the driver's message.
  static const QMap<qint64, QString> tabela{
      {335544321, QStringLiteral("Expressão numérica inválida ou string truncada. Contate Suporte")},
      {335544324, QStringLiteral("Endereço inválido para o Banco de dados. Conexão não está Ativa%M")},
      {335544346, QStringLiteral("Tabelas de Sistema Corrompidas")},
      {335544363, QStringLiteral("Operação inválida. Transação inválida ou Nula. Reinicie o Computador ")},
      {335544375, QStringLiteral("O Serviço do Interbase está desligado.\rCausas prováveis:\r(*) O Interbase Server "
                                 "não foi instalado\r(*) O Interbase Server foi desinstalado do Servidor\r(*) O "
                                 "Serviço do Interbase Server não está sendo ativado na inicalização do Windows\r"
                                 "digite CTRL+ALT+DEL Verifique se o serviço INTERBASE SERVER está ativo")},
      {335544402, QStringLiteral("Internal ERROR. %M")},
      {335544415, QStringLiteral("Internal ERROR. %M")},
      {335544404, QStringLiteral("Foi detecado corrupção no Banco de Dados.\r Anote o módulo que está operando e "
                                 "contate o suporte técnico do sistema.")},
      {335544451, QStringLiteral("A atualização atual conflita com outro processo na rede\rO Registro pode estar "
                                 "sendo atualizado por outro Usuário")},
      {335544466, QStringLiteral("Este registro não pode ser excluído porque\rExistem outros que dependem dele e que "
                                 "não foram excluídos")},
      {335544472, QStringLiteral("Você não tem Acesso ao Banco de Dados. Erro de Acesso, contate o Administrador%M")},
      {335544517, QStringLiteral("Exceção encontrata no banco de dados. %M")},
      {335544531, QStringLiteral("Voce não pode entrar com um Registro NULO.")},
      {335544665, QStringLiteral("Chave Primária já existente. Regitro não pode ser duplicado")},
      {335544676, QStringLiteral("Falta de Memória no Servidor Interbase")},
      {335544706, QStringLiteral("O Nome do Servidor não foi Encontrado %M")},
      {335544721, QStringLiteral("O servidor de rede selecionado no SetupServer não foi encontrado %M")},
      {335544722, QStringLiteral("Erro na Conexão de Rede Local %M")},
      {335544726, QStringLiteral("Erro Lendo dados da Conexão. Contate o Adminstrador da Rede")},
      {335544741, QStringLiteral("Base de Dados está fora do ar. Favor entrar\rem contato com o responsável pela rede "
                                 "na \rlocalidade selecionada ou tente mais tarde.")},
      {335544751, QStringLiteral("O Protocolo de Rede informado na Conexão com o servidor Interbase é Inválido")},
      {335544753, QStringLiteral("Usuário Já Existente no Interbase")},
      {335544754, QStringLiteral("Erro Adicionando Usuário")},
      {335544755, QStringLiteral("Erro Modificando dados do Usuário")},
      {335544756, QStringLiteral("Erro deletando Usuário do Servidor Interbase")},
  };
  // The error's codes are tried in their order, and the first one in the table gives the only box
  // shown.
  for (qint64 codigo : erro.codigos()) {
    const auto it = tabela.constFind(codigo);
    if (it == tabela.cend()) continue;
    QString texto = it.value();
    texto.replace(QStringLiteral("%M"), m);
    vorda::ui::caixa(texto, kTituloAtencao, Icone::Informacao);
    return;
  }
  // A code the table does not know still tells the user what happened.
  mostra(MensagemErroGeral(m));
}

void AppException(std::exception_ptr e) {
  try {
    // Rethrowing lets the handlers below sort the exception by type. They are tried in order, so a
    // type caught by an earlier handler never reaches a later, broader one.
    std::rethrow_exception(e);
  } catch (const vorda::db::DbError &erro) {
    // Structure and lost-connection messages come before the code table, so
    // that a lost connection is always reopened.
    const MensagemErro geral = MensagemErroGeral(erro.mensagem());
    if (conexaoPerdida(erro)) {
      vorda::ui::caixa(kFalhaConexao + erro.mensagem(), kTituloAtencao, Icone::Informacao);
      // reconecta shows no second box when the server is still unreachable, since this box already
      // says so.
      reconecta();
    } else if (geral.titulo == kTituloEstrutura || erro.codigos().isEmpty()) {
      mostra(geral);
    } else {
      TrataErroIB(erro);
    }
  } catch (const BaseNaoEncontrada &) {
    // The year's database cannot be opened: the user was told the program ends.
    TerminaAplicacao();
  } catch (const vorda::data::Abort &) {
    // A silent stop: nothing to show.
  } catch (const vorda::data::DataSetError &erro) {
    const MensagemErro m = MensagemErroDataSet(erro.mensagem());
    mostra(m);
    // A dataset text about an incomplete operation asks for the connection to be reopened.
    if (m.reconecta) reconecta();
  } catch (const EConvertError &erro) {
    vorda::ui::caixa(QStringLiteral("Data ou Número Inválido.\r Verifique se os dados digitados estão dentro da faixa "
                                    "permitida! O seguinte Erro Ocorreu:") +
                         QString::fromUtf8(erro.what()),
                     kTituloAtencao, Icone::Informacao);
  } catch (const std::exception &erro) {
    const MensagemErro m = MensagemErroGeral(QString::fromUtf8(erro.what()));
    mostra(m);
    // Same flow as for dataset errors: show the message, then reopen the connection if the message
    // asks for it.
    if (m.reconecta) reconecta();
  } catch (...) {
    mostra(MensagemErroGeral(QStringLiteral("Erro desconhecido")));
  }
}

QString CopiaAteAspas(int posicao, const QString &texto) {
  // A position outside the text gives only the line break.
  if (posicao < 0 || posicao >= texto.size()) return QStringLiteral("\n");
  const int aspas = texto.indexOf(QLatin1Char('"'), posicao);
  // Copies from the position up to and including the next double quote, or to the end of the text
  // when there is none, after a line break. The position is found in the upper-cased copy and used
  // on the original text.
  return QStringLiteral("\n") + (aspas < 0 ? texto.mid(posicao) : texto.mid(posicao, aspas - posicao + 1));
}

// The checks are independent: one text can raise several boxes. The generic box appears only when
// no check set the handled flag. The result is true in every case.
bool TrataErroBanco(const QString &texto) {
  const QString up = texto.toUpper();
  bool tratado = false;
  const auto caixa = [](const QString &t, const QString &titulo, Icone icone) {
    // Handles pending events before each box.
    QCoreApplication::processEvents();
    vorda::ui::caixa(t, titulo, icone);
  };
  const QString erro = QStringLiteral("Erro");

  // Detail-key check of payment discounts, as the suite is configured.
  if (up.contains(QStringLiteral("UNQ1_DESCON_DETALHE")) && up.contains(QStringLiteral("_RECEIT_DESCON_DETALHE")) &&
      up.contains(QStringLiteral("_DESCSUB")) && up.contains(QStringLiteral("_SUBORD"))) {
    try {
      SegundaConexao segunda;
      vorda::db::Transaction tr(segunda.conexao, vorda::db::Transaction::Mode::ReadOnly);
      const QString receita = valorConfig(segunda.conexao, tr, QStringLiteral("RECEITA_DETALHE"));
      const QString desconto = valorConfig(segunda.conexao, tr, QStringLiteral("CTA_PAG_DESCO"));
      // The box is shown when RECEITA_DETALHE is "N" or "ME", or when CTA_PAG_DESCO is "N", in any
      // case. Otherwise the text falls through to the other checks.
      if (receita.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0 ||
          receita.compare(QStringLiteral("ME"), Qt::CaseInsensitive) == 0 ||
          desconto.compare(QStringLiteral("N"), Qt::CaseInsensitive) == 0) {
        caixa(QStringLiteral("Violação de Chave Única de Detalhamento ao inserir descontos de pagamento!\r\r"
                             "Conforme parametrizado, o sistema está controlando o saldo financeiro do desconto pelo "
                             "Detalhamento da Ficha de Receita. \r\rVerifique se existe Detalhamento da Conta Corrente "
                             "igual o Detalhamento da Ficha de Receita. \r\rOBS: Esta verificação ocorre independente "
                             "do Detalhamento da Conta Corrente possuir data de encerramento. \r\rDescrição do "
                             "problema: \r") +
                  texto,
              kTituloAtencao, Icone::Aviso);
        tratado = true;
      }
    } catch (...) {}
  }
  // Deadlock: the work is rolled back and the program ends.
  if (up.contains(QStringLiteral("DEADLOCK"))) {
    caixa(QStringLiteral("Ocorreram Problemas e o sistema será finalizado!\r\rTente novamente! Se persistir o problema "
                         "entre em contato com seu representante ou suporte técnico, informando o problema abaixo.\r\r"
                         "Descrição do problema: \r") +
              texto,
          kTituloAtencao, Icone::Aviso);
    if (dm) {
      try {
        // If the rollback itself fails, the global transaction is forgotten so that the program
        // can still end.
        dm->Conexao.rollbackGlobal();
      } catch (...) {
        dm->Conexao.forgetGlobal();
      }
    }
    if (TerminaAplicacao) TerminaAplicacao();
    // The checks below still run after the program was asked to end.
    tratado = true;
  }
  if (int p = up.indexOf(QStringLiteral("VALOR_MENOR_ANULADO")); p >= 0) {
    caixa(QStringLiteral("Atenção!!! \r\rErro de checagem! Com essa alteração o valor poderá ficar negativo devido já "
                         "existir uma anulação! \rA Operação será cancelada.\r\r Checagem:") +
              CopiaAteAspas(p, texto),
          erro, Icone::Erro);
    tratado = true;
  }
  if (int p = up.indexOf(QStringLiteral("FK_")); p >= 0) {
    caixa(QStringLiteral("Atenção!!! \r\rExistem Registros que dependem do Registro que você está tentando alterar ou "
                         "excluir...\rA Operação será cancelada.\r\r Erro de chave estrangeira:") +
              CopiaAteAspas(p, texto),
          erro, Icone::Erro);
    tratado = true;
  }
  // Shows the upper-cased text, not the original.
  if (up.contains(QStringLiteral("UNIQUE INDEX")) || up.contains(QStringLiteral("PK_"))) {
    caixa(QStringLiteral("Atenção!!! \r\rViolação de Chave Primária! Registro já Existe...\r\rA Operação será "
                         "cancelada.\r") +
              up,
          erro, Icone::Erro);
    tratado = true;
  }
  if (up.contains(QStringLiteral("MUST HAVE A VALUE"))) {
    caixa(QStringLiteral("Atenção!!! \r\rCampo de Preenchimento Obrigatório!!!\r\rFavor Informar um Valor"), erro,
          Icone::Erro);
    tratado = true;
  }
  if (up.contains(QStringLiteral("COLUMN UNKNOWN"))) {
    caixa(QStringLiteral("Atenção!!! \r\rCampo não encontrado na Tabela do Banco de Dados...\rEfetuar Atualização do "
                         "TABDEF...\r\rPode ser Necessário Atualizar o Banco do Exercicio Anterior\r\rErro Campo Não "
                         "Encontrado:") +
              up,
          erro, Icone::Erro);
    tratado = true;
  }
  // Blocked database: who blocked it and why.
  if (texto.contains(QStringLiteral("OPERAÇÃO NÃO PERMITIDA, BANCO DE DADOS BLOQUEADO!"), Qt::CaseInsensitive) ||
      texto.contains(QStringLiteral("FALHA CATASTRÓFICA"), Qt::CaseInsensitive)) {
    try {
      SegundaConexao segunda;
      vorda::db::Leitura q(segunda.conexao, QStringLiteral("SELECT BLOQBANCO, BLOQNOME, BLOQMSG FROM CADCLI"));
      vorda::db::Statement &s = q.linhas();
      // Only "S" in BLOQBANCO counts as a block. Any other value, or no row, shows the driver's
      // text alone.
      const bool bloqueado = s.next() && s.getString(0).trimmed() == QLatin1String("S");
      if (bloqueado)
        caixa(QStringLiteral("Atenção!!! \r\rOperação não permitida, banco de dados bloqueado para manutenção!\r\r"
                             "A Operação será cancelada.\r\rUsuário responsável pelo bloqueio: ") +
                  s.getString(1) + QStringLiteral("\r") + QStringLiteral("Mensagem do usuário: ") + s.getString(2) +
                  QStringLiteral("\r\r") + QStringLiteral("Erro:") + texto,
              erro, Icone::Erro);
      else caixa(texto, erro, Icone::Erro);
      tratado = true;
    } catch (...) {}
  }
  if (!tratado) caixa(QStringLiteral("Ocorreram Problemas...\r") + texto, erro, Icone::Erro);
  return true;
}
