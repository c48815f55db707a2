#pragma once

#include "Accounts.h"
#include "AudioAddresses.h"
#include "Catalog.h"
#include "Community.h"
#include "Database.h"
#include "MediaStore.h"
#include "Messaging.h"
#include "Notifications.h"
#include "Options.h"
#include "Playlists.h"
#include "Sessions.h"
#include "SignInThrottle.h"
#include "SocialSignIn.h"
#include "Views.h"

/// Everything a request works with: the options, the database and the parts
/// of the service built on it. One per running service.
struct Backend
{
    explicit Backend(const Options &serviceOptions);

    Options options;
    Database db;
    MediaStore media;
    Accounts accounts { db };
    Sessions sessions { db, options.accessTtlSeconds };
    Catalog catalog { db };
    Notifications notifications { db };
    Community community { db, notifications };
    Playlists playlists { db };
    Messaging messaging { db, notifications };
    SocialSignIn socialSignIn { db };
    AudioAddresses audioAddresses { options.audioUrlTtlSeconds };
    Views views { db, audioAddresses };
    SignInThrottle signInThrottle;
};
