#pragma once

#include <QString>
#include <optional>
#include <sys/types.h>

/// @brief Folders and connections that belong to one user and nobody else.
///
/// What one instance of the application tells another (a link to open) must
/// neither be read nor answered by another user's process: the socket lives
/// in a folder only its user can enter or change, and each end checks whose
/// process the other one is.
namespace ownuser {

/// Whether `path` is a real folder (not a link to one) owned by `user`, which
/// nobody else may read, enter or change.
[[nodiscard]] bool isPrivateFolder(const QString &path, uid_t user);

/// Makes the folder `name` in `parent` for `user` alone, unless it is there
/// already; its path when it is private now. Nothing when `parent` is not
/// `user`'s own (another user could move the folder away and put one of theirs
/// in its place), or when what is at the path is not private: it is then left
/// as it is, for its owner to mend.
[[nodiscard]] std::optional<QString> makePrivateFolder(
    const QString &parent, const QString &name, uid_t user);

/// The user id of the process at the other end of a connected local socket;
/// nothing when the system does not tell.
[[nodiscard]] std::optional<uid_t> peerUser(qintptr socketDescriptor);

/// Whether the other end of a connection may be spoken to: only a process of
/// `user` itself, never one whose user is unknown.
[[nodiscard]] constexpr bool isOwnUser(std::optional<uid_t> peer, uid_t user)
{
    return peer == user;
}

} // namespace ownuser
