#pragma once
// The store's current record on the window. Whatever changes the record (a
// card, a capture, a profile, the game's profile, the command line), the
// cards, the bindings' capture fields, the hotkey manager and the pause
// detector follow it from here; the cards' typed changes reach the store
// through here. A card's own change does not come back to it: the slot rows
// and the target-window entry are shown again only when the record differs
// from what they show (a rebuilt row would lose the focus and the caret).

#include <QObject>
#include <functional>

#include "quorvik/app/cards/actions_card.h"
#include "quorvik/app/cards/focus_settings_card.h"
#include "quorvik/config.h"
#include "quorvik/hotkey_manager.h"
#include "quorvik/subscription.h"

namespace quorvik {
class ConfigManager;
class PauseDetector;
}  // namespace quorvik

namespace quorvik::app {

class MainWindow;

class RecordView : public QObject {
  Q_OBJECT

 public:
  struct Deps {
    ConfigManager& store;
    MainWindow& window;
    HotkeyManager& hotkeys;
    PauseDetector& detector;
  };

  // Shows the store's record at once and connects the cards.
  RecordView(Deps deps, QObject* parent);

 private:
  void _show(const SpamConfig& record);
  // Changes the current record as `edit` says.
  void _change(const std::function<void(SpamConfig& record)>& edit);

  Deps _deps;
  // What the slot rows and the focus card show.
  ActionsChoice _actions_shown;
  FocusChoice _focus_shown;
  Subscription _subscription;
};

}  // namespace quorvik::app
