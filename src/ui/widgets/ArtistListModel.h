#pragma once

#include "Artist.h"
#include "RecordListModel.h"

/// The artists of a list of chips or rows (search results, followers).
using ArtistListModel = RecordList<Artist>;
