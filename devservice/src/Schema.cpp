/*
 * Upgrades a SQLite database step by step, from the version it records to the newest one built
 * into the program. The steps are SQL scripts in one array, and a step's place in that array is
 * its identity: user_version holds how many steps have been applied, so it is also the index of
 * the next one to run. migrate reads that number, refuses a database that is ahead of the array,
 * and then applies each remaining step in its own transaction. It has to finish before other code
 * uses the tables, because the first step creates them.
 */
#include "Schema.h"

#include "Database.h"

#include <array>
#include <string>

namespace schema {

namespace {

// Append new steps at the end; never edit a step that has shipped.
const std::array<const char *, 1> migrations = {
    R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    username TEXT NOT NULL UNIQUE COLLATE NOCASE,
    email TEXT UNIQUE COLLATE NOCASE,
    display_name TEXT NOT NULL DEFAULT '',
    bio TEXT NOT NULL DEFAULT '',
    password_hash TEXT,
    avatar_file TEXT,
    cover_file TEXT,
    verified INTEGER NOT NULL DEFAULT 0,
    active INTEGER NOT NULL DEFAULT 1,
    totp_secret TEXT,
    totp_pending_secret TEXT,
    created_at TEXT NOT NULL
);

CREATE TABLE social_identities (
    provider TEXT NOT NULL,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    PRIMARY KEY (provider, user_id)
);

CREATE TABLE recovery_codes (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    code_hash TEXT NOT NULL,
    used_at TEXT
);

CREATE TABLE sessions (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    type TEXT NOT NULL,
    device TEXT NOT NULL,
    ip_address TEXT NOT NULL DEFAULT '',
    created_at TEXT NOT NULL,
    last_seen_at TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    revoked_at TEXT
);
CREATE INDEX sessions_by_user ON sessions(user_id);

CREATE TABLE tokens (
    token_hash TEXT PRIMARY KEY,
    session_id INTEGER NOT NULL REFERENCES sessions(id) ON DELETE CASCADE,
    kind TEXT NOT NULL CHECK (kind IN ('access', 'refresh')),
    expires_at INTEGER NOT NULL
);
CREATE INDEX tokens_by_session ON tokens(session_id);

CREATE TABLE social_requests (
    request_hash TEXT PRIMARY KEY,
    provider TEXT NOT NULL,
    callback TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);

CREATE TABLE social_codes (
    code_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    provider TEXT NOT NULL,
    expires_at INTEGER NOT NULL
);

CREATE TABLE tracks (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    title TEXT NOT NULL,
    slug TEXT NOT NULL UNIQUE,
    description TEXT NOT NULL DEFAULT '',
    genre TEXT NOT NULL DEFAULT '',
    tags TEXT NOT NULL DEFAULT '',
    visibility TEXT NOT NULL DEFAULT 'public' CHECK (visibility IN ('public', 'private', 'unlisted')),
    track_type TEXT NOT NULL DEFAULT 'original',
    downloads_enabled INTEGER NOT NULL DEFAULT 0,
    duration_ms INTEGER NOT NULL DEFAULT 0,
    audio_file TEXT,
    audio_type TEXT,
    cover_file TEXT,
    external_source TEXT NOT NULL DEFAULT '',
    external_url TEXT,
    play_count INTEGER NOT NULL DEFAULT 0,
    created_at TEXT NOT NULL
);
CREATE INDEX tracks_by_user ON tracks(user_id);

CREATE TABLE likes (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    track_id INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE,
    created_at TEXT NOT NULL,
    PRIMARY KEY (user_id, track_id)
);
CREATE INDEX likes_by_track ON likes(track_id);

CREATE TABLE reposts (
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    track_id INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE,
    created_at TEXT NOT NULL,
    PRIMARY KEY (user_id, track_id)
);
CREATE INDEX reposts_by_track ON reposts(track_id);

CREATE TABLE follows (
    follower_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    followee_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created_at TEXT NOT NULL,
    PRIMARY KEY (follower_id, followee_id),
    CHECK (follower_id <> followee_id)
);
CREATE INDEX follows_by_followee ON follows(followee_id);

CREATE TABLE comments (
    id INTEGER PRIMARY KEY,
    track_id INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    body TEXT NOT NULL,
    created_at TEXT NOT NULL
);
CREATE INDEX comments_by_track ON comments(track_id);

CREATE TABLE listens (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    track_id INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE,
    played_at TEXT NOT NULL
);
CREATE INDEX listens_by_user ON listens(user_id, played_at);

CREATE TABLE playlists (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    title TEXT NOT NULL,
    description TEXT NOT NULL DEFAULT '',
    visibility TEXT NOT NULL DEFAULT 'public' CHECK (visibility IN ('public', 'private', 'unlisted')),
    created_at TEXT NOT NULL
);
CREATE INDEX playlists_by_user ON playlists(user_id);

CREATE TABLE playlist_tracks (
    playlist_id INTEGER NOT NULL REFERENCES playlists(id) ON DELETE CASCADE,
    track_id INTEGER NOT NULL REFERENCES tracks(id) ON DELETE CASCADE,
    position INTEGER NOT NULL,
    added_at TEXT NOT NULL,
    PRIMARY KEY (playlist_id, track_id)
);

CREATE TABLE conversations (
    id INTEGER PRIMARY KEY,
    first_user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    second_user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created_at TEXT NOT NULL,
    UNIQUE (first_user_id, second_user_id),
    CHECK (first_user_id < second_user_id)
);

CREATE TABLE messages (
    id INTEGER PRIMARY KEY,
    conversation_id INTEGER NOT NULL REFERENCES conversations(id) ON DELETE CASCADE,
    sender_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    body TEXT NOT NULL,
    created_at TEXT NOT NULL,
    read_at TEXT
);
CREATE INDEX messages_by_conversation ON messages(conversation_id, id);

CREATE TABLE notifications (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    actor_id INTEGER REFERENCES users(id) ON DELETE CASCADE,
    type TEXT NOT NULL,
    track_id INTEGER REFERENCES tracks(id) ON DELETE CASCADE,
    message TEXT NOT NULL,
    read INTEGER NOT NULL DEFAULT 0,
    created_at TEXT NOT NULL
);
CREATE INDEX notifications_by_user ON notifications(user_id, id);

CREATE TABLE verification_requests (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    reason TEXT NOT NULL,
    status TEXT NOT NULL,
    admin_note TEXT NOT NULL DEFAULT '',
    created_at TEXT NOT NULL
);

CREATE TABLE settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql",
};

} // namespace

// The array's length serves as the version number, so adding a step raises it without a second
// constant to maintain. With the single step here the result is 1. Removing or reordering entries
// would change what the numbers already stored in databases mean.
int latestVersion()
{
    return static_cast<int>(migrations.size());
}

void migrate(Database &db)
{
    // SQLite reports user_version as 0 for a database that has never set it, so a new file starts
    // with the first step. The fallback to 0 treats a missing result the same way.
    const auto current = db.integer("PRAGMA user_version").value_or(0);
    // Tested before anything is written, so a refused database stays as it was. With one step
    // known, a stored version of 2 throws here. Without this test the loop below would simply not
    // run, and the service would go on working against tables whose layout it does not know.
    if (current > latestVersion())
        throw DatabaseError("The database was made by a newer version of this service (schema "
                + std::to_string(current) + ").",
            0);
    // The counter is both the number of steps already applied and the index of the next. Starting
    // from 0 with one step, it runs entry 0, stores 1 and stops; a database already at 1 skips the
    // loop, so calling migrate again changes nothing.
    for (auto version = current; version < latestVersion(); ++version) {
        Transaction transaction(db);
        // The index stays within the array because the loop ends at latestVersion(), which is the
        // array's size.
        db.runScript(migrations[static_cast<std::size_t>(version)]);
        db.runScript("PRAGMA user_version = " + std::to_string(version + 1));
        transaction.commit();
    }
}

} // namespace schema
