/*
 * Copies three texts out of the answer; a missing member, or an answer that is not an object,
 * leaves the text empty.
 */
#include "models/UpdateRelease.h"

#include "models/Decoding.h"

UpdateRelease UpdateRelease::fromJson(const Json &answer)
{
    UpdateRelease release;
    release.m_latestVersion = models::textValue(json::member(answer, "latest_version"));
    release.m_releaseNotes = models::textValue(json::member(answer, "release_notes"));
    release.m_downloadUrl = models::textValue(json::member(answer, "download_url"));
    return release;
}
