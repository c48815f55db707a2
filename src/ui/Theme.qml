pragma Singleton

import QtQuick

// The look of the application in one place: colours, text tiers, overlays,
// type sizes, icon sizes, radii and spacings. Views use these names and never
// spell a colour, a size or the icon font by hand (scripts/check-views holds
// them to it). The look is dark Material around the accent below.
QtObject {
    // Surfaces, from the back to the front.

    // The window behind everything.
    readonly property color background: "#090D13"
    // The frame around the pages: side panel, menu bar, player bar.
    readonly property color chrome: "#0C121A"
    // Cards, dialogs and raised surfaces.
    readonly property color card: "#111823"
    // The tile that stands in for a picture that is missing or still loading.
    readonly property color placeholder: "#172438"
    // The box of SoundCloud's player on a track page, while it loads, shows
    // the player or explains why it cannot.
    readonly property color soundCloudSurface: "#121C2A"

    // The seed of the theme: buttons, focus, selection, badges.
    readonly property color accent: "#168CFF"
    readonly property color accentHovered: Qt.lighter(accent, 1.1)
    readonly property color accentPressed: Qt.darker(accent, 1.18)
    // The ring around the control that has the keyboard focus.
    readonly property color focusRing: accent
    readonly property int focusRingWidth: 2
    // Between the ring and its control, so that it shows around a control
    // filled with the accent too.
    readonly property int focusRingGap: 2
    // Text and icons drawn on the accent.
    readonly property color textOnAccent: "#FFFFFF"
    // Error text.
    readonly property color error: "#FF6B6B"
    // Text that reports a success (a track published).
    readonly property color success: "#4ADE80"

    // Messages. A conversation with unread messages stands out from the
    // others; the other person's bubbles have a surface of their own (the
    // user's own are the accent); the composer is a bar under the thread.
    readonly property color unreadSurface: "#14243A"
    readonly property color readSurface: "#101720"
    readonly property color otherBubble: "#17202C"
    readonly property color composerBar: "#0D131D"
    readonly property color composerEdge: "#202B38"

    // Text tiers, also for icons.

    // Titles, names, what the user reads first.
    readonly property color primaryText: "#FFFFFF"
    // Navigation, icons at rest, menu titles.
    readonly property color secondaryText: Qt.rgba(1, 1, 1, 0.75)
    // Subtitles, artist lines, hints under a title.
    readonly property color dimmedText: Qt.rgba(1, 1, 1, 0.62)
    // Key hints and disabled text.
    readonly property color faintText: Qt.rgba(1, 1, 1, 0.42)

    // The inverted surface of short messages, which stand out from cards and
    // pages alike as dark Material draws its snackbars.
    readonly property color inverseSurface: "#E6EAF0"
    readonly property color inverseText: "#1B2027"
    readonly property color inverseAccent: "#0B63C9"

    // Lines.

    // Outlines of fields and buttons.
    readonly property color outline: Qt.rgba(1, 1, 1, 0.22)
    // The outline under the pointer.
    readonly property color strongOutline: Qt.rgba(1, 1, 1, 0.5)
    // Dividers between the frame and the page, the edge of a card.
    readonly property color divider: Qt.rgba(1, 1, 1, 0.1)

    // Overlays over a surface.

    readonly property color hoverOverlay: Qt.rgba(1, 1, 1, 0.06)
    readonly property color pressedOverlay: Qt.rgba(1, 1, 1, 0.1)
    // A surface that is slightly raised at rest (the user row).
    readonly property color raisedOverlay: Qt.rgba(1, 1, 1, 0.04)
    // The item of the section that is shown.
    readonly property color selectedOverlay: Qt.rgba(accent.r, accent.g, accent.b, 0.17)
    // The card of the track that plays: a tint and a soft edge, never a line
    // like the keyboard's focus ring.
    readonly property color nowPlayingTint: Qt.rgba(accent.r, accent.g, accent.b, 0.08)
    readonly property color nowPlayingEdge: Qt.rgba(accent.r, accent.g, accent.b, 0.45)
    // Behind modal dialogs. The dark theme's own scrim is light; a dark one
    // keeps the window calm.
    readonly property color scrim: Qt.rgba(0, 0, 0, 0.6)
    // A control that cannot be used.
    readonly property real disabledOpacity: 0.45
    // The glyph on a stand-in tile.
    readonly property real placeholderIconOpacity: 0.54

    // Type sizes, in pixels.

    // Counts on badges.
    readonly property int fontBadge: 10
    // User handles, raised field labels, key hints.
    readonly property int fontCaption: 12
    // Artist lines, small print.
    readonly property int fontSmall: 13
    // Running text, menus, messages.
    readonly property int fontBody: 14
    // Card titles, navigation, fields, large buttons.
    readonly property int fontLarge: 15
    // Names under a big heading, headings of fallback boxes.
    readonly property int fontSubtitle: 17
    // Section headings, dialog and pushed page titles.
    readonly property int fontTitle: 20
    // Page headings, a profile's name.
    readonly property int fontHeadline: 28
    // The title of a track on its own page.
    readonly property int fontDisplay: 34

    // Icons: the font and its sizes.

    readonly property string iconFont: "Material Icons"
    // Beside a line of small text.
    readonly property int iconInline: 16
    // Menu entries, small buttons.
    readonly property int iconSmall: 20
    // Navigation and tool buttons.
    readonly property int iconMedium: 24
    // The main player button, stand-in tiles.
    readonly property int iconLarge: 40

    // Corner radii.

    readonly property int radiusSmall: 8
    // Buttons, fields, navigation rows.
    readonly property int radiusMedium: 10
    // Cards and dialogs.
    readonly property int radiusLarge: 14
    // The sign-in card.
    readonly property int radiusXLarge: 18

    // Spacings and paddings.

    readonly property int spacingTiny: 4
    readonly property int spacingSmall: 8
    readonly property int spacingMedium: 12
    readonly property int spacingLarge: 16
    readonly property int spacingXLarge: 24
    readonly property int spacingHuge: 32
}
