#pragma once
class TFrmPrincipalVORDA;

// Ends the program as "Sair" would, on a request from outside (a terminate
// signal): open modal windows are closed, a generation run in progress is
// asked to stop (it stops at its next check), the open transaction is
// rolled back, and the event loop ends once no child window is busy.
// Pending changes of a registry are not applied: nothing that was not
// committed is shown as saved.
void EncerraAPedido(TFrmPrincipalVORDA &janela);
