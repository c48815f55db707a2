#pragma once

#include "models/Track.h"
#include "ui/RecordListModel.h"

/// The tracks of a grid, and the play queue a track page is given.
using TrackListModel = RecordList<Track>;
