#pragma once
// What a screen reader says of the window's controls that are not part of a
// key-capture field (those take theirs from the binding table): one table of
// names and descriptions, keyed by the controls' object names.
//
// A control whose visible text already says what it is keeps it as its name
// and gets only a description; an entry, a menu, a symbol-only button or a
// button whose text needs its card to make sense gets a name of its own.

#include <QString>

class QWidget;

namespace quorvik::app {

// Gives `root` and every widget inside it the name and description the table
// holds for its object name. Numbered names ("keyEntry_0") match the table's
// "keyEntry_" row with %1 standing for the number counted from 1. Widgets the
// table does not know keep what they have.
void apply_accessible_texts(QWidget* root);

// A visible text as it is spoken: the symbols and blanks in front of the
// words left out ("▶  Start Spam" is "Start Spam").
QString spoken_text(const QString& visible);

}  // namespace quorvik::app
