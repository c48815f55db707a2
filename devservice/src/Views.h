#pragma once

#include "AudioAddresses.h"
#include "Database.h"
#include "Json.h"

#include <cstdint>
#include <optional>
#include <string>

struct SessionRecord;

/// Turns stored records into the JSON objects of the API, as seen by one
/// signed-in `viewer` (their likes, follows and messages decide the flags).
/// Addresses of files are absolute, on the address the service is reached at.
class Views
{
public:
    Views(Database &db, const AudioAddresses &audioAddresses)
        : m_db(db)
        , m_audioAddresses(audioAddresses)
    { }

    void setBaseUrl(const std::string &baseUrl) { m_baseUrl = baseUrl; }
    [[nodiscard]] const std::string &baseUrl() const { return m_baseUrl; }

    [[nodiscard]] Json artist(std::int64_t userId, std::int64_t viewer);
    [[nodiscard]] Json artists(const Ids &userIds, std::int64_t viewer);
    /// The artist with the private account fields its owner sees.
    [[nodiscard]] Json account(std::int64_t userId);
    [[nodiscard]] Json track(std::int64_t trackId, std::int64_t viewer);
    [[nodiscard]] Json tracks(const Ids &trackIds, std::int64_t viewer);
    [[nodiscard]] Json playlist(std::int64_t playlistId, std::int64_t viewer, bool withTracks);
    [[nodiscard]] Json playlists(const Ids &playlistIds, std::int64_t viewer);
    [[nodiscard]] Json comment(std::int64_t commentId, std::int64_t viewer);
    [[nodiscard]] Json commentsOn(std::int64_t trackId, std::int64_t viewer);
    [[nodiscard]] Json conversation(std::int64_t conversationId, std::int64_t viewer);
    [[nodiscard]] Json conversations(const Ids &conversationIds, std::int64_t viewer);
    [[nodiscard]] Json message(std::int64_t messageId, std::int64_t viewer);
    [[nodiscard]] Json messages(const Ids &messageIds, std::int64_t viewer);
    [[nodiscard]] Json notification(std::int64_t notificationId, std::int64_t viewer);
    [[nodiscard]] Json notifications(const Ids &notificationIds, std::int64_t viewer);
    [[nodiscard]] static Json session(const SessionRecord &session, std::int64_t currentSessionId);

    [[nodiscard]] std::string audioUrl(const std::string &file) const;
    [[nodiscard]] std::string imageUrl(const std::string &file) const;
    [[nodiscard]] Json imageUrlOrNull(const std::optional<std::string> &file) const;

private:
    template<class Single> Json list(const Ids &ids, std::int64_t viewer, Single single);

    Database &m_db;
    const AudioAddresses &m_audioAddresses;
    std::string m_baseUrl;
};
