#pragma once

#include "models/Artist.h"
#include "models/UpdateRelease.h"
#include "ui/AsyncCallback.h"
#include "ui/ScreenState.h"
#include "ui/shell/HeaderSchedule.h"
#include "ui/shell/UnreadNotices.h"

#include <QCoroTask>
#include <QString>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

/// @brief The signed-in window: which of the nine sections is shown, the
/// header (signed-in user, unread badges) and the update checks.
///
/// Entering a section creates its page anew; choosing the section already
/// shown keeps its page. The header is loaded at start, on every refresh,
/// when the profile changes, and by itself as its schedule says, so that the
/// badges move while nobody opens a page. When a load finds more unread
/// messages or notifications than before while the window is behind others,
/// a desktop notice says so (unless they are turned off); clicking it opens
/// the conversation it is about, or else asks for its section. A message's
/// own notification is left to the messages' notice. While the shell exists a silent update check runs every
/// six hours and announces each newer version once.
class ShellState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// The number of the section shown (a row of the section table), or -1
    /// while a refresh replaces the page.
    Q_PROPERTY(int currentSection READ currentSection NOTIFY changed)
    /// The unread counts of the header's badges, by the section table's
    /// `badge` keys; a key not there counts 0.
    Q_PROPERTY(QVariantMap badges READ badges NOTIFY changed)
    /// The signed-in user (an artist value), or undefined until the header loads.
    Q_PROPERTY(QVariant signedInUser READ qmlSignedInUser NOTIFY changed)
    /// The version the last silent notice named.
    Q_PROPERTY(QString lastAnnouncedVersion READ lastAnnouncedVersion NOTIFY changed)
    /// The service's website (its base address), for the browser.
    Q_PROPERTY(QString website READ website NOTIFY changed)
    /// This application's version.
    Q_PROPERTY(QString currentVersion READ currentVersion CONSTANT)
    /// loadHeader() for a page that must wait until the header shows its change.
    Q_PROPERTY(AsyncCallback *headerReload READ headerReload CONSTANT)

public:
    /// The section shown first.
    static constexpr int firstSection = 0;
    /// The badge of the notifications section, whose count the header loads.
    static constexpr char notificationsBadge[] = "notifications";
    /// The badge of the messages section, whose count the header loads too.
    static constexpr char messagesBadge[] = "messages";

    static constexpr std::chrono::milliseconds defaultUpdatePeriod = std::chrono::hours(6);

    explicit ShellState(QObject *parent = nullptr);

    [[nodiscard]] int currentSection() const { return m_currentSection; }
    [[nodiscard]] QVariantMap badges() const { return m_badges; }
    [[nodiscard]] int badge(const QString &key) const { return m_badges.value(key).toInt(); }
    [[nodiscard]] std::optional<Artist> signedInUser() const { return m_signedInUser; }
    [[nodiscard]] QString lastAnnouncedVersion() const { return m_lastAnnouncedVersion; }
    [[nodiscard]] QString website() const;
    [[nodiscard]] static QString currentVersion();
    [[nodiscard]] std::chrono::milliseconds updatePeriod() const;
    [[nodiscard]] AsyncCallback *headerReload() const { return m_headerReload; }
    /// When the header loads by itself; tests move its clock.
    [[nodiscard]] HeaderSchedule *schedule() const { return m_schedule; }

    /// How often the silent update check repeats; tests shorten it.
    void setUpdatePeriod(std::chrono::milliseconds period);

    /// The shell is on screen: loads the header and starts the periodic
    /// update check. The view runs the first check after its first frame.
    Q_INVOKABLE void start();

    /// Shows `section`; the section already shown keeps its page.
    Q_INVOKABLE void go(int section);
    /// Replaces the current section's page with a new one and reloads the header.
    Q_INVOKABLE void refreshCurrent();
    QCoro::Task<> refreshCurrentAsync();
    /// The window came to the front, or went behind another.
    Q_INVOKABLE void setWindowActive(bool active);

    /// Loads the signed-in user and the unread counts; a failure changes
    /// nothing (the messages count fails on its own).
    Q_INVOKABLE void loadHeader();
    QCoro::Task<> loadHeaderAsync();
    /// Sets the count of the badge `key` (a section's page reports its own).
    Q_INVOKABLE void setBadge(const QString &key, int count);

    /// Asks the service for a newer release. A silent check announces each
    /// newer version once and is otherwise quiet; a manual one always answers.
    Q_INVOKABLE void checkForUpdates(bool silent);
    QCoro::Task<> checkForUpdatesAsync(bool silent);
    /// Opens the release's download address in the browser when it is a web
    /// address; false when nothing was opened.
    Q_INVOKABLE bool openDownload(const UpdateRelease &release);

Q_SIGNALS:
    /// A silent check found a version not announced before: a notice with a
    /// way to the release dialog.
    void updateAnnounced(const QString &notice, const UpdateRelease &release);
    /// A manual check found a newer version: the release dialog.
    void updateDialogRequested(const UpdateRelease &release);
    /// A desktop notice was clicked: the section with this badge should show.
    void noticeOpened(const QString &badge);
    /// A load of the header found more unread items for this badge than it had.
    void unreadRose(const QString &badge);

private:
    void setCurrentSection(int section);
    QVariant qmlSignedInUser() const;
    /// Sets the badge `key` to `unread`; the count it had, if it had one.
    std::optional<qint64> replaceCount(const QString &key, qint64 unread);
    /// Shows `notice` on the desktop, tagged with its badge, while the window
    /// is behind others and notices are on.
    void announce(const QString &badge, const std::optional<unreadnotices::Notice> &notice);
    /// A desktop notice of `tag` was clicked.
    void openNotice(const QString &tag);

    int m_currentSection = firstSection;
    /// The section a running refresh brings back.
    int m_refreshedSection = firstSection;
    QVariantMap m_badges;
    std::optional<Artist> m_signedInUser;
    QString m_lastAnnouncedVersion;
    QTimer m_updateTimer;
    AsyncCallback *m_headerReload;
    HeaderSchedule *m_schedule;
    /// The unread notifications beside those about messages, as last loaded.
    std::optional<qint64> m_unreadBesideMessages;
    /// The conversation of the messages' notice last shown, if it was about one.
    std::optional<VorConversation> m_noticedConversation;
};
