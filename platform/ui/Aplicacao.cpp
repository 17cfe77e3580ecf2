#include "platform/ui/Aplicacao.h"

#include <QHash>
#include <QKeyEvent>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <atomic>

#include "platform/text/FormatoBrasil.h"
#include "platform/ui/EnterNoBotao.h"
#include "platform/ui/Navegacao.h"
#include "platform/ui/TeclasPresas.h"

namespace vorda::ui {

namespace {
Aplicacao::Tratador &tratador() {
  static Aplicacao::Tratador t;
  return t;
}
std::atomic<bool> g_encerrando{false};
}  // namespace

void Aplicacao::marcaEncerrando() { g_encerrando = true; }
bool Aplicacao::encerrando() { return g_encerrando; }

Aplicacao::Aplicacao(int &argc, char **argv) : QApplication(argc, argv) {
  // Text keys are hashed with the fixed seed: the seeded hash of this Qt
  // build is several times slower, and a generation run keys thousands of
  // rows by text (managers by unit, movements by classification). The
  // program reads only its own database, so the random seed's protection
  // against crafted keys buys nothing here.
  QHashSeed::setDeterministicGlobalSeed();
  // Qt's own widgets and dialogs (the file dialog's dates and sizes, the
  // print preview's zoom) speak Brazilian Portuguese like the rest.
  QLocale::setDefault(vorda::text::FormatoBrasil::Locale());
  TeclasPresas::observaSistema(*this);
}

bool Aplicacao::notify(QObject *receiver, QEvent *event) {
  try {
    TeclasPresas &teclas = TeclasPresas::instancia();
    if (teclas.descarta(receiver, event)) return true;
    const auto nova = teclas.semRepeticaoFalsa(receiver, event);
    QEvent *entregue = nova ? nova.get() : event;
    const bool tratada =
        EnterNoBotao(receiver, entregue) || Navegacao(receiver, entregue) || QApplication::notify(receiver, entregue);
    if (nova) event->setAccepted(nova->isAccepted());
    return tratada;
  } catch (...) {
    trata(std::current_exception());
    return false;
  }
}

void Aplicacao::defineTratador(Tratador t) { tratador() = std::move(t); }
bool Aplicacao::temTratador() { return static_cast<bool>(tratador()); }

void Aplicacao::trata(std::exception_ptr e) {
  if (!tratador()) std::rethrow_exception(e);
  try {
    tratador()(e);
  } catch (...) {
    // The handler never raises; whatever it let through is dropped here.
  }
}

bool Aplicacao::carregaTraducoes() {
  static QTranslator *traducao = nullptr;
  if (traducao) return true;
  auto *t = new QTranslator(QCoreApplication::instance());
  if (!t->load(vorda::text::FormatoBrasil::Locale(), QStringLiteral("qtbase"), QStringLiteral("_"),
               QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    delete t;
    return false;
  }
  QCoreApplication::installTranslator(t);
  traducao = t;
  return true;
}

}  // namespace vorda::ui
