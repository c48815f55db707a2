#pragma once

class Database;

namespace schema {

/// Brings the database up to the newest schema; each step runs once, in order,
/// and the reached step is kept in SQLite's user_version.
void migrate(Database &db);

/// The number of the newest step.
[[nodiscard]] int latestVersion();

} // namespace schema
