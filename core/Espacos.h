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
