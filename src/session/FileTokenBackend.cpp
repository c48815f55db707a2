#include "session/FileTokenBackend.h"

#include "session/SessionLog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>
#include <stdexcept>

namespace {

constexpr QFileDevice::Permissions ownerOnlyFile = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
constexpr QFileDevice::Permissions ownerOnlyFolder
    = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;

QString tr(const char *text)
{
    return QCoreApplication::translate("FileTokenBackend", text);
}

// What went wrong with the file, its name and the reason in the sentence.
const char *const couldNotRead = QT_TRANSLATE_NOOP("FileTokenBackend", "Could not read %1: %2");
const char *const couldNotWrite = QT_TRANSLATE_NOOP("FileTokenBackend", "Could not write %1: %2");
const char *const couldNotRemove = QT_TRANSLATE_NOOP("FileTokenBackend", "Could not remove %1: %2");

[[noreturn]] void fail(const char *sentence, const QString &path, const QString &reason)
{
    throw std::runtime_error(tr(sentence).arg(QDir::toNativeSeparators(path), reason).toStdString());
}

constexpr QFileDevice::Permissions everyone = QFileDevice::ReadOwner | QFileDevice::WriteOwner
    | QFileDevice::ExeOwner | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
    | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;

/// Makes `place` owner-only (`wanted`) if it is not, saying so in the log
/// when that fails: a file copied in, restored from a backup or opened up by
/// hand would otherwise stay readable by others while the log says it is not.
void keepPrivate(const QString &place, QFileDevice::Permissions wanted)
{
    const QFileInfo info(place);
    // Qt adds the running user's own flags; only the system's nine bits count.
    const QFileDevice::Permissions found = info.permissions() & everyone;
    if (!info.exists() || found == wanted || QFile::setPermissions(place, wanted))
        return;
    // Qt keeps each class's three bits in a nibble of its own.
    const int bits = found.toInt();
    const QString mode = QStringLiteral("0%1%2%3").arg((bits >> 12) & 7).arg((bits >> 4) & 7).arg(bits & 7);
    qCWarning(lcSession).noquote() << QStringLiteral(
        "%1 is open to others (%2) and could not be made private.")
                                          .arg(QDir::toNativeSeparators(place), mode);
}

/// The file and the folder that holds it (the application's own settings
/// folder), owner-only.
void keepPrivateWithFolder(const QString &path)
{
    keepPrivate(QFileInfo(path).absolutePath(), ownerOnlyFolder);
    keepPrivate(path, ownerOnlyFile);
}

/// Creates the file's folder.
void makeFolderFor(const QString &path)
{
    const QDir folder = QFileInfo(path).dir();
    if (!folder.exists() && !QDir().mkpath(folder.path()))
        throw std::runtime_error(
            tr("Could not create the folder %1.").arg(QDir::toNativeSeparators(folder.path())).toStdString());
}

} // namespace

FileTokenBackend::FileTokenBackend(QString path)
    : m_path(std::move(path))
{ }

QString FileTokenBackend::defaultPath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/session.json");
}

QString FileTokenBackend::description() const
{
    return QStringLiteral("the file %1, readable only by you").arg(QDir::toNativeSeparators(m_path));
}

QCoro::Task<SessionTokens> FileTokenBackend::read()
{
    QFile file(m_path);
    if (!file.exists())
        co_return SessionTokens {};
    keepPrivateWithFolder(m_path);
    if (!file.open(QIODevice::ReadOnly))
        fail(couldNotRead, m_path, file.errorString());
    const Json stored = json::parse(file.readAll());
    if (!stored.is_object())
        fail(couldNotRead, m_path, tr("the file is damaged"));
    co_return SessionTokens::fromAnswer(stored);
}

QCoro::Task<> FileTokenBackend::write(SessionTokens tokens)
{
    makeFolderFor(m_path);
    // QSaveFile writes a new file beside the old one and renames it, so a
    // crash never leaves half a file; the new file is made owner-only before
    // the first token byte goes into it. Unbuffered, so that a write the disk
    // refuses or cuts short shows here: commit() puts the new file in place
    // even when a buffered write failed on its way to the disk, which left
    // the last session as an empty file when the disk was full.
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) || !file.setPermissions(ownerOnlyFile))
        fail(couldNotWrite, m_path, file.errorString());
    Json stored = Json::object();
    stored[SessionTokens::accessTokenKey] = tokens.accessToken.toStdString();
    stored[SessionTokens::refreshTokenKey] = tokens.refreshToken.toStdString();
    const QByteArray text = json::serialize(stored);
    const qint64 written = file.write(text);
    // Leaving without a commit keeps the old file as it was.
    if (written < 0)
        fail(couldNotWrite, m_path, file.errorString());
    if (written != text.size())
        fail(couldNotWrite, m_path, tr("the disk is full"));
    if (!file.commit())
        fail(couldNotWrite, m_path, file.errorString());
    keepPrivateWithFolder(m_path);
    co_return;
}

QCoro::Task<> FileTokenBackend::erase()
{
    QFile file(m_path);
    if (file.exists() && !file.remove())
        fail(couldNotRemove, m_path, file.errorString());
    co_return;
}
