#include "quorvik/app/dialog_presenter.h"

#include <QMessageBox>
#include <QPushButton>
#include <exception>
#include <utility>

#include "quorvik/logging.h"

namespace quorvik::app {
namespace {

auto logger() { return quorvik::logging::get("quorvik.app"); }

}  // namespace

DialogPresenter::DialogPresenter(QWidget* parent, ErrorPresenter show_error,
                                 SaveFailurePresenter ask_save_failure)
    : _parent(parent),
      _show_error(std::move(show_error)),
      _ask_save_failure(std::move(ask_save_failure)) {}

bool DialogPresenter::report_error(const QString& title, const QString& message,
                                   bool offer_retry) const {
  if (_show_error) return _show_error(title, message, offer_retry);
  QMessageBox box(QMessageBox::Warning, title, message, QMessageBox::NoButton, _parent);
  if (!offer_retry) {
    box.addButton(QMessageBox::Ok);
    box.exec();
    return false;
  }
  QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
  box.addButton(tr("Close Without Saving"), QMessageBox::DestructiveRole);
  box.setDefaultButton(retry);
  box.exec();
  return box.clickedButton() == retry;
}

SaveChoice DialogPresenter::ask_save_failure(const QString& message,
                                             bool offer_keep_running) const {
  if (_ask_save_failure) return _ask_save_failure(message, offer_keep_running);
  QMessageBox box(QMessageBox::Warning, tr("Settings Not Saved"), message, QMessageBox::NoButton,
                  _parent);
  QPushButton* retry = box.addButton(tr("Retry"), QMessageBox::AcceptRole);
  box.addButton(tr("Close Without Saving"), QMessageBox::DestructiveRole);
  QPushButton* keep = offer_keep_running ? box.addButton(QMessageBox::Cancel) : nullptr;
  box.setDefaultButton(retry);
  box.exec();
  if (box.clickedButton() == retry) return SaveChoice::retry;
  if (keep && box.clickedButton() == keep) return SaveChoice::keep_running;
  return SaveChoice::close_without_saving;
}

bool DialogPresenter::write_settings(const std::string& what, const QString& title,
                                     const QString& message,
                                     const std::function<void()>& write) const {
  try {
    write();
    return true;
  } catch (const std::exception& e) {
    logger()->error("{} could not be written to the settings file: {}", what, e.what());
    report_error(title, message.arg(QString::fromUtf8(e.what())));
    return false;
  }
}

}  // namespace quorvik::app
