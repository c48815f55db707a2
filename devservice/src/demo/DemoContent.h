#pragma once

#include <filesystem>
#include <string>
#include <vector>

struct Backend;

/// The demo catalogue: artists, tracks with generated audio and artwork, and
/// the social activity around them, created once in a new data folder.
namespace demo {

constexpr const char *plainAccount = "demo";
constexpr const char *twoFactorAccount = "demo2fa";
/// Verified, with devices to revoke: one to deactivate without losing the others.
constexpr const char *spareAccount = "demospare";
/// No password: it signs in only through Facebook's stand-in.
constexpr const char *passwordlessAccount = "demosocial";
constexpr const char *password = "vorsai-demo";

/// Fills an empty database with the demo content; does nothing when the
/// folder was set up before.
void seedIfNew(Backend &backend);

/// Where the demo's long mixes are kept once rendered, for every data folder
/// of this user: they take half a minute to render.
[[nodiscard]] std::filesystem::path mixCacheDir();

/// Lines that tell a developer how to sign in to the demo accounts as they
/// are now (a changed password or switched-off two-factor is reported as such).
[[nodiscard]] std::vector<std::string> describeAccounts(Backend &backend);

} // namespace demo
