#pragma once
// The languages the window speaks, and the one it speaks now. English is the
// source language (no catalogue); every other language has a compiled
// catalogue built into the program as the resource :/i18n/quorvik_<code>.qm,
// and Qt's own strings (standard dialog buttons) come from qtbase_<code>.qm
// beside it where Qt ships one.
//
// The language follows the system (QLocale::system(): on Linux LANGUAGE,
// LC_ALL, LC_MESSAGES, LANG; on Windows the user's UI language) unless the
// settings file names one; a language without a catalogue falls back to
// English. Changing it installs the new catalogues at once: Qt then sends
// every widget a LanguageChange and the texts set through retranslate.h
// follow.

#include <QLocale>
#include <QString>
#include <memory>
#include <optional>
#include <span>
#include <string>

class QTranslator;

namespace quorvik::app {

struct Language {
  const char* code;         // as in the settings file and the catalogue's name: "de", "pt_BR"
  const char* native_name;  // the language by its own name: "Deutsch"
};

// English first, then every shipped translation.
std::span<const Language> languages();
// The row for a code, or nullptr for one the program does not ship.
const Language* find_language(const std::string& code);

// The shipped language that best fits the locale's UI languages; "en" when
// none does.
std::string language_for_locale(const QLocale& locale);

// The language in force: `chosen` when it names a shipped language, else the
// system's.
std::string effective_language(const std::optional<std::string>& chosen);

// Installs the catalogues of one language into the application (and removes
// the ones it installed before). Lives on the UI thread.
class LanguageSwitcher {
 public:
  LanguageSwitcher();
  ~LanguageSwitcher();
  LanguageSwitcher(const LanguageSwitcher&) = delete;
  LanguageSwitcher& operator=(const LanguageSwitcher&) = delete;

  // Applies the chosen language (nullopt: the system's). Does nothing when
  // the language in force does not change. Returns the language now in force.
  std::string apply(const std::optional<std::string>& chosen);
  const std::string& current() const { return _current; }

 private:
  std::unique_ptr<QTranslator> _program;
  std::unique_ptr<QTranslator> _qt;
  std::string _current = "en";
};

}  // namespace quorvik::app
