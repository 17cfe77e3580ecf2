/*
 * Shows message dialogs through a replaceable implementation. caixa builds a request and hands it
 * to the installed Dialogos, or to the Qt one defined here when none is installed. The pair table
 * links each button flag to a modal result and to a QMessageBox button. The Qt implementation maps
 * the clicked button back to its result; a shutdown or a close without a click answers Cancel when
 * Cancel is offered, and none otherwise.
 */
#include "platform/ui/Dialogos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/ui/Aplicacao.h"

namespace vorda::ui {

namespace {
struct Par {
  Botao botao;
  int resultado;
  QMessageBox::StandardButton qt;
};
// Row order is the order botoesEmOrdem returns, and therefore the order buttons are added to the
// box. Help has no result of its own and answers mrNone.
constexpr Par kPares[] = {
    {Botao::Yes, mrYes, QMessageBox::Yes},
    {Botao::No, mrNo, QMessageBox::No},
    {Botao::Ok, mrOk, QMessageBox::Ok},
    {Botao::Cancel, mrCancel, QMessageBox::Cancel},
    {Botao::Abort, mrAbort, QMessageBox::Abort},
    {Botao::Retry, mrRetry, QMessageBox::Retry},
    {Botao::Ignore, mrIgnore, QMessageBox::Ignore},
    {Botao::All, mrAll, QMessageBox::YesToAll},
    {Botao::NoToAll, mrNoToAll, QMessageBox::NoToAll},
    {Botao::YesToAll, mrYesToAll, QMessageBox::YesToAll},
    {Botao::Help, mrNone, QMessageBox::Help},
    {Botao::Close, mrClose, QMessageBox::Close},
};

class DialogosQt : public Dialogos {
 public:
  int mostra(const PedidoDialogo &p) override {
    // Nobody answers a box while the program ends: it counts as closed.
    if (Aplicacao::encerrando()) return semClique(p);
    QMessageBox box(p.dono ? p.dono : QApplication::activeWindow());
    box.setWindowTitle(p.titulo);
    // The program's texts break lines with CR; the box shows them as breaks.
    QString texto = p.texto;
    // CR LF is replaced first so that it becomes one break rather than two. For example,
    // "a\r\nb\rc" becomes "a\nb\nc".
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    box.setText(texto);
    switch (p.icone) {
      case Icone::Aviso: box.setIcon(QMessageBox::Warning); break;
      case Icone::Erro: box.setIcon(QMessageBox::Critical); break;
      case Icone::Informacao: box.setIcon(QMessageBox::Information); break;
      case Icone::Pergunta: box.setIcon(QMessageBox::Question); break;
      case Icone::Nenhum: break;
    }
    QList<QPair<QAbstractButton *, int>> botoes;
    int i = 0;
    for (Botao b : botoesEmOrdem(p.botoes)) {
      QAbstractButton *btn = nullptr;
      for (const Par &par : kPares)
        if (par.botao == b) btn = box.addButton(par.qt);
      if (!btn) continue;
      // i counts only the buttons actually added, so captions follow the buttons as shown. An
      // empty caption keeps the standard text.
      if (i < p.legendas.size() && !p.legendas[i].isEmpty()) btn->setText(p.legendas[i]);
      ++i;
      botoes.append({btn, resultadoDe(b)});
      // The default is matched by modal result, and only a QPushButton can become the default.
      if (resultadoDe(b) == p.padrao)
        if (auto *push = qobject_cast<QPushButton *>(btn)) box.setDefaultButton(push);
    }
    box.exec();
    // The clicked button is mapped back through the recorded pairs; a click on none of them falls
    // through to semClique.
    for (const auto &[btn, res] : botoes)
      if (box.clickedButton() == btn) return res;
    return semClique(p);
  }

  // What a box closed without a click answers.
  static int semClique(const PedidoDialogo &p) { return p.botoes.testFlag(Botao::Cancel) ? mrCancel : mrNone; }
};

// Null here means atual falls back to the Qt implementation.
Dialogos *&instalado() {
  static Dialogos *d = nullptr;
  return d;
}
}  // namespace

int resultadoDe(Botao b) {
  for (const Par &p : kPares)
    if (p.botao == b) return p.resultado;
  return mrNone;
}

QList<Botao> botoesEmOrdem(Botoes botoes) {
  QList<Botao> out;
  for (const Par &p : kPares)
    if (botoes.testFlag(p.botao)) out << p.botao;
  return out;
}

// The Qt implementation is a static built on the first call. Any installed implementation takes
// precedence over it.
Dialogos &Dialogos::atual() {
  static DialogosQt qt;
  Dialogos *d = instalado();
  return d ? *d : qt;
}

Dialogos *Dialogos::instala(Dialogos *d) {
  Dialogos *antes = instalado();
  instalado() = d;
  return antes;
}

int caixa(const QString &texto, const QString &titulo, Icone icone, Botoes botoes, QWidget *dono) {
  PedidoDialogo p;
  p.texto = texto;
  p.titulo = titulo;
  p.icone = icone;
  p.botoes = botoes;
  p.dono = dono;
  return Dialogos::atual().mostra(p);
}

}  // namespace vorda::ui
