#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QRegion>
#include <QString>
#include <QUrl>
#include <chrono>
#include <memory>

class QProcess;
class QQuickItem;
class QQuickWindow;
class QWindow;

namespace webpage {

/// What of `shown` (scene coordinates) no open pop-up of `window` covers,
/// relative to `shown`: the page is a window of its own, drawn over
/// everything of ours, so a menu or a dialog's shade over the card would
/// otherwise show behind it.
[[nodiscard]] QRegion uncovered(const QQuickWindow &window, const QRect &shown);

} // namespace webpage

/// @brief A web page shown by a program of its own (vorsai-webpage), whose
/// window is embedded over a QML item of ours.
///
/// A web engine loaded into a process stays loaded, with its helper
/// processes, until that process ends: Chromium cannot be shut down and
/// started again. Run in a program that ends with the page, everything the
/// engine held goes back to the system when the page closes, and the next
/// page starts it afresh.
///
/// The program's window is a native child of ours, so it can only be placed
/// where the window system lets one window hold another's (X11). Qt Quick
/// items never draw over it; it is clipped to what its item's clipping
/// ancestors show, and hidden with its item.
class WebPageProcess : public QObject
{
    Q_OBJECT

public:
    /// The program that shows the pages: VORSAI_WEBPAGE_PROGRAM, else
    /// vorsai-webpage beside the application, else in the folder it is
    /// installed to; "" when there is none.
    [[nodiscard]] static QString program();
    /// Whether pages can run in a program of their own here: its program is
    /// there and the window system embeds windows of another process.
    [[nodiscard]] static bool available();

    explicit WebPageProcess(QObject *parent = nullptr);
    /// Ends the program (see end()).
    ~WebPageProcess() override;

    /// Starts the program and embeds its window over `host`; throws with a
    /// text fit to show when the program does not start or fails.
    QCoro::Task<> start(QQuickItem *host);
    /// The item the page covers.
    void setHost(QQuickItem *host);
    /// The page may not open windows of its own.
    QCoro::Task<> denyPopups();
    /// Loads `address`; the page stays on its host.
    QCoro::Task<> load(QUrl address);
    /// Takes the window away and lets the program end; it is killed when it
    /// has not ended a few seconds later.
    void end();

private:
    /// Sends one command line and waits for its answer; throws the text of
    /// an "error" answer.
    QCoro::Task<> ask(QByteArray command);
    /// The program's next line, without its end; throws when none comes.
    QCoro::Task<QByteArray> nextLine(std::chrono::milliseconds timeout);
    void embed(quintptr windowId);
    /// Places the window over the host's visible part, each frame.
    void follow();

    QProcess *m_process = nullptr;
    QPointer<QQuickItem> m_host;
    /// Ours, a child of the host's window: it clips the page's window.
    std::unique_ptr<QWindow> m_frame;
    /// The program's window, inside the frame.
    QPointer<QWindow> m_page;
    QRect m_frameGeometry;
    QRegion m_frameMask;
    QRect m_pageGeometry;
    QMetaObject::Connection m_frames;
};
