#pragma once

#include <QtGlobal>
#include <algorithm>

/// @brief The cells of a grid of cards that fills its width: equal columns
/// with a gap between them, cells of one shape, and rows as tall as the cells.
/// The grids differ only in how many columns a width gets.
struct GridGeometry
{
    qreal gap;
    /// Width over height of a cell.
    qreal aspectRatio;

    [[nodiscard]] qreal cellWidth(qreal width, int columns) const
    {
        return std::max<qreal>(0, (width - gap * (columns - 1)) / columns);
    }
    [[nodiscard]] qreal cellHeight(qreal width, int columns) const
    {
        return cellWidth(width, columns) / aspectRatio;
    }
    /// All rows of `count` cells with the gaps between them; 0 for none.
    [[nodiscard]] qreal height(qreal width, int columns, int count) const
    {
        if (count <= 0)
            return 0;
        const int rows = (count + columns - 1) / columns;
        return rows * cellHeight(width, columns) + (rows - 1) * gap;
    }
};
