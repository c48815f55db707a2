#pragma once

#include <QWindow>

namespace windowfront {

/// Brings `window` to the front, out of the task bar if it was minimised: for
/// the system's requests (another start, the media controls, a notice clicked).
/// It comes back as it was before: a maximised window stays maximised.
inline void bringToFront(QWindow *window)
{
    if (!window)
        return;
    window->setWindowStates(window->windowStates() & ~Qt::WindowMinimized);
    // Not show(): on a desktop that is showNormal(), which un-maximises.
    window->setVisible(true);
    window->raise();
    window->requestActivate();
}

} // namespace windowfront
