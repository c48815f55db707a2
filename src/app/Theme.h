#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// @brief The application's colours, for views: `Theme.card`, `Theme.accent`.
///
/// The window sets the Material theme from them (dark, accent, cards as the
/// Material background of panes, popups and dialogs); views use these names
/// where they draw a colour of their own.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// The seed of the theme: buttons, focus, selection, badges.
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    /// The window behind everything.
    Q_PROPERTY(QColor background READ background CONSTANT)
    /// Cards and raised surfaces.
    Q_PROPERTY(QColor card READ card CONSTANT)
    /// Secondary text: subtitles, hints.
    Q_PROPERTY(QColor dimmedText READ dimmedText CONSTANT)
    /// Thin lines: outlines of fields and buttons, dividers.
    Q_PROPERTY(QColor outline READ outline CONSTANT)
    /// Error text.
    Q_PROPERTY(QColor error READ error CONSTANT)

public:
    using QObject::QObject;

    [[nodiscard]] static QColor accent() { return QColor(0x16, 0x8C, 0xFF); }
    [[nodiscard]] static QColor background() { return QColor(0x09, 0x0D, 0x13); }
    [[nodiscard]] static QColor card() { return QColor(0x11, 0x18, 0x23); }
    [[nodiscard]] static QColor dimmedText() { return QColor(255, 255, 255, 166); }
    [[nodiscard]] static QColor outline() { return QColor(255, 255, 255, 56); }
    [[nodiscard]] static QColor error() { return QColor(0xFF, 0x6B, 0x6B); }
};
