#pragma once
// The window's dark appearance with the blue accent: Fusion style, a dark
// palette and a small style sheet for cards, buttons and entries.

#include <QColor>
#include <QFont>
#include <QString>

class QApplication;
class QPushButton;

namespace quorvik::app::theme {

// Shared colours.
inline constexpr const char* RUNNING = "#22c55e";
inline constexpr const char* STOPPED = "#ef4444";
inline constexpr const char* PAUSED = "#f59e0b";
inline constexpr const char* DANGER = "#dc2626";
inline constexpr const char* DANGER_HOVER = "#b91c1c";
inline constexpr const char* ACCENT = "#1f6aa5";
inline constexpr const char* ACCENT_HOVER = "#144870";
inline constexpr const char* WINDOW_BG = "#242424";
inline constexpr const char* CARD_BG = "#2b2b2b";
inline constexpr const char* KEY_LABEL_BG = "#2b2b2b";
inline constexpr const char* TEXT = "#dce4ee";
// X11 grey names used by the window.
inline constexpr const char* GRAY = "#bebebe";
inline constexpr const char* GRAY10 = "#1a1a1a";
inline constexpr const char* GRAY30 = "#4d4d4d";
inline constexpr const char* GRAY50 = "#7f7f7f";
inline constexpr const char* GRAY70 = "#b3b3b3";
inline constexpr const char* GRAY90 = "#e5e5e5";

// Corner radius of every card.
inline constexpr int CARD_RADIUS = 12;

// Sets Fusion, the dark palette and the style sheet on the application.
// Call once, before the first window is built.
void apply(QApplication& app);

// A font of the application's family at a pixel size.
QFont font(int pixel_size, bool bold = false);

// Colours a push button: fill, hover fill and, when given, text colour.
// An empty fill means a transparent button with a 1 px border.
void style_button(QPushButton* button, const QString& fill, const QString& hover,
                  const QString& text_colour = QString());

}  // namespace quorvik::app::theme
