#include "platform/ui/TeclasPresas.h"

#include <QAbstractButton>
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <xcb/xcb.h>
#include <xcb/xinput.h>

namespace vorda::ui {

namespace {

// The slot of `tecla` among the keys followed, or -1.
int slotDe(int tecla) {
  switch (tecla) {
    case Qt::Key_Return: return 0;
    case Qt::Key_Enter: return 1;
    case Qt::Key_Space: return 2;
    default: return -1;
  }
}

// A press that comes while the key is down, no release seen, is a repeat
// unless this long has passed since the previous press: a release lost to
// another program blocks at most one fresh press. The longest delay before a
// held key starts repeating that desktops offer is 2 s.
constexpr ulong kRepeticaoMs = 2500;

// The X server's key releases, as they arrive: those for a window of ours
// (the toolkit drops them for a window a modal one blocks before notify()),
// and, where the server has the input extension, every release of the
// keyboard whatever window had the focus (none, or one just destroyed).
class SolturasDoX : public QAbstractNativeEventFilter {
 public:
  // The input extension's event code; 0 while its releases are not asked.
  uint8_t extensao = 0;

  bool nativeEventFilter(const QByteArray &tipo, void *mensagem, qintptr *) override {
    if (tipo != "xcb_generic_event_t") return false;
    const auto *evento = static_cast<const xcb_generic_event_t *>(mensagem);
    const uint8_t resposta = evento->response_type & 0x7f;
    if (resposta == XCB_KEY_RELEASE) {
      const auto *soltura = static_cast<const xcb_key_release_event_t *>(mensagem);
      TeclasPresas::instancia().notaSoltura(soltura->detail, soltura->time);
    } else if (resposta == XCB_GE_GENERIC && extensao != 0) {
      const auto *generico = static_cast<const xcb_ge_generic_event_t *>(mensagem);
      if (generico->extension == extensao && generico->event_type == XCB_INPUT_RAW_KEY_RELEASE) {
        const auto *soltura = static_cast<const xcb_input_raw_key_release_event_t *>(mensagem);
        TeclasPresas::instancia().notaSoltura(soltura->detail, soltura->time);
      }
    }
    return false;
  }
};

// Asks the server for the keyboard's releases on every screen's root window
// (where its input extension sends them, whatever window has the focus); the
// code of the extension's events, or 0 where it has none.
uint8_t PedeSolturas(xcb_connection_t *conexao) {
  const xcb_query_extension_reply_t *entrada = xcb_get_extension_data(conexao, &xcb_input_id);
  if (!entrada || !entrada->present) return 0;
  struct {
    xcb_input_event_mask_t cabecalho;
    uint32_t mascara;
  } pedido{};
  // The master keyboard only: a release comes once, not again from its
  // physical device.
  pedido.cabecalho.deviceid = XCB_INPUT_DEVICE_ALL_MASTER;
  pedido.cabecalho.mask_len = 1;
  pedido.mascara = XCB_INPUT_XI_EVENT_MASK_RAW_KEY_RELEASE;
  for (auto tela = xcb_setup_roots_iterator(xcb_get_setup(conexao)); tela.rem; xcb_screen_next(&tela))
    xcb_input_xi_select_events(conexao, tela.data->root, 1, &pedido.cabecalho);
  xcb_flush(conexao);
  return entrada->major_opcode;
}

}  // namespace

TeclasPresas &TeclasPresas::instancia() {
  static TeclasPresas t;
  return t;
}

void TeclasPresas::observaSistema(QCoreApplication &app) {
  const auto *gui = qobject_cast<QGuiApplication *>(&app);
  auto *x11 = gui ? gui->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
  if (!x11 || !x11->connection()) return;
  static SolturasDoX filtro;
  filtro.extensao = PedeSolturas(x11->connection());
  app.installNativeEventFilter(&filtro);
}

void TeclasPresas::notaSoltura(quint32 codigo, ulong quando) {
  if (codigo >= solturas_.size() || quando == 0) return;
  Solturas &s = solturas_[codigo];
  s.quando[s.proxima] = quint32(quando);
  s.proxima = (s.proxima + 1) % int(s.quando.size());
  s.quantas = std::min(s.quantas + 1, int(s.quando.size()));
}

bool TeclasPresas::soltaEntre(quint32 codigo, ulong de, ulong ate) const {
  if (codigo == 0 || codigo >= solturas_.size()) return false;
  const Solturas &s = solturas_[codigo];
  // The server's clock is 32 bits of milliseconds: differences, not values,
  // are compared, so its wrap is no fault.
  const quint32 largura = quint32(ate) - quint32(de);
  for (int i = 0; i < s.quantas; ++i)
    if (s.quando[i] - quint32(de) < largura) return true;
  return false;
}

bool TeclasPresas::descarta(QObject *receptor, QEvent *evento) {
  const QEvent::Type tipo = evento->type();
  if (tipo == QEvent::ApplicationStateChange) {
    if (static_cast<QApplicationStateChangeEvent *>(evento)->applicationState() != Qt::ApplicationActive) esquece();
    return false;
  }
  if (tipo != QEvent::KeyPress && tipo != QEvent::KeyRelease) return false;
  // The window system's event reaches the window first and is then handed
  // to the widget with the focus: it is judged there, once.
  if (!evento->spontaneous() || !receptor->isWidgetType()) return false;
  const auto *tecla = static_cast<QKeyEvent *>(evento);
  const int slot = slotDe(tecla->key());
  if (slot < 0) return false;
  Tecla &t = teclas_[slot];
  const ulong quando = tecla->timestamp();
  if (tipo == QEvent::KeyRelease) {
    t.baixa = false;
    t.soltaEm = quando;
    return false;
  }
  // Times are 0 where nobody stamped the event; they tell nothing then.
  const quint32 codigo = tecla->nativeScanCode();
  const bool mesmoInstanteDaSoltura = quando != 0 && (quando == t.soltaEm || soltaEntre(codigo, quando, quando + 1));
  // The window system saw the key come up after its last press, though the
  // release never reached a window of ours.
  const bool soltaNoSistema = quando != 0 && codigo == t.codigo && soltaEntre(codigo, t.pressionadaEm, quando);
  const bool aindaBaixa = t.baixa && (quando == 0 || quando - t.pressionadaEm < kRepeticaoMs);
  // The window system's release outweighs the toolkit's flag, which stays
  // set from the last repeat when the final release went to another
  // program.
  t.repete = mesmoInstanteDaSoltura || (!soltaNoSistema && (tecla->isAutoRepeat() || aindaBaixa));
  t.baixa = true;
  t.pressionadaEm = quando;
  t.codigo = codigo;
  auto *widget = static_cast<QWidget *>(receptor);
  if (!t.repete) {
    t.janela = widget->window();
    return false;
  }
  return qobject_cast<QAbstractButton *>(widget) || widget->window() != t.janela;
}

std::unique_ptr<QKeyEvent> TeclasPresas::semRepeticaoFalsa(const QObject *receptor, const QEvent *evento) const {
  if (evento->type() != QEvent::KeyPress || !evento->spontaneous() || !receptor->isWidgetType()) return nullptr;
  const auto *tecla = static_cast<const QKeyEvent *>(evento);
  const int slot = slotDe(tecla->key());
  if (slot < 0 || !tecla->isAutoRepeat() || teclas_[slot].repete) return nullptr;
  // The copy keeps everything else of the event: its time, its device, and
  // that it came from the window system.
  struct SemRepeticao : QKeyEvent {
    explicit SemRepeticao(const QKeyEvent &e) : QKeyEvent(e) { m_autoRepeat = false; }
  };
  return std::make_unique<SemRepeticao>(*tecla);
}

bool TeclasPresas::repeticao(const QKeyEvent &tecla) const {
  if (tecla.isAutoRepeat()) return true;
  const int slot = slotDe(tecla.key());
  return slot >= 0 && teclas_[slot].baixa && teclas_[slot].repete;
}

void TeclasPresas::esquece() {
  // The last press of each key and the releases the window system sent are
  // kept: a release that reaches it after this, while another program has
  // the focus, still tells the next press from a repeat.
  for (Tecla &t : teclas_) {
    t.baixa = false;
    t.repete = false;
  }
}

}  // namespace vorda::ui
