#pragma once

#include "models/Artist.h"
#include "models/Comment.h"
#include "models/Track.h"
#include "models/VorConversation.h"
#include "models/VorMessage.h"
#include "models/VorNotification.h"
#include "models/VorPlaylist.h"
#include "ui/RecordListModel.h"

/// The lists that screens hand their views, one record type each.
using TrackListModel = RecordList<Track>; ///< a grid's tracks, a track page's play queue
using ArtistListModel = RecordList<Artist>;
using PlaylistListModel = RecordList<VorPlaylist>;
using CommentListModel = RecordList<Comment>;
using ConversationListModel = RecordList<VorConversation>;
using MessageListModel = RecordList<VorMessage>;
using NotificationListModel = RecordList<VorNotification>;
