/*
 * Holds the exact spelling of each member name as a compile-time char array, which decays to the
 * const char pointer that json::member() and json::textOr() take. Decoders such as Track::fromJson
 * pass these constants instead of literals, so a mistyped constant fails to compile. A wrong
 * string inside one does not: member() answers null for an unknown name, and the field is silently
 * decoded as if it were absent.
 */
#pragma once

/// The member names of the service's entity objects, in one place because most
/// of them are shared by several records (every record has an `id`, three have
/// a `cover_url`, ...).
namespace models::keys {

// Read by VorNotification through optionalArtist, so a notification may have none.
inline constexpr char actor[] = "actor";
inline constexpr char artist[] = "artist";
inline constexpr char artists[] = "artists";
inline constexpr char audioUrl[] = "audio_url";
inline constexpr char avatarUrl[] = "avatar_url";
inline constexpr char bio[] = "bio";
inline constexpr char body[] = "body";
inline constexpr char comment[] = "comment";
inline constexpr char commentCount[] = "comment_count";
inline constexpr char comments[] = "comments";
inline constexpr char conversationId[] = "conversation_id";
inline constexpr char conversations[] = "conversations";
inline constexpr char coverUrl[] = "cover_url";
inline constexpr char createdAt[] = "created_at";
inline constexpr char description[] = "description";
inline constexpr char displayName[] = "display_name";
inline constexpr char externalSource[] = "external_source";
inline constexpr char externalUrl[] = "external_url";
inline constexpr char followerCount[] = "follower_count";
inline constexpr char following[] = "following";
inline constexpr char followingCount[] = "following_count";
// Also looked up inside a notification's nested track object, where it gives the track's id.
inline constexpr char id[] = "id";
// The spelling has no underscore between "sound" and "cloud", unlike what the constant's capitals
// suggest.
inline constexpr char isSoundCloud[] = "is_soundcloud";
inline constexpr char lastMessage[] = "last_message";
inline constexpr char lastMessageAt[] = "last_message_at";
inline constexpr char likeCount[] = "like_count";
inline constexpr char likes[] = "likes";
// One letter away from `likes`: this one is the flag that Track decodes with boolValue.
inline constexpr char liked[] = "liked";
inline constexpr char message[] = "message";
inline constexpr char messages[] = "messages";
inline constexpr char mine[] = "mine";
inline constexpr char playCount[] = "play_count";
inline constexpr char playlist[] = "playlist";
inline constexpr char playlists[] = "playlists";
inline constexpr char read[] = "read";
inline constexpr char recentlyPlayed[] = "recently_played";
inline constexpr char repostCount[] = "repost_count";
inline constexpr char reposts[] = "reposts";
inline constexpr char reposted[] = "reposted";
inline constexpr char slug[] = "slug";
inline constexpr char title[] = "title";
// A nested object in notifications, from which the id and title are read.
inline constexpr char track[] = "track";
inline constexpr char trackCount[] = "track_count";
inline constexpr char tracks[] = "tracks";
inline constexpr char type[] = "type";
inline constexpr char unreadCount[] = "unread_count";
inline constexpr char user[] = "user";
inline constexpr char username[] = "username";
inline constexpr char verified[] = "verified";
inline constexpr char visibility[] = "visibility";

} // namespace models::keys
