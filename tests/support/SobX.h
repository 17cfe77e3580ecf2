#pragma once
// Some faults show only with the window system's own input: the offscreen
// platform ends every drag at once and hands key events straight to the
// widgets. A test that needs X runs itself again, in a process of its own,
// on the X platform of a virtual display (Xvfb, which scripts/deps installs).
#include <QString>

namespace vorda::test {

// Whether this process runs on X.
bool NoX();

// Runs the tests that `filtro` selects (a --gtest_filter pattern) of this
// executable again on a virtual display of `largura` x `altura` and fails
// with their output when they fail. Call it from a test that is not on X
// (NoX() false), and return.
void SobX(const QString &filtro, int largura = 1280, int altura = 800);

// For a test that needs X: true on X, where it goes on; elsewhere it runs
// the test that calls it again on X (SobX) and is false, and the test
// returns:  if (!vorda::test::SoNoX()) return;
bool SoNoX();

}  // namespace vorda::test
