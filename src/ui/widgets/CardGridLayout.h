#pragma once

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The geometry of a grid of cards that fills the width it is given:
/// equal columns with a gap between them, cards of one shape, and rows as
/// tall as the cards. The grid is as tall as all its rows because the page
/// around it scrolls, never the grid itself.
///
/// Grids differ only in their table: how many columns a width gets, the gap
/// and the cards' shape. Each bound of the table belongs to the narrower
/// layout.
class CardGridLayout
{
    Q_GADGET
    QML_VALUE_TYPE(cardGridLayout)
    /// Between rows and between columns, in logical pixels.
    Q_PROPERTY(qreal spacing READ spacing CONSTANT)

public:
    /// Above `width`, a grid has `columns` columns.
    struct Step
    {
        qreal width;
        int columns;
    };

    /// The track grid: cards taller than wide; 5 columns above 1150, 4 above
    /// 850, 3 above 580, else 2.
    static const CardGridLayout tracks;
    /// The library's playlists: cards wider than high (a cover beside two
    /// lines of text); 4 columns above 1050, 3 above 720, else 2.
    static const CardGridLayout playlists;

    CardGridLayout() = default;
    /// `steps` from the widest down; `narrowest` columns below the last one.
    CardGridLayout(qreal gap, qreal aspectRatio, QList<Step> steps, int narrowest);

    [[nodiscard]] qreal spacing() const { return m_gap; }
    /// Width over height of a card.
    [[nodiscard]] qreal aspectRatio() const { return m_aspectRatio; }

    Q_INVOKABLE int columns(qreal width) const;
    /// The width of every card at this grid width.
    Q_INVOKABLE qreal cellWidth(qreal width) const;
    Q_INVOKABLE qreal cellHeight(qreal width) const;
    /// All rows of `count` cards with the gaps between them; 0 for no cards.
    Q_INVOKABLE qreal height(qreal width, int count) const;

private:
    qreal m_gap = 0;
    qreal m_aspectRatio = 1;
    QList<Step> m_steps;
    int m_narrowest = 1;
};

/// @brief The application's card grids, for views: `CardGrids.tracks` and
/// `CardGrids.playlists`.
class CardGrids : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(CardGridLayout tracks READ tracks CONSTANT)
    Q_PROPERTY(CardGridLayout playlists READ playlists CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static CardGridLayout tracks() { return CardGridLayout::tracks; }
    [[nodiscard]] static CardGridLayout playlists() { return CardGridLayout::playlists; }
};
