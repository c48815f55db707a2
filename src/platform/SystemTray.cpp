/*
 * Asks the host check on each show(), and the first time a tray is found builds the menu and the
 * icon, which later calls to hide() and show() reuse. Tooltip and play state are kept in members,
 * so they may be set before the icon exists; make() applies them. Menu entries and clicks do
 * nothing here but emit signals.
 */
#include "platform/SystemTray.h"

#include "platform/PlatformLog.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

namespace {

bool toolkitSeesTray()
{
    // The toolkit's tray icon and its menu are widgets, which only a
    // QApplication can make.
    return qobject_cast<QApplication *>(QCoreApplication::instance())
        && QSystemTrayIcon::isSystemTrayAvailable();
}

} // namespace

SystemTray::SystemTray(QObject *parent, HostCheck hostPresent)
    : QObject(parent)
    , m_hostPresent(hostPresent ? std::move(hostPresent) : HostCheck(&toolkitSeesTray))
{ }

// Defined here, where QMenu is a complete type, as unique_ptr needs to delete it.
SystemTray::~SystemTray() = default;

bool SystemTray::available() const
{
    if (!m_available)
        m_available = m_hostPresent();
    return *m_available;
}

void SystemTray::show()
{
    // Comes before the m_shown test, so a repeated show() still refreshes the answer; it also
    // fills m_available for the dereference below.
    checkHost();
    if (!*m_available || m_shown)
        return;
    // Leaves m_icon null when a given check says yes without a QApplication; the shown state still
    // changes then.
    make();
    if (m_icon)
        m_icon->show();
    m_shown = true;
    emit shownChanged();
}

void SystemTray::hide()
{
    if (!m_shown)
        return;
    if (m_icon)
        m_icon->hide();
    m_shown = false;
    emit shownChanged();
}

void SystemTray::setToolTip(const QString &text)
{
    m_toolTip = text;
    if (m_icon)
        m_icon->setToolTip(text);
}

void SystemTray::setPlaying(bool playing)
{
    m_playing = playing;
    if (m_playPause)
        m_playPause->setText(playPauseText());
}

void SystemTray::retranslate()
{
    // The five actions are made along with the menu, so this test covers them too.
    if (!m_menu)
        return;
    m_playPause->setText(playPauseText());
    m_next->setText(tr("Next"));
    m_previous->setText(tr("Previous"));
    m_showWindow->setText(tr("Show Vorsai"));
    m_quit->setText(tr("Quit"));
}

void SystemTray::make()
{
    if (m_icon || !qobject_cast<QApplication *>(QCoreApplication::instance()))
        return;
    // Held by unique_ptr because a QMenu's parent must be a widget, which this object is not.
    m_menu = std::make_unique<QMenu>();
    m_playPause = m_menu->addAction(QString(), this, &SystemTray::playPauseRequested);
    m_next = m_menu->addAction(QString(), this, &SystemTray::nextRequested);
    m_previous = m_menu->addAction(QString(), this, &SystemTray::previousRequested);
    m_menu->addSeparator();
    m_showWindow = m_menu->addAction(QString(), this, &SystemTray::showRequested);
    m_quit = m_menu->addAction(QString(), this, &SystemTray::quitRequested);
    retranslate();

    m_icon = new QSystemTrayIcon(QGuiApplication::windowIcon(), this);
    m_icon->setToolTip(m_toolTip);
    m_icon->setContextMenu(m_menu.get());
    connect(m_icon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        // The menu opens on its own click; a plain or a double click toggles the window.
        if (reason == QSystemTrayIcon::Trigger || reason == QSystemTrayIcon::DoubleClick)
            emit clicked();
    });
    qCInfo(lcPlatform) << "The tray icon is made.";
}

void SystemTray::checkHost()
{
    const bool available = m_hostPresent();
    // Nobody has seen the answer before the first one: no change to tell.
    const bool changed = m_available && *m_available != available;
    // Stored before the signal, so a handler reading available() gets the new answer: false then
    // true emits, true then true does not.
    m_available = available;
    if (changed)
        emit availableChanged();
}

QString SystemTray::playPauseText() const
{
    return m_playing ? tr("Pause") : tr("Play");
}
