#pragma once
class TFrmPrincipalVORDA;

// Ends the program as "Sair" would, on a request from outside (a terminate
// signal): open modal windows are closed, a generation run in progress is
// asked to stop (it stops at its next check), the open transaction is
// rolled back, and the event loop ends once no child window is busy.
// Pending changes of a registry are not applied: nothing that was not
// committed is shown as saved. Without a main window yet (a box of the
// start-up is open) only the open modal windows are closed, and the
// start-up then ends the program.
void EncerraAPedido(TFrmPrincipalVORDA *janela);
