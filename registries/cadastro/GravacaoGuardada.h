#pragma once
// The guarded save of the bodies, revenue-unit and public-works registries:
// post, Transacao "BEGIN", apply every pending change, "COMMIT". A post the
// data layer refuses (already reported by the dataset's post-error handler,
// which raises Abort) or a row the database refuses ends it: the refusal is
// shown through TrataErroBanco, the transaction is rolled back, and the
// record goes back to edit state with the user's values, still pending.
namespace vorda::data {
class ClientDataSet;
}

// True when everything was saved.
bool GravaGuardado(vorda::data::ClientDataSet &cds);
// Drops the edit and every pending change, and rolls back.
void CancelaGuardado(vorda::data::ClientDataSet &cds);
// A post-error handler that shows the refusal through TrataErroBanco and aborts the post.
void ReportaErroDePost(vorda::data::ClientDataSet &cds);
