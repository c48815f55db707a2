#pragma once

#include "RecordListModel.h"
#include "Track.h"

/// The tracks of a grid, and the play queue a track page is given.
using TrackListModel = RecordList<Track>;
