/*
 * Collects the upload form, sends it and reports how it ended. Files come in through pick() or
 * chooseDropped(), which both end in choose(); uploadAsync() checks the form, copies it into a
 * request and waits, then finishWith() or failWith() leaves the busy state. m_busy guards the run:
 * while it is set, no file is chosen or removed and no second upload starts. m_sentTitle keeps the
 * title for the closing messages, because the field may have changed or been cleared by then.
 */
#include "ui/upload/UploadPageState.h"

#include "api/Endpoints.h"
#include "api/FileNames.h"
#include "core/Tasks.h"
#include "models/Track.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>
#include <QTextBoundaryFinder>
#include <QVariantMap>
#include <QtMath>
#include <algorithm>

namespace {

// The form begins with these two, and the setters fall back to them on an empty value, so both
// must be among the values the choice lists offer.
const QString defaultVisibility = QStringLiteral("public");
const QString defaultTrackType = QStringLiteral("original");

QVariantMap choice(const QString &label, const QString &value)
{
    return { { QStringLiteral("label"), label }, { QStringLiteral("value"), value } };
}

} // namespace

UploadPageState::UploadPageState(QObject *parent)
    : ScreenState(parent)
    , m_visibility(defaultVisibility)
    , m_trackType(defaultTrackType)
{ }

// With no upload running there is nothing to end. Otherwise uploadAsync() is still waiting; when
// the cancellation resumes it, its QPointer is null and it leaves without touching a member.
UploadPageState::~UploadPageState()
{
    if (!m_busy)
        return;
    // The shell goes (a sign-out, the window closing) while the upload runs:
    // it ends with it, and says so.
    showMessage(tr("Upload cancelled: “%1” was not published.").arg(m_sentTitle));
    // Queued: the cancelled upload resumes inside the cancellation, and must
    // find this state gone rather than half destroyed.
    if (Api *client = api())
        QMetaObject::invokeMethod(client, &Api::cancelUpload, Qt::QueuedConnection);
}

void UploadPageState::setText(QString &field, const QString &text, UploadPageState *state)
{
    if (text == field)
        return;
    field = text;
    Q_EMIT state->fieldsChanged();
}

void UploadPageState::setTitle(const QString &text)
{
    setText(m_title, text, this);
}

void UploadPageState::setDescription(const QString &text)
{
    setText(m_description, text, this);
}

void UploadPageState::setGenre(const QString &text)
{
    setText(m_genre, text, this);
}

void UploadPageState::setTags(const QString &text)
{
    setText(m_tags, text, this);
}

void UploadPageState::setVisibility(const QString &value)
{
    const QString chosen = value.isEmpty() ? defaultVisibility : value;
    if (chosen == m_visibility)
        return;
    m_visibility = chosen;
    Q_EMIT changed();
}

void UploadPageState::setTrackType(const QString &value)
{
    const QString chosen = value.isEmpty() ? defaultTrackType : value;
    if (chosen == m_trackType)
        return;
    m_trackType = chosen;
    Q_EMIT changed();
}

void UploadPageState::setDownloadsEnabled(bool enabled)
{
    if (enabled == m_downloadsEnabled)
        return;
    m_downloadsEnabled = enabled;
    Q_EMIT changed();
}

QVariantList UploadPageState::visibilityChoices()
{
    return { choice(tr("Public"), QStringLiteral("public")), choice(tr("Private"), QStringLiteral("private")),
        choice(tr("Unlisted"), QStringLiteral("unlisted")) };
}

QVariantList UploadPageState::trackTypeChoices()
{
    return { choice(tr("Original"), QStringLiteral("original")), choice(tr("Remix"), QStringLiteral("remix")),
        choice(tr("Bootleg"), QStringLiteral("bootleg")), choice(tr("Mix"), QStringLiteral("mix")),
        choice(tr("Edit"), QStringLiteral("edit")) };
}

QString UploadPageState::fileName(const QString &path)
{
    return files::lastSegment(path);
}

// Counts what a reader sees as one character: "e" followed by a combining accent is two UTF-16
// units and counts 1. Empty text counts 0.
int UploadPageState::perceivedLength(const QString &text)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    int count = 0;
    while (graphemes.toNextBoundary() != -1)
        ++count;
    return count;
}

// Cuts only between whole characters, so an emoji of two UTF-16 units is not split. With "abc" and
// a count of 2, the end moves to 1, then 2, and "ab" comes back; a count beyond the end gives the
// whole text.
QString UploadPageState::perceivedPrefix(const QString &text, int count)
{
    QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, text);
    qsizetype end = 0;
    for (int i = 0; i < count; ++i) {
        const qsizetype next = graphemes.toNextBoundary();
        if (next == -1)
            break;
        end = next;
    }
    return text.left(end);
}

QString UploadPageState::dialogFilter(const QStringList &extensions)
{
    QStringList patterns;
    for (const QString &extension : extensions)
        patterns << QStringLiteral("*.") + extension;
    // Qt Quick's dialog reads the patterns only from between the brackets: a
    // bare list would filter nothing.
    return QStringLiteral("(%1)").arg(patterns.join(QLatin1Char(' ')));
}

QStringList UploadPageState::audioExtensions()
{
    return { QStringLiteral("mp3"), QStringLiteral("wav"), QStringLiteral("flac"), QStringLiteral("m4a"),
        QStringLiteral("aac") };
}

QStringList UploadPageState::coverExtensions()
{
    return { QStringLiteral("jpg"), QStringLiteral("jpeg"), QStringLiteral("png"), QStringLiteral("webp") };
}

std::optional<UploadPageState::FileKind> UploadPageState::kindOf(const QString &path)
{
    // Only the name is looked at, not the contents. The last suffix counts, in upper or lower
    // case: "live.set.MP3" is audio.
    const QString extension = QFileInfo(path).suffix().toLower();
    if (audioExtensions().contains(extension))
        return FileKind::Audio;
    if (coverExtensions().contains(extension))
        return FileKind::Cover;
    return std::nullopt;
}

void UploadPageState::pickAudio()
{
    tasks::start(pickAudioAsync(), "Choosing an audio file");
}

void UploadPageState::pickCover()
{
    tasks::start(pickCoverAsync(), "Choosing cover artwork");
}

QCoro::Task<> UploadPageState::pickAudioAsync()
{
    return pick(FileKind::Audio);
}

QCoro::Task<> UploadPageState::pickCoverAsync()
{
    return pick(FileKind::Cover);
}

QString UploadPageState::folderName(FileKind kind)
{
    return kind == FileKind::Audio ? QStringLiteral("uploadAudio") : QStringLiteral("uploadCover");
}

QString UploadPageState::startFolder(FileKind kind) const
{
    // The remembered folder may have been deleted or sit on a drive that is no longer there, so it
    // is used only while it exists; next comes the music or pictures folder, and last the home
    // folder.
    const RememberedState *remembered = context() ? context()->remembered() : nullptr;
    const QString last = remembered ? remembered->lastFolder(folderName(kind)) : QString();
    if (!last.isEmpty() && QFileInfo(last).isDir())
        return last;
    const QString standard = QStandardPaths::writableLocation(
        kind == FileKind::Audio ? QStandardPaths::MusicLocation : QStandardPaths::PicturesLocation);
    return !standard.isEmpty() && QFileInfo(standard).isDir() ? standard : QDir::homePath();
}

QCoro::Task<> UploadPageState::pick(FileKind kind)
{
    Dialogs *dialogs = context() ? context()->dialogs() : nullptr;
    if (m_busy || !dialogs)
        co_return;
    QPointer self(this);
    const bool audio = kind == FileKind::Audio;
    const QString title = audio ? tr("Choose audio file") : tr("Choose cover artwork");
    const QStringList filters { dialogFilter(audio ? audioExtensions() : coverExtensions()) };
    auto asked = dialogs->openFile(title, filters, startFolder(kind));
    const std::optional<QString> path = co_await std::move(asked);
    // An upload may have begun while the dialog was open, so m_busy is asked again: a path taken
    // now would change the form under it. Without a path the form stays as it was.
    if (!self || !path || m_busy)
        co_return;
    choose(kind, *path);
}

void UploadPageState::choose(FileKind kind, const QString &path)
{
    (kind == FileKind::Audio ? m_audioPath : m_coverPath) = path;
    // Audio and covers remember their folders under separate names, so choosing one does not move
    // the other's dialog.
    if (RememberedState *remembered = context() ? context()->remembered() : nullptr)
        remembered->setLastFolder(folderName(kind), QFileInfo(path).absolutePath());
    // Most files are named after their track: a start the user may change.
    if (kind == FileKind::Audio && m_title.trimmed().isEmpty())
        setTitle(perceivedPrefix(QFileInfo(path).completeBaseName(), maxTitleLength));
    m_success.clear();
    m_notice.clear();
    setError({});
    Q_EMIT changed();
}

void UploadPageState::removeCover()
{
    if (m_busy || !m_coverPath)
        return;
    m_coverPath.reset();
    Q_EMIT changed();
}

bool UploadPageState::acceptsDrop(const QList<QUrl> &urls) const
{
    if (m_busy)
        return false;
    // The disk is not asked here, so a drop can be accepted and still bring nothing, as with a
    // folder named "a.mp3".
    return std::any_of(urls.begin(), urls.end(),
        [](const QUrl &url) { return url.isLocalFile() && kindOf(url.toLocalFile()).has_value(); });
}

void UploadPageState::chooseDropped(const QList<QUrl> &urls)
{
    if (m_busy)
        return;
    bool tookAudio = false;
    bool tookCover = false;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QString path = url.toLocalFile();
        const std::optional<FileKind> kind = kindOf(path);
        // For an unknown kind this refers to tookCover, which stays unwritten because !kind skips
        // the file first. Of a.mp3, b.mp3 and c.png dropped together, a.mp3 and c.png are taken.
        bool &taken = kind == FileKind::Audio ? tookAudio : tookCover;
        if (!kind || taken || !QFileInfo(path).isFile())
            continue;
        taken = true;
        choose(*kind, path);
    }
}

UploadPageState::Problem UploadPageState::formProblem() const
{
    // The trimmed title is measured, the same text that uploadAsync() sends. Only the first
    // problem is reported, the title's before the audio file's.
    const QString title = m_title.trimmed();
    if (title.isEmpty())
        return { tr("Enter a track title."), QStringLiteral("title") };
    // The field counts what a reader sees; the service counts UTF-16 units.
    if (title.size() > maxTitleLength)
        return { tr("Track title must be 160 characters or fewer."), QStringLiteral("title") };
    if (!m_audioPath)
        return { tr("Choose an audio file first."), QStringLiteral("audio") };
    return {};
}

void UploadPageState::upload()
{
    tasks::start(uploadAsync(), "Uploading a track");
}

QCoro::Task<> UploadPageState::uploadAsync()
{
    if (m_busy || !api())
        co_return;
    if (const Problem problem = formProblem(); !problem.text.isEmpty()) {
        setError(problem.text);
        Q_EMIT problemFound(problem.field);
        co_return;
    }
    QPointer self(this);
    Api *client = api();
    m_busy = true;
    // Left set from an earlier run, this would make failWith() show a genuine failure as a mere
    // notice.
    m_cancelled = false;
    m_sentTitle = m_title.trimmed();
    m_success.clear();
    m_notice.clear();
    // With the last run's total left in place, setProgress() would ignore an opening 0 of 0 and
    // the bar would go on showing the old upload.
    m_sentBytes = 0;
    m_totalBytes = 0;
    Q_EMIT progressChanged();
    setError({});
    Q_EMIT changed();

    // A copy of the form: what the user types from here on does not reach the running upload.
    TrackUpload request { .audioPath = *m_audioPath,
        .coverPath = m_coverPath,
        .title = m_sentTitle,
        .description = m_description.trimmed(),
        .genre = m_genre.trimmed(),
        .tags = m_tags.trimmed(),
        .visibility = m_visibility,
        .trackType = m_trackType,
        .downloadsEnabled = m_downloadsEnabled };
    // Disconnected when the run ends, or the next upload would be reported twice. If this state
    // goes first, Qt drops the connection with it.
    const QMetaObject::Connection progress
        = connect(client, &Api::uploadProgress, this, &UploadPageState::setProgress);
    try {
        auto sending = endpoints::upload(client, request);
        const UploadResult result = co_await std::move(sending);
        if (!self)
            co_return;
        disconnect(progress);
        finishWith(result);
    } catch (const ApiException &failure) {
        if (self) {
            disconnect(progress);
            failWith(failure.message());
        }
    } catch (const std::exception &) {
        if (self) {
            disconnect(progress);
            failWith(tr("Upload failed. Please try again."));
        }
    }
}

void UploadPageState::finishWith(const UploadResult &result)
{
    // 0 stands for an answer without a track; the message then has no button to open one.
    const qint64 trackId = result.track ? result.track->id() : 0;
    m_success = result.messageOr(tr("Track published."));
    m_busy = false;
    clearForm();
    Q_EMIT changed();
    const QString published = tr("Track published: %1").arg(m_sentTitle);
    if (trackId <= 0) {
        announce(published);
        return;
    }
    // The state lives while the account is signed in: after a sign-out the
    // message may still show, and then opens nothing.
    announce(published, tr("Open"), [self = QPointer(this), trackId] {
        if (Navigator *pages = self ? self->navigator() : nullptr)
            pages->openTrack(trackId, QList<Track>());
    });
}

void UploadPageState::clearForm()
{
    // The files and texts go, while visibility, track type and the downloads switch stay for the
    // next upload.
    m_audioPath.reset();
    m_coverPath.reset();
    for (QString *text : { &m_title, &m_description, &m_genre, &m_tags })
        text->clear();
    Q_EMIT fieldsChanged();
}

void UploadPageState::failWith(const QString &text)
{
    // The form is not cleared here, so the user can try again without filling it in anew.
    m_busy = false;
    // The user's own cancel is no fault, and needs no message: the form says it.
    if (m_cancelled) {
        m_notice = text;
    } else {
        setError(text);
        announce(tr("“%1” was not published: %2").arg(m_sentTitle, text));
    }
    Q_EMIT changed();
}

void UploadPageState::announce(
    const QString &text, const QString &actionText, std::function<void()> action) const
{
    if (MessageQueue *messages = context() ? context()->messages() : nullptr) {
        messages->enqueue({ .text = text,
            .actionText = actionText,
            .action = std::move(action),
            .duration = endMessageDuration });
    }
}

void UploadPageState::cancelUpload()
{
    if (!m_busy || !api())
        return;
    // Set before the call, since the cancelled upload resumes inside it and failWith() reads the
    // flag there. An upload that still succeeds goes to finishWith(), which does not look at it.
    m_cancelled = true;
    api()->cancelUpload();
}

qreal UploadPageState::progress() const
{
    // -1 means that the total is not known, which tells it apart from a real 0 at the start.
    if (m_totalBytes <= 0)
        return -1;
    return qBound(0.0, qreal(m_sentBytes) / qreal(m_totalBytes), 1.0);
}

QString UploadPageState::progressText() const
{
    if (m_totalBytes <= 0)
        return {};
    const QLocale locale;
    const auto size = [&locale](qint64 bytes) {
        return locale.formattedDataSize(bytes, 1, QLocale::DataSizeTraditionalFormat);
    };
    // Rounded down, so 999 of 1000 bytes reads 99%, and 100% appears only when all are sent.
    return tr("%1 of %2 (%3%)").arg(size(m_sentBytes), size(m_totalBytes)).arg(qFloor(progress() * 100));
}

void UploadPageState::setProgress(qint64 sent, qint64 total)
{
    // Qt reports 0 of 0 once the body is out; the bar then stays full.
    if (total <= 0 && m_totalBytes > 0 && sent == 0)
        return;
    if (sent == m_sentBytes && total == m_totalBytes)
        return;
    m_sentBytes = sent;
    // A negative total, Qt's sign for an unknown size, is kept as 0, which makes progress() answer
    // -1.
    m_totalBytes = qMax<qint64>(total, 0);
    Q_EMIT progressChanged();
}
