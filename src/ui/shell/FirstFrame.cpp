/*
 * Waits for the first frame swapped by the window set and emits shown() a single time, even if the
 * window changes.
 */
#include "ui/shell/FirstFrame.h"

void FirstFrame::setWindow(QQuickWindow *window)
{
    if (window == m_window)
        return;
    disconnect(m_connection);
    m_window = window;
    if (m_window && !m_shown) {
        m_connection = connect(
            m_window, &QQuickWindow::frameSwapped, this,
            [this] {
                // Further frames may already be queued before the disconnect.
                if (m_shown)
                    return;
                m_shown = true;
                disconnect(m_connection);
                Q_EMIT shown();
            },
            Qt::QueuedConnection);
        m_window->update(); // a window at rest draws no frame by itself
    }
    Q_EMIT changed();
}
