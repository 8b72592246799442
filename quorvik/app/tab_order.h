#pragma once
// The window's Tab order follows its layout: the controls in the order in
// which they sit in the widget tree, which is the order the cards lay them
// out (the left column top to bottom, then the right column). Qt's own chain
// follows the order of creation instead, which puts a key slot added later
// after the last control of the window.

class QWidget;

namespace quorvik::app {

// Chains every widget inside `root` that Tab may reach, depth first in the
// order of the children. Safe to call again whenever controls come or go.
void order_tabs_as_laid_out(QWidget* root);

}  // namespace quorvik::app
