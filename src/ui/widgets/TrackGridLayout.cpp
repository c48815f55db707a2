/*
 * Works out the column count from the offered width in one place and hands both to the shared
 * GridGeometry, so that cell sizes and total height agree on where the layout steps down.
 */
#include "ui/widgets/TrackGridLayout.h"

#include "ui/widgets/GridGeometry.h"

namespace {

constexpr GridGeometry geometry { TrackGridLayout::gap, TrackGridLayout::aspectRatio };

} // namespace

int TrackGridLayout::columns(qreal width)
{
    if (width > 1150)
        return 5;
    if (width > 850)
        return 4;
    if (width > 580)
        return 3;
    return 2;
}

qreal TrackGridLayout::cellWidth(qreal width)
{
    return geometry.cellWidth(width, columns(width));
}

qreal TrackGridLayout::cellHeight(qreal width)
{
    return geometry.cellHeight(width, columns(width));
}

qreal TrackGridLayout::height(qreal width, int count)
{
    return geometry.height(width, columns(width), count);
}
