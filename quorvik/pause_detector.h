#pragma once
// Decides, before every action of the engine, whether repetition must pause:
// because chat mode is on, or because the focus check is on and no target
// window is in the foreground. The foreground window is read through a
// WindowProbe on every check; nothing is cached.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "quorvik/pause_reason.h"
#include "quorvik/seams.h"

namespace quorvik {

// The foreground window's title as the probe reads it (case kept), or nullopt
// when there is no foreground window, its title is empty, or the query failed.
// Logs nothing.
std::optional<std::string> get_active_window_title(WindowProbe& probe);

// Whether one of `targets` is a piece of `title`, in any case: the matching
// of the focus check. An empty title matches nothing.
bool title_matches_targets(std::string_view title, const std::vector<std::string>& targets);

class PauseDetector : public PauseCheck {
 public:
  // Hears the title of the foreground window whenever the window seen there
  // changes (nullopt: no window, or one without a title).
  using ForegroundCallback = std::function<void(const std::optional<std::string>& title)>;

  // `probe` must not be null (std::invalid_argument otherwise). Targets are
  // stored lower-cased; the focus check is on only when `check_focus` is true
  // and there is at least one target.
  explicit PauseDetector(std::shared_ptr<WindowProbe> probe,
                         const std::vector<std::string>& target_windows = {},
                         bool check_focus = true);

  PauseDetector(const PauseDetector&) = delete;
  PauseDetector& operator=(const PauseDetector&) = delete;

  // Read accessors, each answered under the lock.
  bool chat_mode() const;
  std::vector<std::string> target_windows() const;  // a copy, lower-cased
  bool check_focus() const;

  // Replaces the targets with lower-cased copies; the focus check becomes
  // "the new list has entries".
  void set_target_windows(const std::vector<std::string>& windows);
  // The focus check becomes `enabled` and (target list non-empty).
  void set_check_focus(bool enabled);
  void set_chat_mode(bool active);

  // One callback, replacing any earlier one. Called on the thread that looked
  // (the engine's worker in a check, or the caller of look_at_foreground),
  // with no lock held, only when the foreground window differs from the one
  // seen at the previous look; a failed query tells nothing.
  void set_foreground_callback(ForegroundCallback callback);
  // Looks at the foreground window for the foreground callback, unless a
  // check has looked within `recent`: while repetition checks the focus, it
  // makes no query of its own.
  void look_at_foreground(std::chrono::steady_clock::duration recent);

  // A fresh verdict: chat when chat mode is on, else focus when the focus
  // check is on and no target window is in the foreground, else no pause.
  // Chat mode ends by itself when the focus check finds no target in front:
  // the game's chat closes when the player leaves the game.
  std::optional<PauseCause> check() override;
  // With the focus check on: whether the window in front is still the one
  // the last check() looked at (WindowProbe::foreground_id, one quick query).
  // A window that came to the front since then, even another target, holds
  // the input back until the next check has judged it. True while the focus
  // check is off, before any check, or when either look could not name the
  // window.
  bool still_as_checked() override;
  // Whether the game is in front: a target window, or any window while the
  // focus check is off. A failed query answers true, as in check().
  bool is_game_in_front() const;

  // The foreground window's title through this detector's probe.
  std::optional<std::string> get_active_window_title() const;

  // Whether a target is a piece of the foreground window's title (any case).
  // No foreground window or an empty title: false. A failed query: true, so
  // that a failed query never pauses repetition.
  bool is_target_focused(const std::vector<std::string>& targets) const;

 private:
  // As is_target_focused, with the targets already in their match form;
  // `seen` (when given) learns which window it looked at (0: none or unknown).
  bool _is_match_focused(const std::vector<std::string>& match_targets,
                         std::uintptr_t* seen = nullptr) const;
  // The title's match form; the last one is kept, as the title seldom changes
  // between two checks.
  std::string _title_match_form(const std::string& title) const;
  // Notes a look at the foreground window and tells the foreground callback
  // when the window seen has changed.
  void _saw_foreground(std::optional<std::string_view> title) const;

  const std::shared_ptr<WindowProbe> _probe;

  mutable std::mutex _lock;  // guards everything below
  std::vector<std::string> _target_windows;
  // The targets in the form in which titles are compared, made once per
  // change of the list and shared with every check (no copy per check).
  std::shared_ptr<const std::vector<std::string>> _match_targets;
  bool _check_focus = false;
  bool _chat_mode = false;

  // The window the last check() looked at (0: none or unknown).
  std::atomic<std::uintptr_t> _checked_window{0};

  mutable std::mutex _title_lock;  // guards the two below
  mutable std::string _last_title;
  mutable std::string _last_title_match;

  mutable std::mutex _foreground_lock;  // guards the three below
  ForegroundCallback _foreground_callback;
  mutable std::optional<std::string> _seen_title;
  mutable std::optional<std::chrono::steady_clock::time_point> _last_look;
};

}  // namespace quorvik
