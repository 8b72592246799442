#include "quorvik/pause_detector.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

#include "quorvik/logging.h"
#include "quorvik/unicode.h"

namespace quorvik {
namespace {

std::shared_ptr<spdlog::logger> logger() {
  static const auto LOG = logging::get("quorvik.pause_detector");
  return LOG;
}

std::vector<std::string> lowered(const std::vector<std::string>& texts) {
  std::vector<std::string> out;
  out.reserve(texts.size());
  for (const auto& text : texts) out.push_back(unicode::to_lower(text));
  return out;
}

// The form in which a target and a title are compared. Lower-casing alone
// misses pairs that differ only by a character whose cases are not one to
// one: the upper-case title "STRASSE" holds the target "straße", and a final
// sigma is a sigma. Upper-casing first and lower-casing after makes both
// sides meet.
std::string match_form(std::string_view text) { return unicode::to_lower(unicode::to_upper(text)); }

std::shared_ptr<const std::vector<std::string>> match_forms(
    const std::vector<std::string>& targets) {
  auto out = std::make_shared<std::vector<std::string>>();
  out->reserve(targets.size());
  for (const auto& target : targets) out->push_back(match_form(target));
  return out;
}

}  // namespace

std::optional<std::string> get_active_window_title(WindowProbe& probe) {
  try {
    ForegroundWindow window = probe.foreground_window();
    if (window.status != ForegroundWindow::Status::title || window.title.empty()) {
      return std::nullopt;
    }
    return std::move(window.title);
  } catch (...) {
    return std::nullopt;
  }
}

bool title_matches_targets(std::string_view title, const std::vector<std::string>& targets) {
  if (title.empty()) return false;
  const std::string form = match_form(title);
  return std::any_of(targets.begin(), targets.end(), [&form](const std::string& target) {
    return form.find(match_form(target)) != std::string::npos;
  });
}

PauseDetector::PauseDetector(std::shared_ptr<WindowProbe> probe,
                             const std::vector<std::string>& target_windows, bool check_focus)
    : _probe(std::move(probe)),
      _target_windows(lowered(target_windows)),
      _match_targets(match_forms(target_windows)),
      _check_focus(check_focus && !target_windows.empty()) {
  if (!_probe) throw std::invalid_argument("PauseDetector needs a window probe");
}

bool PauseDetector::chat_mode() const {
  const std::lock_guard lock(_lock);
  return _chat_mode;
}

std::vector<std::string> PauseDetector::target_windows() const {
  const std::lock_guard lock(_lock);
  return _target_windows;
}

bool PauseDetector::check_focus() const {
  const std::lock_guard lock(_lock);
  return _check_focus;
}

void PauseDetector::set_target_windows(const std::vector<std::string>& windows) {
  auto targets = lowered(windows);  // outside the lock: case mapping takes a moment
  auto match_targets = match_forms(windows);
  const std::lock_guard lock(_lock);
  _target_windows = std::move(targets);
  _match_targets = std::move(match_targets);
  _check_focus = !_target_windows.empty();
}

void PauseDetector::set_check_focus(bool enabled) {
  const std::lock_guard lock(_lock);
  _check_focus = enabled && !_target_windows.empty();
}

void PauseDetector::set_chat_mode(bool active) {
  const std::lock_guard lock(_lock);
  _chat_mode = active;
}

void PauseDetector::set_foreground_callback(ForegroundCallback callback) {
  const std::lock_guard lock(_foreground_lock);
  _foreground_callback = std::move(callback);
}

void PauseDetector::look_at_foreground(std::chrono::steady_clock::duration recent) {
  {
    const std::lock_guard lock(_foreground_lock);
    if (_last_look && std::chrono::steady_clock::now() - *_last_look < recent) return;
  }
  try {
    ForegroundWindow window = _probe->foreground_window();
    if (window.status == ForegroundWindow::Status::failed) {
      logger()->debug("Error reading the foreground window: {}", window.error);
      return;
    }
    _saw_foreground(window.status == ForegroundWindow::Status::title && !window.title.empty()
                        ? std::optional<std::string_view>(window.title)
                        : std::nullopt);
  } catch (const std::exception& e) {
    logger()->debug("Error reading the foreground window: {}", e.what());
  }
}

void PauseDetector::_saw_foreground(std::optional<std::string_view> title) const {
  ForegroundCallback callback;
  std::optional<std::string> seen;
  {
    const std::lock_guard lock(_foreground_lock);
    _last_look = std::chrono::steady_clock::now();
    // Compared in place: the engine looks before every action, and the
    // title seldom changes between two looks.
    if (_seen_title.has_value() == title.has_value() && (!title || *_seen_title == *title)) return;
    if (title) seen = std::string(*title);
    _seen_title = seen;
    callback = _foreground_callback;
  }
  if (!callback) return;
  try {
    callback(seen);
  } catch (const std::exception& e) {
    logger()->debug("Foreground callback error: {}", e.what());
  } catch (...) {
    logger()->debug("Foreground callback error: unknown error");
  }
}

std::optional<PauseCause> PauseDetector::check() {
  bool chat = false;
  bool focus = false;
  std::shared_ptr<const std::vector<std::string>> targets;
  {
    const std::lock_guard lock(_lock);
    chat = _chat_mode;
    focus = _check_focus;
    if (focus) targets = _match_targets;
  }

  std::uintptr_t seen = 0;
  const bool target_in_front = !focus || _is_match_focused(*targets, &seen);
  _checked_window = seen;
  if (chat && !target_in_front) {
    // The chat belongs to the game: leaving the game for a window that is no
    // target closes it, and the focus pause takes over.
    set_chat_mode(false);
    chat = false;
  }
  if (chat) return PauseCause::chat;  // chat mode wins over the window in front
  if (!target_in_front) return PauseCause::focus;
  return std::nullopt;
}

bool PauseDetector::still_as_checked() {
  if (!check_focus()) return true;
  const std::uintptr_t checked = _checked_window;
  if (checked == 0) return true;
  try {
    const std::optional<std::uintptr_t> now = _probe->foreground_id();
    return !now || *now == checked;
  } catch (...) {
    return true;  // as a failed query in check(): never holds repetition up
  }
}

bool PauseDetector::is_game_in_front() const {
  std::shared_ptr<const std::vector<std::string>> targets;
  {
    const std::lock_guard lock(_lock);
    if (!_check_focus) return true;
    targets = _match_targets;
  }
  return _is_match_focused(*targets);
}

std::optional<std::string> PauseDetector::get_active_window_title() const {
  return quorvik::get_active_window_title(*_probe);
}

bool PauseDetector::is_target_focused(const std::vector<std::string>& targets) const {
  return _is_match_focused(*match_forms(targets));
}

std::string PauseDetector::_title_match_form(const std::string& title) const {
  const std::lock_guard lock(_title_lock);
  if (title != _last_title) {
    _last_title_match = match_form(title);
    _last_title = title;
  }
  return _last_title_match;
}

bool PauseDetector::_is_match_focused(const std::vector<std::string>& match_targets,
                                      std::uintptr_t* seen) const {
  try {
    const ForegroundWindow window = _probe->foreground_window();
    if (seen != nullptr && window.status == ForegroundWindow::Status::title) *seen = window.id;
    switch (window.status) {
      case ForegroundWindow::Status::failed:
        logger()->debug("Error checking window focus: {}", window.error);
        return true;
      case ForegroundWindow::Status::no_window:
        _saw_foreground(std::nullopt);
        return false;
      case ForegroundWindow::Status::title:
        break;
    }
    _saw_foreground(window.title.empty() ? std::nullopt
                                         : std::optional<std::string_view>(window.title));
    if (window.title.empty()) return false;  // a window without a title is no target
    const std::string title = _title_match_form(window.title);
    return std::any_of(
        match_targets.begin(), match_targets.end(),
        [&title](const std::string& target) { return title.find(target) != std::string::npos; });
  } catch (const std::exception& e) {
    logger()->debug("Error checking window focus: {}", e.what());
    return true;
  } catch (...) {
    logger()->debug("Error checking window focus: unknown error");
    return true;
  }
}

}  // namespace quorvik
