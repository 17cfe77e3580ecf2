#pragma once
// The measures of windows built in code, in pixels, so that every registry,
// lookup and panel keeps one spacing.
namespace vorda::espaco {

// Contents from a window's or panel's border, and between the parts stacked
// in it (title, panel, buttons, grid).
inline constexpr int Margem = 8;
inline constexpr int EntrePartes = 6;
// Between the columns of an edit panel, and between a caption and its control.
inline constexpr int EntreColunas = 10;
inline constexpr int EntreLinhas = 2;
// Between a control and its lookup button or label.
inline constexpr int Junto = 2;
// A compact dialog's contents from its border (the one-off registries, the
// link grids, the generation window).
inline constexpr int MargemCompacta = 6;
// A roomy dialog's border (the payroll import) and the sides of the main
// window's top bar.
inline constexpr int MargemLarga = 10;
// A narrow margin: inside the side bar and the top bar, between a lookup's parts.
inline constexpr int MargemEstreita = 4;
// Between the blocks of a loosely laid out dialog (the payroll import, the
// invoice folders).
inline constexpr int EntreBlocos = 8;
// Between the generation window's file boxes, one under the other.
inline constexpr int EntreCaixas = 1;

// The gradient title panel: its height and side margin.
inline constexpr int AlturaTitulo = 34;
inline constexpr int MargemTitulo = 10;

// Buttons: the least width of a command button, the lookup button beside an edit.
inline constexpr int LarguraBotao = 90;
inline constexpr int LarguraBotaoPesquisa = 26;

// Default widths of the panel's controls by kind, a name label beside an
// edit, and the height of a memo.
inline constexpr int LarguraEdit = 110;
inline constexpr int LarguraNumero = 120;
inline constexpr int LarguraCombo = 220;
inline constexpr int LarguraRotulo = 200;
inline constexpr int AlturaMemo = 64;

// The usual size of a registry window.
inline constexpr int LarguraJanela = 900;
inline constexpr int AlturaJanela = 600;

}  // namespace vorda::espaco
