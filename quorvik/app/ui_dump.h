#pragma once
// QUORVIK_UI_DUMP=<file.json> is a hook for the end-to-end tests that drive
// the program from outside (X events under Wine): every 200 ms the program
// writes what a user sees into the file — each visible button, check box,
// label, entry and menu item of its windows with its text, state and screen
// rectangle — so that a test can find the "Start Spam" button or read the
// status line the way a user's eyes would. It changes nothing in the program.

#include <QObject>
#include <QString>

namespace quorvik::app {

// Starts the periodic dump (owned by `parent`) when the variable is set.
void start_ui_dump_if_asked(QObject* parent);

}  // namespace quorvik::app
