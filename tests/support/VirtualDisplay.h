#pragma once

#include <QByteArray>
#include <QString>
#include <sys/types.h>

/// @brief A private X server (Xvfb) for tests and benchmarks that need a real
/// display, such as the web view, whose page renders through OpenGL and does
/// not run on the offscreen platform.
///
/// Start it in main() before the QGuiApplication: it points DISPLAY at itself
/// and the platform at xcb, and ends the server when it goes (or, should it
/// never be destroyed, when this process ends).
class VirtualDisplay
{
public:
    VirtualDisplay() = default;
    VirtualDisplay(const VirtualDisplay &) = delete;
    VirtualDisplay &operator=(const VirtualDisplay &) = delete;
    ~VirtualDisplay();

    /// Starts `xvfb` on a free display; false (with the reason in error())
    /// when it could not.
    bool start(const QByteArray &xvfb = "Xvfb");
    [[nodiscard]] QString error() const { return m_error; }
    /// The process id of the server, which is a child of this process.
    [[nodiscard]] pid_t pid() const { return m_pid; }

private:
    pid_t m_pid = 0;
    QString m_error;
};
