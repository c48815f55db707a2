#include "TrackGridLayout.h"

#include <algorithm>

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
    const int count = columns(width);
    return std::max<qreal>(0, (width - gap * (count - 1)) / count);
}

qreal TrackGridLayout::cellHeight(qreal width)
{
    return cellWidth(width) / aspectRatio;
}

qreal TrackGridLayout::height(qreal width, int count)
{
    if (count <= 0)
        return 0;
    const int perRow = columns(width);
    const int rows = (count + perRow - 1) / perRow;
    return rows * cellHeight(width) + (rows - 1) * gap;
}
