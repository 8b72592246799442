#pragma once
// Texts that follow the program's language while the window is open. Qt
// sends every widget a LanguageChange event when a translator is installed
// or removed; a text set through these helpers is set again then, from the
// source text and the state the owner keeps (never read back from a widget).

#include <QCoreApplication>
#include <QString>
#include <functional>

class QObject;

namespace quorvik::app {

// Runs `apply` now and again whenever the language changes. The watcher is a
// child of `owner` and ends with it. An owner that is not a widget is told of
// the change through the application object.
void when_language_changes(QObject* owner, std::function<void()> apply);

// A source text marked with QT_TRANSLATE_NOOP(context, ...) in the current language.
inline QString translated(const char* context, const char* source) {
  return source && *source ? QCoreApplication::translate(context, source) : QString();
}
inline QString translated(const char* context, const QString& source) {
  return source.isEmpty() ? QString()
                          : QCoreApplication::translate(context, source.toUtf8().constData());
}

}  // namespace quorvik::app
