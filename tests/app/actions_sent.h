#pragma once
// What the actions card sends: its choice as commit() hands it to the window
// (before a start or a save), read with a QSignalSpy on changed().

#include <QSignalSpy>
#include <QtTest>
#include <string>
#include <vector>

#include "quorvik/app/cards/actions_card.h"

namespace quorvik::testing {

inline app::ActionsChoice sent_actions(app::ActionsCard& card) {
  QSignalSpy spy(&card, &app::ActionsCard::changed);
  card.commit();
  if (spy.count() != 1) {
    QTest::qFail("commit() did not send the card's choice once", __FILE__, __LINE__);
    return {};
  }
  return spy.takeFirst().at(0).value<app::ActionsChoice>();
}

// The keys of a choice's slots, in order.
inline std::vector<std::string> keys_of(const app::ActionsChoice& choice) {
  std::vector<std::string> keys;
  for (const KeySlot& slot : choice.key_slots) keys.push_back(slot.key);
  return keys;
}

inline std::vector<std::string> sent_keys(app::ActionsCard& card) {
  return keys_of(sent_actions(card));
}

}  // namespace quorvik::testing
