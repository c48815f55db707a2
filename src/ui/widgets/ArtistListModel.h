#pragma once

#include "models/Artist.h"
#include "ui/RecordListModel.h"

/// The artists of a list of chips or rows (search results, followers).
using ArtistListModel = RecordList<Artist>;
