#pragma once
// The questions and failures the program puts to the user in a dialog: one
// place that builds the message boxes (tests hand in their own presenters),
// and the one way to report a settings write that failed.

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <string>

class QWidget;

namespace quorvik::app {

// Shows a failure to the user. With offer_retry the user may choose to try
// again (result true) or to go on without (false); without it the result is
// false. The default is a modal message box.
using ErrorPresenter =
    std::function<bool(const QString& title, const QString& message, bool offer_retry)>;

// What the user chose when the settings could not be written at the end of
// the desktop session.
enum class SaveChoice { retry, close_without_saving, keep_running };
// Asks that question; keep_running is offered only when the session end can
// be cancelled. The default is a modal message box.
using SaveFailurePresenter =
    std::function<SaveChoice(const QString& message, bool offer_keep_running)>;

class DialogPresenter {
  Q_DECLARE_TR_FUNCTIONS(DialogPresenter)

 public:
  // `parent` is the window the boxes sit on; an empty presenter means a
  // modal message box.
  DialogPresenter(QWidget* parent, ErrorPresenter show_error,
                  SaveFailurePresenter ask_save_failure);

  bool report_error(const QString& title, const QString& message, bool offer_retry = false) const;
  SaveChoice ask_save_failure(const QString& message, bool offer_keep_running) const;

  // A write of the settings file that the user asked for (a profile saved,
  // a hotkey set). When `write` throws, the change stays in memory and
  // reaches the file at the next write; the log says what failed and the
  // user is told: `message` ends with %N for the failure's own words.
  // False when the write failed.
  // `what` names the change in the log ("Profile \"Boss\"").
  bool write_settings(const std::string& what, const QString& title, const QString& message,
                      const std::function<void()>& write) const;

 private:
  QWidget* _parent;
  ErrorPresenter _show_error;
  SaveFailurePresenter _ask_save_failure;
};

}  // namespace quorvik::app
