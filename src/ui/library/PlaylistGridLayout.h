#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The geometry of the playlist grid of the library, from the width
/// the grid has.
///
/// Cards are wider than high (a cover beside two lines of text); the grid is
/// as tall as its rows and scrolls with the library page.
class PlaylistGridLayout : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// Between rows and between columns, in logical pixels.
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)

public:
    using QObject::QObject;

    static constexpr qreal gap = 14;
    /// Width over height of a card.
    static constexpr qreal aspectRatio = 1.25;

    [[nodiscard]] static qreal spacing() { return gap; }
    /// 4 above 1050, 3 above 720, else 2 (each bound belongs to the narrower layout).
    Q_INVOKABLE static int columns(qreal width);
    Q_INVOKABLE static qreal cellWidth(qreal width);
    Q_INVOKABLE static qreal cellHeight(qreal width);
    /// All rows of `count` cards with the gaps between them; 0 for no cards.
    Q_INVOKABLE static qreal height(qreal width, int count);
};
