#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

/// @brief Tells a view when its window has shown the next frame, once: work
/// that can wait (the first update check) starts after the screen is up.
///
/// The window reports swapped frames on its render thread; this hands the
/// news over to the thread of the view.
class FirstFrame : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow *window READ window WRITE setWindow NOTIFY changed)

public:
    using QObject::QObject;

    [[nodiscard]] QQuickWindow *window() const { return m_window; }
    void setWindow(QQuickWindow *window);

Q_SIGNALS:
    void changed();
    /// The first frame after the window was set has been drawn.
    void shown();

private:
    QPointer<QQuickWindow> m_window;
    QMetaObject::Connection m_connection;
    bool m_shown = false;
};
