/*
 * Derives the column count from the width and passes both to one shared geometry, so cell sizes
 * and total height agree.
 */
#include "ui/library/PlaylistGridLayout.h"

#include "ui/widgets/GridGeometry.h"

namespace {

constexpr GridGeometry geometry { PlaylistGridLayout::gap, PlaylistGridLayout::aspectRatio };

} // namespace

int PlaylistGridLayout::columns(qreal width)
{
    if (width > 1050)
        return 4;
    if (width > 720)
        return 3;
    return 2;
}

qreal PlaylistGridLayout::cellWidth(qreal width)
{
    return geometry.cellWidth(width, columns(width));
}

qreal PlaylistGridLayout::cellHeight(qreal width)
{
    return geometry.cellHeight(width, columns(width));
}

// Pass the width given to cellWidth and cellHeight: 1050 lays out three columns, 1051 four.
qreal PlaylistGridLayout::height(qreal width, int count)
{
    return geometry.height(width, columns(width), count);
}
