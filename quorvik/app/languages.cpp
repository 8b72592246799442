#include "quorvik/app/languages.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

#include "quorvik/logging.h"

namespace quorvik::app {
namespace {

std::shared_ptr<spdlog::logger> logger() { return logging::get("quorvik.languages"); }

constexpr std::array<Language, 9> LANGUAGES{{
    {"en", "English"},
    {"de", "Deutsch"},
    {"es", "Español"},
    {"fr", "Français"},
    {"pl", "Polski"},
    {"pt_BR", "Português (Brasil)"},
    {"ru", "Русский"},
    {"ja", "日本語"},
    {"zh_CN", "简体中文"},
}};

// Loads a catalogue from the program's resources, else (Qt's own, on a
// system whose Qt ships them) from Qt's translations folder.
bool load(QTranslator& translator, const QString& name) {
  if (translator.load(name, QStringLiteral(":/i18n"))) return true;
  return translator.load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

}  // namespace

std::span<const Language> languages() { return LANGUAGES; }

const Language* find_language(const std::string& code) {
  for (const Language& language : LANGUAGES) {
    if (code == language.code) return &language;
  }
  return nullptr;
}

std::string language_for_locale(const QLocale& locale) {
  // uiLanguages() lists the user's languages in order of preference
  // ("de-DE", "de"; "pt-BR"; "zh-Hans-CN"): the first one shipped wins.
  for (const QString& tag : locale.uiLanguages()) {
    const QLocale ui(tag);
    if (ui.language() == QLocale::C) continue;
    if (ui.language() == QLocale::English) return "en";
    const QString name = ui.name();  // "de_DE", "pt_BR", "zh_CN"
    if (ui.language() == QLocale::Chinese) {
      if (ui.script() == QLocale::SimplifiedChineseScript) return "zh_CN";
      continue;  // traditional Chinese: no catalogue
    }
    if (ui.language() == QLocale::Portuguese) {
      // Brazilian Portuguese is the one shipped; Portugal's reads it well.
      return "pt_BR";
    }
    const std::string language = name.section(QLatin1Char('_'), 0, 0).toStdString();
    if (find_language(language)) return language;
  }
  return "en";
}

std::string effective_language(const std::optional<std::string>& chosen) {
  if (chosen && find_language(*chosen)) return *chosen;
  return language_for_locale(QLocale::system());
}

LanguageSwitcher::LanguageSwitcher() = default;

LanguageSwitcher::~LanguageSwitcher() {
  for (auto* translator : {_program.get(), _qt.get()}) {
    if (translator) QCoreApplication::removeTranslator(translator);
  }
}

std::string LanguageSwitcher::apply(const std::optional<std::string>& chosen) {
  const std::string language = effective_language(chosen);
  if (language == _current) return _current;
  for (auto* translator : {_program.get(), _qt.get()}) {
    if (translator) QCoreApplication::removeTranslator(translator);
  }
  _program.reset();
  _qt.reset();
  _current = language;
  if (language != "en") {
    const QString code = QString::fromStdString(language);
    auto program = std::make_unique<QTranslator>();
    if (load(*program, QStringLiteral("quorvik_") + code)) {
      QCoreApplication::installTranslator(program.get());
      _program = std::move(program);
    } else {
      logger()->error("The catalogue of language {} is missing", language);
    }
    auto qt = std::make_unique<QTranslator>();
    if (load(*qt, QStringLiteral("qtbase_") + code)) {
      QCoreApplication::installTranslator(qt.get());
      _qt = std::move(qt);
    }
  }
  logger()->info("Language: {}", language);
  return _current;
}

}  // namespace quorvik::app
