#include "quorvik/app/core_texts.h"

#include <QCoreApplication>
#include <string_view>

namespace quorvik::app {
namespace {

struct CoreText {
  const char* english;      // the whole text, or its beginning when `detail` is set
  bool detail;              // a detail follows `english` and stands for %1
  const char* translation;  // the source text of the "CoreTexts" context
};

// The engine's errors, the restart's outcomes and the input notice: the
// English texts as the core and the controller word them.
constexpr CoreText TEXTS[] = {
    {"Sending input failed: ", true, QT_TRANSLATE_NOOP("CoreTexts", "Sending input failed: %1")},
    {"Repetition could not start: ", true,
     QT_TRANSLATE_NOOP("CoreTexts", "Repetition could not start: %1")},
    {"Repetition stopped after an error: ", true,
     QT_TRANSLATE_NOOP("CoreTexts", "Repetition stopped after an error: %1")},
    {"The pause check failed, so repetition does not pause: ", true,
     QT_TRANSLATE_NOOP("CoreTexts", "The pause check failed, so repetition does not pause: %1")},
    {"Restart as administrator failed: ", true,
     QT_TRANSLATE_NOOP("CoreTexts", "Restart as administrator failed: %1")},
    {"Restart as administrator was refused: Quorvik runs on as before", false,
     QT_TRANSLATE_NOOP("CoreTexts",
                       "Restart as administrator was refused: Quorvik runs on as before")},
    {"Game runs as administrator and ignores Quorvik: run Quorvik as administrator", false,
     QT_TRANSLATE_NOOP("CoreTexts",
                       "Game runs as administrator and ignores Quorvik: run Quorvik as "
                       "administrator")},
};

}  // namespace

QString core_text(const std::string& english) {
  const std::string_view text(english);
  for (const CoreText& row : TEXTS) {
    const std::string_view known(row.english);
    if (!row.detail && text == known)
      return QCoreApplication::translate("CoreTexts", row.translation);
    if (row.detail && text.starts_with(known)) {
      const std::string_view detail = text.substr(known.size());
      return QCoreApplication::translate("CoreTexts", row.translation)
          .arg(QString::fromUtf8(detail.data(), static_cast<qsizetype>(detail.size())));
    }
  }
  return QString::fromStdString(english);
}

}  // namespace quorvik::app
