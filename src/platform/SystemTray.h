#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>
#include <functional>
#include <memory>
#include <optional>

class QAction;
class QMenu;
class QSystemTrayIcon;

/// @brief The application's icon in the desktop's tray (a StatusNotifierItem
/// where the desktop has a host for them, else the X11 tray), with its
/// tooltip and its menu: Play/Pause, Next, Previous, Show, Quit.
///
/// It says what is asked of it (its signals) and does nothing itself. The
/// icon and its menu are made the first time it is shown: a session that
/// never uses the tray pays nothing for it. Only an application made as a
/// QApplication can show it (the toolkit's tray icon and menu are widgets);
/// elsewhere it is never available.
class SystemTray : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has one tray icon.")
    /// Whether the desktop has a tray to show the icon in; checked when first
    /// asked (not while the window starts: it is a round trip on the bus),
    /// and again on each show() (a tray host may have started since).
    Q_PROPERTY(bool available READ available NOTIFY availableChanged)
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)

public:
    /// Whether the desktop has a tray right now.
    using HostCheck = std::function<bool()>;

    /// The toolkit's own check of the desktop, unless a test gives another.
    explicit SystemTray(QObject *parent = nullptr, HostCheck hostPresent = {});
    ~SystemTray() override;

    [[nodiscard]] bool available() const;
    [[nodiscard]] bool shown() const { return m_shown; }

    /// Shows the icon, where a tray is available.
    void show();
    void hide();
    /// What the icon's tooltip says: the track that plays.
    void setToolTip(const QString &text);
    /// The first entry of the menu says Pause while this is true, else Play.
    void setPlaying(bool playing);
    /// Names the menu's entries again, in the language now in use: the menu
    /// is a widget, which a retranslated window does not reach.
    void retranslate();

Q_SIGNALS:
    void availableChanged();
    void shownChanged();
    /// A click on the icon: the window shows or hides.
    void clicked();
    void playPauseRequested();
    void nextRequested();
    void previousRequested();
    void showRequested();
    void quitRequested();

private:
    /// The icon and its menu, the first time they are needed.
    void make();
    void checkHost();
    [[nodiscard]] QString playPauseText() const;

    HostCheck m_hostPresent;
    /// Unknown until first asked.
    mutable std::optional<bool> m_available;
    bool m_shown = false;
    bool m_playing = false;
    QString m_toolTip;
    std::unique_ptr<QMenu> m_menu;
    QAction *m_playPause = nullptr;
    QAction *m_next = nullptr;
    QAction *m_previous = nullptr;
    QAction *m_showWindow = nullptr;
    QAction *m_quit = nullptr;
    QSystemTrayIcon *m_icon = nullptr;
};
