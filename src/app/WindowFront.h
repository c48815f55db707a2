#pragma once

#include <QWindow>

namespace windowfront {

/// Brings `window` to the front, out of the task bar if it was minimised: for
/// the system's requests (another start, the media controls, a notice clicked).
inline void bringToFront(QWindow *window)
{
    if (!window)
        return;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->requestActivate();
}

} // namespace windowfront
