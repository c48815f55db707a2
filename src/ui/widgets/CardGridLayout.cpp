/*
 * Turns a grid's width into columns, then cell width, cell height and total height, working each
 * out afresh on every call.
 */
#include "ui/widgets/CardGridLayout.h"

#include <algorithm>
#include <utility>

const CardGridLayout CardGridLayout::tracks { 16, 0.78, { { 1150, 5 }, { 850, 4 }, { 580, 3 } }, 2 };
const CardGridLayout CardGridLayout::playlists { 14, 1.25, { { 1050, 4 }, { 720, 3 } }, 2 };

CardGridLayout::CardGridLayout(qreal gap, qreal aspectRatio, QList<Step> steps, int narrowest)
    : m_gap(gap)
    , m_aspectRatio(aspectRatio)
    , m_steps(std::move(steps))
    , m_narrowest(narrowest)
{ }

int CardGridLayout::columns(qreal width) const
{
    // The first match wins, so the steps must run from the widest down. At exactly 1150, tracks
    // fails its first bound and gets 4 columns.
    for (const Step &step : m_steps) {
        if (width > step.width)
            return step.columns;
    }
    return m_narrowest;
}

qreal CardGridLayout::cellWidth(qreal width) const
{
    const int count = columns(width);
    return std::max<qreal>(0, (width - m_gap * (count - 1)) / count);
}

qreal CardGridLayout::cellHeight(qreal width) const
{
    return cellWidth(width) / m_aspectRatio;
}

qreal CardGridLayout::height(qreal width, int count) const
{
    if (count <= 0)
        return 0;
    const int perRow = columns(width);
    // Rounds up: 7 cards in 3 columns give (7 + 2) / 3 = 3 rows, with 2 gaps.
    const int rows = (count + perRow - 1) / perRow;
    return rows * cellHeight(width) + (rows - 1) * m_gap;
}
