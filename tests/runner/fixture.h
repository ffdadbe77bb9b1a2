// The runner's own fixture window for its self-test.
#pragma once

#include <QWidget>
#include <memory>

// The window "Essai", not yet shown.
std::unique_ptr<QWidget> fixtureWindow();
