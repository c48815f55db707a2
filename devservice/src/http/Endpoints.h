#pragma once

class ApiRouter;

/// Each area of the API registers its endpoints on the router.
void addSessionEndpoints(ApiRouter &router);
void addSocialSignInPages(ApiRouter &router);
void addBrowseEndpoints(ApiRouter &router);
void addLibraryEndpoints(ApiRouter &router);
void addMessageEndpoints(ApiRouter &router);
void addAccountEndpoints(ApiRouter &router);
void addUploadEndpoint(ApiRouter &router);
void addReleaseEndpoint(ApiRouter &router);
/// Media files and the small website outside the API.
void addMediaFiles(ApiRouter &router);
void addWebsitePages(ApiRouter &router);
/// An offline stand-in for SoundCloud's embeddable player page, at /player/.
void addPlayerPage(ApiRouter &router);
