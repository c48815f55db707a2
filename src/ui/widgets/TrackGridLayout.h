#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The geometry of the track grid, from the width its parent offers.
///
/// Cards are taller than wide and the column count steps down as the window
/// narrows; the grid is as tall as all its rows because the page around it
/// scrolls, never the grid itself.
class TrackGridLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Between rows and between columns, in logical pixels.
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)

public:
    using QObject::QObject;

    static constexpr qreal gap = 16;
    /// Width over height of a card.
    static constexpr qreal aspectRatio = 0.78;

    [[nodiscard]] static qreal spacing() { return gap; }
    /// 5 above 1150, 4 above 850, 3 above 580, else 2 (each bound belongs to the narrower layout).
    Q_INVOKABLE static int columns(qreal width);
    /// The width of every card at this grid width.
    Q_INVOKABLE static qreal cellWidth(qreal width);
    Q_INVOKABLE static qreal cellHeight(qreal width);
    /// All rows of `count` cards with the gaps between them; 0 for no cards.
    Q_INVOKABLE static qreal height(qreal width, int count);
};
