#include "quorvik/app/accessible_texts.h"

#include <QWidget>

#include "quorvik/app/retranslate.h"

namespace quorvik::app {
namespace {

struct AccessibleText {
  const char* object_name;  // a trailing "_" matches "<name>_<number>"
  const char* name;         // "" keeps the visible text as the name
  const char* description;  // "" keeps what the widget has (its tooltip)
};

constexpr AccessibleText TEXTS[] = {
    {"toggleButton", "",
     QT_TRANSLATE_NOOP("AccessibleTexts", "Starts or stops repetition, as the toggle key does")},
    {"trayButton", QT_TRANSLATE_NOOP("AccessibleTexts", "Minimize to Tray"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Hides the window; the tray icon brings it back")},
    // The key entry describes itself: what the slot presses and where.
    {"keyEntry_", QT_TRANSLATE_NOOP("AccessibleTexts", "Key %1"), ""},
    {"delayEntry_", QT_TRANSLATE_NOOP("AccessibleTexts", "Delay after key %1 in milliseconds"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Empty: the profile's delay between keys")},
    {"removeButton_", QT_TRANSLATE_NOOP("AccessibleTexts", "Remove key %1"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Takes this key out of the cycle")},
    {"addKeyButton", QT_TRANSLATE_NOOP("AccessibleTexts", "Add Key"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Adds an empty key slot at the end of the list")},
    {"spacebarCheck", "",
     QT_TRANSLATE_NOOP("AccessibleTexts", "Presses Space once in every cycle")},
    {"leftClickCheck", "",
     QT_TRANSLATE_NOOP("AccessibleTexts", "Clicks the left mouse button once in every cycle")},
    {"rightClickCheck", "",
     QT_TRANSLATE_NOOP("AccessibleTexts", "Clicks the right mouse button once in every cycle")},
    // On Linux Qt names a menu by its current value; the description says what it is.
    {"profileDropdown", QT_TRANSLATE_NOOP("AccessibleTexts", "Profile"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Profile: loads the profile chosen")},
    {"saveProfileButton", QT_TRANSLATE_NOOP("AccessibleTexts", "Save profile"),
     QT_TRANSLATE_NOOP("AccessibleTexts",
                       "Saves the current settings as a profile under a name you type")},
    {"deleteProfileButton", QT_TRANSLATE_NOOP("AccessibleTexts", "Delete profile"),
     QT_TRANSLATE_NOOP("AccessibleTexts", "Deletes the profile shown")},
    {"windowsEntry", QT_TRANSLATE_NOOP("AccessibleTexts", "Target windows"),
     QT_TRANSLATE_NOOP(
         "AccessibleTexts",
         "Parts of window titles, separated by commas; repetition runs only while such a window "
         "is in front")},
    {"pauseOnFocusCheck", "",
     QT_TRANSLATE_NOOP("AccessibleTexts", "Pauses repetition while no target window is in front")},
    {"humanizeCheck", "",
     QT_TRANSLATE_NOOP("AccessibleTexts",
                       "Varies delays and press lengths at random, as a person would")},
    {"startupCheck", "", QT_TRANSLATE_NOOP("AccessibleTexts", "Starts Quorvik when you log in")},
    {"pressLengthCombo", QT_TRANSLATE_NOOP("AccessibleTexts", "Press length"), ""},
    {"statusLabel", "",
     QT_TRANSLATE_NOOP("AccessibleTexts",
                       "Whether repetition runs, is paused and why, or is stopped")},
    {"restartAdminButton", "",
     QT_TRANSLATE_NOOP(
         "AccessibleTexts",
         "Saves the settings and starts Quorvik again with administrator rights, so that a game "
         "run as administrator gets its input")},
    {"loadWithGameCheck", "",
     QT_TRANSLATE_NOOP(
         "AccessibleTexts",
         "Loads this profile by itself when one of its target windows comes to the front")},
};

// The table's row for an object name and the number it carries (0: none).
const AccessibleText* row_for(const QString& object_name, int& number) {
  number = 0;
  const qsizetype cut = object_name.lastIndexOf(QLatin1Char('_'));
  for (const AccessibleText& row : TEXTS) {
    const QLatin1String key(row.object_name);
    if (object_name == key) return &row;
    if (cut < 0 || !key.endsWith(QLatin1Char('_'))) continue;
    bool ok = false;
    const int index = object_name.mid(cut + 1).toInt(&ok);
    if (ok && object_name.left(cut + 1) == key) {
      number = index + 1;
      return &row;
    }
  }
  return nullptr;
}

void apply_to(QWidget* widget) {
  const QString object_name = widget->objectName();
  if (object_name.isEmpty()) return;
  int number = 0;
  const AccessibleText* row = row_for(object_name, number);
  if (!row) return;
  QString name = translated("AccessibleTexts", row->name);
  if (number > 0) name = name.arg(number);
  const QString description = translated("AccessibleTexts", row->description);
  // Each change is an event on the accessibility bus: only real ones.
  if (!name.isEmpty() && widget->accessibleName() != name) widget->setAccessibleName(name);
  if (!description.isEmpty() && widget->accessibleDescription() != description) {
    widget->setAccessibleDescription(description);
  }
}

}  // namespace

void apply_accessible_texts(QWidget* root) {
  apply_to(root);
  for (QWidget* widget : root->findChildren<QWidget*>()) apply_to(widget);
}

QString spoken_text(const QString& visible) {
  qsizetype start = 0;
  while (start < visible.size() && !visible.at(start).isLetterOrNumber()) ++start;
  return visible.mid(start).trimmed();
}

}  // namespace quorvik::app
