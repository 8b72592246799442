#pragma once
// The texts that the core and the platform backends hand the window in
// English (they hold no Qt and no translations), shown in the window's
// language. A message made of a known beginning and a detail (an OS error's
// own words) keeps the detail as it came.

#include <QString>
#include <string>

namespace quorvik::app {

// `english` in the program's language; a text the table does not know as it is.
QString core_text(const std::string& english);

}  // namespace quorvik::app
