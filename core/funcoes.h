#pragma once
// General helpers every unit of the program uses: message dialogs, help,
// text and number helpers, the edit/browse switch of registration windows and
// small file helpers. Number texts always use the Brazilian separators
// (thousands ".", decimal ","), whatever the machine's locale.
#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>

#include "platform/ui/Dialogos.h"

class QWidget;

// Kinds of message dialog; the numbers (0 to 4) are part of the contract.
enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// --- Message dialogs (all through vorda::ui::Dialogos) ---

// The standard message dialog of `tipo` with `botoes`; "Yes" takes the focus
// when it is one of them. Returns the modal result.
int MostraPergunta(const QString &texto, TMsgDlgType tipo, vorda::ui::Botoes botoes, int contextoAjuda = 0);

// The standard message dialog of `tipo` with a single OK button, titled by the
// type ("Warning", "Error", "Information", "Confirm", or the application name).
void MostraMensagem(const QString &texto, TMsgDlgType tipo);

// A message dialog with a Portuguese title by type ("Atenção", "Erro",
// "Informação", "Confirmação", or the application name), replaced by `titulo`
// when that is not empty. Buttons 0 to `maiorIndice` (in dialog order) take the
// captions of `legendas`, each cut to 20 characters; indexes beyond the buttons
// or the captions are ignored. The button answering `padrao` takes the focus.
// Plays the system beep first. Returns the modal result.
int MensagemPersonalizada(const QString &texto, TMsgDlgType tipo, vorda::ui::Botoes botoes, const QString &titulo,
                          int maiorIndice, const QStringList &legendas, int contextoAjuda, int padrao);

// --- Help ---

// Opens the help file "PLUV9.chm" of the program folder at `topico`; when the
// file is missing, tells so in a box owned by no window.
void AbreAjuda(const QString &topico);

// How the help file is opened: receives the file's path and the topic. The
// default hands the file to the desktop's handler (which cannot take a topic).
// Returns the previous opener; an empty function restores the default.
using AbridorAjuda = std::function<void(const QString &arquivo, const QString &topico)>;
AbridorAjuda DefineAbridorAjuda(AbridorAjuda abridor);

// --- Numbers ---

// `valor` rounded to `decimais` decimals, half away from zero, at most 18
// significant digits. Throws std::invalid_argument for NaN or infinity.
double Arredonda(int decimais, double valor);

// Check digit of the digits of `texto`: the rightmost weighs 2, the next 3 and
// so on; (sum * 10 mod 11) mod 10, as one character.
QString DigitoModulo11(const QString &texto);

// `valor` laid out by a mask such as "###.##0,00": as many decimals as the mask
// has characters after its first ",", points where the mask has them (counted
// from the right), blanks on the left up to the mask's length. Digits beyond
// the 18th significant one are zeros. A mask without "," gives an integer
// text. Throws std::invalid_argument for NaN or infinity.
QString FormataMascara(const QString &mascara, double valor);

// Days of `mes` in `ano`. Throws std::invalid_argument for a month outside 1 to 12.
int DiasDoMes(int mes, int ano);

// --- Edit and browse mode of a registration window ---

// Switch every control below `janela` by class and tag (55 search edits and
// confirm/cancel buttons, 66 read-only controls, 99 grids and speed buttons
// that keep their colour) to edit mode or to browse mode.
void HabilitaEdicao(QWidget *janela);
void DesabilitaEdicao(QWidget *janela);
// The backgrounds those modes give: editable fields, read-only grids, white.
const QColor &CinzaBege();
const QColor &CinzaClaro();
const QColor &Branco();

// --- Program ---

// The program's version as four numbers joined by ".".
QString VersaoExe();

// --- Text ---

// True when the text is empty or holds only blanks (character 32; a tab is text).
bool Vazio(const QString &texto);
QString RetiraEspacos(const QString &texto);
// The characters of `texto` for which EhDigito is true.
QString SoNumeros(const QString &texto);
// True when `texto` is one character of "0123456789".
bool EhDigito(const QString &texto);
// `n` blanks; empty for n <= 0.
QString Espacos(int n);
// Upper-cases a to z only; accented letters stay as they are.
QString Maiusculas(const QString &texto);
QString TiraEspacosEsquerda(const QString &texto);
// Removes trailing blanks; a text of blanks only becomes one blank.
QString TiraEspacosDireita(const QString &texto);
// The last `n` characters (the whole text when it is not longer; empty for n <= 0).
QString Direita(const QString &texto, int n);
// The digits of `texto`, left-padded with "0" to `n`, then the last `n` of them.
QString ZerosEsquerda(const QString &texto, int n);
// `n` copies of `caractere`; empty for n <= 0.
QString RepeteCaractere(int n, QChar caractere);
// Padded on the right with blanks to `n`, or cut to its first `n` characters.
QString CompletaDireita(const QString &texto, int n);
QString SeEntao(bool condicao, const QString &a, const QString &b);

// --- Files ---

// Number of lines of a text file (CR LF, LF or CR end a line; a last line
// without an end counts). Throws std::runtime_error when the file cannot be read.
int ContaLinhas(const QString &arquivo);

// Deletes every ordinary file matching the wildcard mask (such as
// "/pasta/*.TXT", matched without regard to case) in the mask's folder.
// Files that cannot be deleted are left.
void ApagaArquivos(const QString &mascara);

namespace vorda::report {
class Relatorio;
}
// Prints a report on the default printer.
void ImprimeRelatorio(const vorda::report::Relatorio &relatorio);
