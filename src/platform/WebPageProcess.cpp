#include "platform/WebPageProcess.h"

#include "platform/PlatformLog.h"

#include <QCoreApplication>
#include <QCoroProcess>
#include <QCoroSignal>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTimer>
#include <QWindow>
#include <chrono>
#include <stdexcept>

namespace {

using namespace std::chrono_literals;

constexpr char programName[] = "vorsai-webpage";
/// Starting Chromium takes a while on a loaded machine; an answer to a
/// command comes at once.
constexpr auto startTimeout = 30s;
constexpr auto answerTimeout = 10s;
/// How long an ended page's program may take to close before it is killed.
constexpr int endGraceMs = 5000;

std::runtime_error failure(const QString &text)
{
    return std::runtime_error(text.toStdString());
}

std::runtime_error translatedFailure(const char *text)
{
    return failure(QCoreApplication::translate("webview", text));
}

/// What a clipping ancestor of `item` lets show of `area` (scene
/// coordinates), inside the window.
QRectF visiblePart(const QQuickItem &item, QRectF area)
{
    for (const QQuickItem *ancestor = item.parentItem(); ancestor; ancestor = ancestor->parentItem()) {
        if (ancestor->clip())
            area &= ancestor->mapRectToScene(ancestor->boundingRect());
    }
    if (const QQuickWindow *window = item.window())
        area &= QRectF(QPointF(), window->size());
    return area;
}

} // namespace

QRegion webpage::uncovered(const QQuickWindow &window, const QRect &shown)
{
    QRegion region(QRect(QPoint(), shown.size()));
    for (const QQuickItem *child : window.contentItem()->childItems()) {
        if (!child->inherits("QQuickOverlay"))
            continue;
        for (const QQuickItem *popup : child->childItems()) {
            if (popup->isVisible() && popup->opacity() > 0)
                region -= popup->mapRectToScene(popup->boundingRect())
                              .toAlignedRect()
                              .translated(-shown.topLeft());
        }
    }
    return region;
}

QString WebPageProcess::program()
{
    const QString fromEnvironment = qEnvironmentVariable("VORSAI_WEBPAGE_PROGRAM");
    if (!fromEnvironment.isEmpty())
        return QFileInfo(fromEnvironment).isExecutable() ? fromEnvironment : QString();
    const QString name = QString::fromLatin1(programName);
    for (const QString &folder :
        { QCoreApplication::applicationDirPath(), QStringLiteral(VORSAI_WEBPAGE_INSTALL_DIR) }) {
        const QString path = QDir(folder).filePath(name);
        if (QFileInfo(path).isExecutable())
            return path;
    }
    return {};
}

bool WebPageProcess::available()
{
    // X11 is the window system of the desktop where one process's window can
    // hold another's; elsewhere the page runs inside the application.
    return QGuiApplication::platformName() == u"xcb" && !program().isEmpty();
}

WebPageProcess::WebPageProcess(QObject *parent)
    : QObject(parent)
{ }

WebPageProcess::~WebPageProcess()
{
    end();
}

QCoro::Task<> WebPageProcess::start(QQuickItem *host)
{
    m_host = host;
    if (!host)
        throw translatedFailure("The web view has no place in a window to show in.");
    // Owned by the application, not by this object: a closing page must not
    // wait for its program, which is given time to end on its own.
    m_process = new QProcess(QCoreApplication::instance());
    m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    m_process->setProcessEnvironment(environment);
    QProcess *process = m_process;
    QPointer self(this);
    const QString path = program();
    const QStringList noArguments;
    if (!co_await qCoro(process).start(path, noArguments, QIODevice::ReadWrite, startTimeout))
        throw translatedFailure("The web page's program could not be started.");
    if (!self)
        co_return;
    const QByteArray line = co_await nextLine(startTimeout); // "window <id>" or "error <text>"
    if (!self)
        co_return;
    if (!line.startsWith("window "))
        throw failure(QString::fromUtf8(line.mid(line.indexOf(' ') + 1)));
    // A card starts as it is made, before its window holds it.
    while (m_host && !m_host->window()) {
        if (!co_await qCoro(m_host.data(), &QQuickItem::windowChanged, startTimeout) || !self)
            break;
    }
    if (!self)
        co_return;
    if (!m_host || !m_host->window())
        throw translatedFailure("The web view has no place in a window to show in.");
    embed(line.mid(7).toULongLong());
    co_await ask("show");
}

void WebPageProcess::setHost(QQuickItem *host)
{
    m_host = host;
    if (m_frame)
        follow();
}

QCoro::Task<> WebPageProcess::denyPopups()
{
    co_await ask("popups");
}

QCoro::Task<> WebPageProcess::load(QUrl address)
{
    co_await ask("load " + address.toEncoded());
}

void WebPageProcess::end()
{
    disconnect(m_frames);
    // The frame takes the program's window with it, so nothing of the page
    // stays on screen while its program closes.
    m_frame.reset();
    if (!m_process)
        return;
    QProcess *process = std::exchange(m_process, nullptr);
    // The end of its input is the program's sign to close.
    process->closeWriteChannel();
    connect(process, &QProcess::finished, process, &QObject::deleteLater);
    QTimer::singleShot(endGraceMs, process, [process] {
        qCWarning(lcPlatform) << "The web page's program did not end; it is stopped.";
        process->kill();
    });
}

QCoro::Task<> WebPageProcess::ask(QByteArray command)
{
    if (!m_process)
        throw translatedFailure("The web view has not been started.");
    m_process->write(command + '\n');
    const QByteArray answer = co_await nextLine(answerTimeout);
    if (answer != "ok")
        throw failure(QString::fromUtf8(answer.mid(answer.indexOf(' ') + 1)));
}

QCoro::Task<QByteArray> WebPageProcess::nextLine(std::chrono::milliseconds timeout)
{
    QPointer process(m_process);
    while (process && !process->canReadLine()) {
        if (process->state() != QProcess::Running
            || (!co_await qCoro(process.data()).waitForReadyRead(timeout) && process
                && !process->canReadLine()))
            throw translatedFailure("The web page's program stopped answering.");
    }
    if (!process)
        throw translatedFailure("The web view has been closed.");
    co_return process->readLine().trimmed();
}

void WebPageProcess::embed(quintptr windowId)
{
    m_frame = std::make_unique<QWindow>(m_host->window());
    m_frame->create();
    m_page = QWindow::fromWinId(windowId);
    m_page->setParent(m_frame.get());
    m_frames = connect(m_host->window(), &QQuickWindow::afterAnimating, this, &WebPageProcess::follow);
    follow();
}

void WebPageProcess::follow()
{
    if (!m_frame)
        return;
    const QRectF area = m_host ? m_host->mapRectToScene(m_host->boundingRect()) : QRectF();
    const QRect shown = m_host ? visiblePart(*m_host, area).toAlignedRect() : QRect();
    const QRegion open = m_host ? webpage::uncovered(*m_host->window(), shown) : QRegion();
    if (!m_host || !m_host->isVisible() || shown.isEmpty() || open.isEmpty()) {
        m_frame->hide();
        return;
    }
    if (shown != m_frameGeometry) {
        m_frameGeometry = shown;
        m_frame->setGeometry(shown);
    }
    if (open != m_frameMask) {
        m_frameMask = open;
        m_frame->setMask(open);
    }
    const QRect page = area.toAlignedRect().translated(-shown.topLeft());
    if (m_page && page != m_pageGeometry) {
        m_pageGeometry = page;
        m_page->setGeometry(page);
    }
    m_frame->show();
}
