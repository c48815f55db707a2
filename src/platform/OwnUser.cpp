#include "platform/OwnUser.h"

#include "platform/PlatformLog.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>

namespace ownuser {

namespace {

/// Read, write and enter for the owner alone.
constexpr mode_t ownerOnly = S_IRWXU;

} // namespace

bool isPrivateFolder(const QString &path, uid_t user)
{
    // lstat, not stat: a link is not followed, since whoever may change the
    // folder it holds could point it elsewhere at any time.
    struct stat found
    {
    };
    if (::lstat(QFile::encodeName(path).constData(), &found) != 0)
        return false;
    return S_ISDIR(found.st_mode) && found.st_uid == user && (found.st_mode & (S_IRWXG | S_IRWXO)) == 0;
}

std::optional<QString> makePrivateFolder(const QString &parent, const QString &name, uid_t user)
{
    // The parent may be a link (a cache folder moved to another disk): whose
    // folder it leads to is what counts, and only its owner can rename what
    // is in it.
    if (!QDir().mkpath(parent))
        return std::nullopt;
    struct stat above
    {
    };
    if (::stat(QFile::encodeName(parent).constData(), &above) != 0 || above.st_uid != user)
        return std::nullopt;
    const QString path = QDir(parent).absoluteFilePath(name);
    // Made with no rights for anyone else from the start: a mode set after
    // the folder exists would leave a moment in which others could enter.
    if (::mkdir(QFile::encodeName(path).constData(), ownerOnly) != 0 && errno != EEXIST) {
        qCWarning(lcPlatform) << "Could not make the folder" << path << ":" << std::strerror(errno);
        return std::nullopt;
    }
    if (!isPrivateFolder(path, user)) {
        qCWarning(lcPlatform) << path << "is not a folder of this user's alone";
        return std::nullopt;
    }
    return path;
}

std::optional<uid_t> peerUser(qintptr socketDescriptor)
{
    ucred credentials {};
    socklen_t size = sizeof credentials;
    if (::getsockopt(int(socketDescriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &size) != 0
        || size != sizeof credentials)
        return std::nullopt;
    return credentials.uid;
}

} // namespace ownuser
