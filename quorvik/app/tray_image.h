#pragma once
// The program's 64x64 icon: a blue disc with a white "Q" on a transparent
// background. Used for the tray icon and as the window icon.

#include <QIcon>
#include <QImage>

namespace quorvik::app {

QImage create_default_icon();
// The same image at size x size pixels (the Windows .ico holds several).
QImage create_icon_image(int size);
QIcon app_icon();

}  // namespace quorvik::app
