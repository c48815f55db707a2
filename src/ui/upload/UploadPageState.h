#pragma once

#include "api/Answers.h"
#include "ui/ScreenState.h"

#include <QCoroTask>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>
#include <chrono>
#include <functional>
#include <optional>

/// @brief The form that publishes a new track: the audio file and an optional
/// cover from the local disk, the texts and choices, and the upload with its
/// progress, its cancellation and its outcome.
///
/// One lives as long as the signed-in shell, not as its page: the upload goes
/// on while other pages show, its end is told in a short message (with a way
/// to the new track), and the Upload page shows the same form again. When the
/// state goes (a sign-out) a running upload is cancelled.
///
/// After a success the form is empty again (its choices stay), so the same
/// track does not go out twice; after a failure it is kept, so nothing typed
/// is lost. Its `error` is the error line under the form; `loading` is not used. The file dialogs open in the
/// folder a file of their kind was last chosen from, else in Music or Pictures.
class UploadPageState : public ScreenState
{
    Q_OBJECT
    QML_ELEMENT
    /// The four text fields; each key changes them, so they have a signal of their own.
    Q_PROPERTY(QString title READ title WRITE setTitle NOTIFY fieldsChanged)
    Q_PROPERTY(QString description READ description WRITE setDescription NOTIFY fieldsChanged)
    Q_PROPERTY(QString genre READ genre WRITE setGenre NOTIFY fieldsChanged)
    Q_PROPERTY(QString tags READ tags WRITE setTags NOTIFY fieldsChanged)
    /// The chosen files' paths; "" for none.
    Q_PROPERTY(QString audioPath READ audioPathText NOTIFY changed)
    Q_PROPERTY(QString coverPath READ coverPathText NOTIFY changed)
    Q_PROPERTY(QString visibility READ visibility WRITE setVisibility NOTIFY changed)
    Q_PROPERTY(QString trackType READ trackType WRITE setTrackType NOTIFY changed)
    Q_PROPERTY(bool downloadsEnabled READ downloadsEnabled WRITE setDownloadsEnabled NOTIFY changed)
    /// An upload is running: every control of the form is disabled.
    Q_PROPERTY(bool busy READ busy NOTIFY changed)
    /// The text of the success line; "" hides it.
    Q_PROPERTY(QString success READ success NOTIFY changed)
    /// A line that is neither (the user's own cancel); "" hides it.
    Q_PROPERTY(QString notice READ notice NOTIFY changed)
    /// Bytes of the running upload sent so far, of `totalBytes` (0 while unknown).
    Q_PROPERTY(qint64 sentBytes READ sentBytes NOTIFY progressChanged)
    Q_PROPERTY(qint64 totalBytes READ totalBytes NOTIFY progressChanged)
    /// The share of the upload sent, 0 to 1; -1 while the size is unknown.
    Q_PROPERTY(qreal progress READ progress NOTIFY progressChanged)
    /// "12.5 MB of 300.0 MB (4%)"; "" while the size is unknown.
    Q_PROPERTY(QString progressText READ progressText NOTIFY progressChanged)
    Q_PROPERTY(int maxTitleLength READ titleLimit CONSTANT)

public:
    /// The longest title, in UTF-16 code units of the trimmed text.
    static constexpr int maxTitleLength = 160;

    /// How long the message about an upload's end stays, so there is time to open the track.
    static constexpr std::chrono::milliseconds endMessageDuration { 8000 };

    explicit UploadPageState(QObject *parent = nullptr);
    ~UploadPageState() override;

    [[nodiscard]] static int titleLimit() { return maxTitleLength; }

    [[nodiscard]] QString title() const { return m_title; }
    [[nodiscard]] QString description() const { return m_description; }
    [[nodiscard]] QString genre() const { return m_genre; }
    [[nodiscard]] QString tags() const { return m_tags; }
    [[nodiscard]] std::optional<QString> audioPath() const { return m_audioPath; }
    [[nodiscard]] std::optional<QString> coverPath() const { return m_coverPath; }
    [[nodiscard]] QString visibility() const { return m_visibility; }
    [[nodiscard]] QString trackType() const { return m_trackType; }
    [[nodiscard]] bool downloadsEnabled() const { return m_downloadsEnabled; }
    [[nodiscard]] bool busy() const { return m_busy; }
    [[nodiscard]] QString success() const { return m_success; }
    [[nodiscard]] QString notice() const { return m_notice; }
    [[nodiscard]] qint64 sentBytes() const { return m_sentBytes; }
    [[nodiscard]] qint64 totalBytes() const { return m_totalBytes; }
    [[nodiscard]] qreal progress() const;
    [[nodiscard]] QString progressText() const;

    void setTitle(const QString &text);
    void setDescription(const QString &text);
    void setGenre(const QString &text);
    void setTags(const QString &text);
    /// An empty choice stores the default, "public".
    void setVisibility(const QString &value);
    /// An empty choice stores the default, "original".
    void setTrackType(const QString &value);
    void setDownloadsEnabled(bool enabled);

    /// The choices of the two drop-down lists: objects with `label` and `value`.
    Q_INVOKABLE static QVariantList visibilityChoices();
    Q_INVOKABLE static QVariantList trackTypeChoices();
    /// The text after the last "/" or backslash; "" for an empty path.
    Q_INVOKABLE static QString fileName(const QString &path);
    /// How many characters a reader sees in `text` (grapheme clusters).
    Q_INVOKABLE static int perceivedLength(const QString &text);
    /// `text` cut after `count` perceived characters.
    Q_INVOKABLE static QString perceivedPrefix(const QString &text, int count);

    /// The file extensions each file may have, in lower case.
    [[nodiscard]] static QStringList audioExtensions();
    [[nodiscard]] static QStringList coverExtensions();
    /// The file dialog's name filter for `extensions`: the patterns alone,
    /// "(*.mp3 *.wav)". The dialog's title names the kind of file, and Qt
    /// Quick's dialog cuts a label with the five audio patterns after it short.
    [[nodiscard]] static QString dialogFilter(const QStringList &extensions);

    /// Opens the system's file dialog and keeps the chosen file.
    Q_INVOKABLE void pickAudio();
    Q_INVOKABLE void pickCover();
    QCoro::Task<> pickAudioAsync();
    QCoro::Task<> pickCoverAsync();
    Q_INVOKABLE void removeCover();

    /// Whether dropping `urls` would choose a file: a local audio file or picture.
    Q_INVOKABLE bool acceptsDrop(const QList<QUrl> &urls) const;
    /// Chooses the first local audio file and the first picture among `urls`.
    Q_INVOKABLE void chooseDropped(const QList<QUrl> &urls);

    /// Checks the form and publishes it, unless an upload is running.
    Q_INVOKABLE void upload();
    QCoro::Task<> uploadAsync();
    /// Aborts the running upload; the form tells it, no message does.
    Q_INVOKABLE void cancelUpload();

Q_SIGNALS:
    void fieldsChanged();
    void progressChanged();
    /// The form cannot go out because of `field` ("title", "audio"), which
    /// the error line names: the view takes the user there.
    void problemFound(const QString &field);

private:
    enum class FileKind { Audio, Cover };

    [[nodiscard]] static std::optional<FileKind> kindOf(const QString &path);
    /// The name under which the last folder of `kind` is remembered.
    [[nodiscard]] static QString folderName(FileKind kind);
    /// Where the file dialog for `kind` opens: the folder a file of that kind
    /// was last chosen from, else the user's Music (or Pictures), else home.
    [[nodiscard]] QString startFolder(FileKind kind) const;
    QCoro::Task<> pick(FileKind kind);
    /// Keeps a newly chosen file and clears the lines under the form. An
    /// audio file names the track when it has no title yet.
    void choose(FileKind kind, const QString &path);
    struct Problem
    {
        QString text;
        QString field;
    };
    /// The first problem of the form; an empty text when it can go out.
    [[nodiscard]] Problem formProblem() const;
    /// Empties the files and the texts; the choices stay for the next track.
    void clearForm();
    void finishWith(const UploadResult &result);
    void failWith(const QString &text);
    /// Tells the end of the upload in a short message, with `actionText` running `action`.
    void announce(
        const QString &text, const QString &actionText = {}, std::function<void()> action = {}) const;
    void setProgress(qint64 sent, qint64 total);
    static void setText(QString &field, const QString &text, UploadPageState *state);

    QString m_title;
    QString m_description;
    QString m_genre;
    QString m_tags;
    std::optional<QString> m_audioPath;
    std::optional<QString> m_coverPath;
    QString m_visibility;
    QString m_trackType;
    bool m_downloadsEnabled = false;
    bool m_busy = false;
    /// The user cancelled the running upload.
    bool m_cancelled = false;
    /// The title the running upload sends, for the messages about its end.
    QString m_sentTitle;
    QString m_success;
    QString m_notice;
    qint64 m_sentBytes = 0;
    qint64 m_totalBytes = 0;

    [[nodiscard]] QString audioPathText() const { return m_audioPath.value_or(QString()); }
    [[nodiscard]] QString coverPathText() const { return m_coverPath.value_or(QString()); }
};
