#pragma once

#include <QList>
#include <QObject>
#include <QRect>
#include <QSettings>
#include <QString>
#include <QUrl>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <optional>

/// @brief What the application remembers between runs, in a settings file of
/// the user's configuration folder: the window's place, the section, the
/// volume, the play queue, where long tracks were left, and the folders files
/// were last chosen from; the listener's choices (Preferences) share its file.
/// Never a token: those stay in the credential store.
///
/// Every value is checked as it is read: a file that was edited by hand or
/// damaged gives the defaults for what it spoils, and never a crash; what is
/// not a plain file (a pipe, a folder) is put aside unopened.
class RememberedState : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("The application has one remembered state.")
    /// The window's normal (not maximised) place; empty when none is known.
    Q_PROPERTY(QRect windowGeometry READ windowGeometry WRITE setWindowGeometry NOTIFY changed)
    Q_PROPERTY(bool windowMaximized READ windowMaximized WRITE setWindowMaximized NOTIFY changed)
    /// The shell's section; -1 when none is known.
    Q_PROPERTY(int section READ section WRITE setSection NOTIFY changed)

public:
    using Milliseconds = std::chrono::milliseconds;

    /// How many tracks' places are kept; the one left longest ago goes first.
    static constexpr int resumeLimit = 200;
    /// At most this many tracks of a queue are kept.
    static constexpr int queueLimit = 100;

    /// What plays when a track of the queue ends: the next (nothing after
    /// the last), the first again after the last, or the same again.
    enum class Repeat { Off, All, One };

    struct Queue
    {
        /// Whose queue it is: it comes back for that account only.
        QString account;
        QList<qint64> trackIds;
        qint64 currentId = -1;
        Milliseconds position { 0 };
        Milliseconds length { 0 };
        /// The tracks are in the order they play, shuffled or not.
        bool shuffle = false;
        Repeat repeat = Repeat::Off;

        friend bool operator==(const Queue &, const Queue &) = default;
    };

    /// Reads and writes the file at `path`.
    explicit RememberedState(const QString &path, QObject *parent = nullptr);

    /// state.conf in the user's configuration folder for this application.
    [[nodiscard]] static QString defaultPath();

    [[nodiscard]] QRect windowGeometry() const;
    [[nodiscard]] bool windowMaximized() const;
    [[nodiscard]] int section() const;
    /// Percent, 0 to 100; nothing when none is known.
    [[nodiscard]] std::optional<double> volume() const;
    [[nodiscard]] bool muted() const;
    /// At most queueLimit tracks, those setQueue() keeps, whatever the file holds.
    [[nodiscard]] std::optional<Queue> queue() const;

    void setWindowGeometry(const QRect &geometry);
    void setWindowMaximized(bool maximized);
    void setSection(int section);
    void setVolume(double percent);
    void setMuted(bool muted);
    /// Keeps the first queueLimit tracks from the current one on.
    void setQueue(Queue queue);
    void forgetQueue();

    /// Where the listener left `trackId`, if that is remembered.
    [[nodiscard]] std::optional<Milliseconds> resumePosition(qint64 trackId) const;
    /// Remembers where `trackId` was left, as the most recent of the places kept.
    void rememberPosition(qint64 trackId, Milliseconds position);
    void forgetPosition(qint64 trackId);

    /// The user id the service at `service` last said was signed in, for
    /// what works before it can be asked again (the offline copies).
    [[nodiscard]] std::optional<qint64> lastUser(const QUrl &service) const;
    void setLastUser(const QUrl &service, qint64 userId);

    /// The folder a file of `kind` (a name of the caller's, such as "audio")
    /// was last chosen from: an absolute path, or "" when none is known.
    [[nodiscard]] QString lastFolder(const QString &kind) const;
    void setLastFolder(const QString &kind, const QString &folder);

    /// The file, for the preferences kept in it beside what is remembered.
    [[nodiscard]] QSettings &settings() { return m_settings; }

    /// Writes what changed to the file now (it is also written on its own,
    /// soon after a change).
    void sync();

Q_SIGNALS:
    void changed();

private:
    struct Place
    {
        qint64 trackId;
        Milliseconds position;
    };
    [[nodiscard]] QList<Place> places() const;
    void setPlaces(const QList<Place> &places);

    QSettings m_settings;
};
