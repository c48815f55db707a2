/*
 * Turns recovery codes into a text file in a place the user picks. save() starts saveAsync() as a
 * background task, which asks for a path, builds the contents with text(), hands them to write()
 * and reports through setStatus(). text() and write() are static and use no object state, so only
 * the coroutine has to mind the object's lifetime.
 */
#include "ui/account/RecoveryCodesFile.h"

#include "core/Tasks.h"
#include "platform/Dialogs.h"

#include <QDir>
#include <QSaveFile>
#include <QStandardPaths>

// Codes A and B give the heading, an empty line, then A and B, each line ended by a newline.
QString RecoveryCodesFile::text(const QStringList &codes)
{
    QString text = tr("Vorsai recovery codes. Each one signs in once, without the authenticator.");
    text += QLatin1Char('\n');
    for (const QString &code : codes)
        text += QLatin1Char('\n') + code;
    return text + QLatin1Char('\n');
}

// The result is inverted: nothing means success, a string is the failure, so the caller's `if` on
// it is the failing branch.
std::optional<QString> RecoveryCodesFile::write(const QString &path, const QString &text)
{
    QSaveFile file(path);
    const QByteArray bytes = text.toUtf8();
    // The permissions go on the new file before it takes the name, so the
    // codes are never readable by others, not even for a moment.
    const bool written = file.open(QIODevice::WriteOnly | QIODevice::Text)
        && file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)
        && file.write(bytes) == bytes.size() && file.commit();
    if (written)
        return std::nullopt;
    // Read before cancelWriting(), which would replace the error with its own.
    const QString reason = file.errorString();
    file.cancelWriting();
    return reason;
}

void RecoveryCodesFile::save()
{
    tasks::start(saveAsync(), "Saving the recovery codes");
}

QCoro::Task<> RecoveryCodesFile::saveAsync()
{
    if (!m_dialogs)
        co_return;
    // The dialog can stay open longer than this object lives, so members are touched again only
    // after `self` is checked.
    QPointer self(this);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString suggested = QDir(folder).filePath(QStringLiteral("vorsai-recovery-codes.txt"));
    auto asked = m_dialogs->saveFile(tr("Save recovery codes"), { tr("Text files (*.txt)") }, suggested);
    const std::optional<QString> path = co_await std::move(asked);
    if (!self || !path)
        co_return;
    if (const std::optional<QString> reason = write(*path, text(m_codes)))
        setStatus(tr("The codes could not be saved: %1").arg(*reason), true);
    else
        setStatus(tr("Saved to %1").arg(QDir::toNativeSeparators(*path)), false);
}

void RecoveryCodesFile::setStatus(const QString &text, bool failed)
{
    m_status = text;
    m_failed = failed;
    Q_EMIT statusChanged();
}
