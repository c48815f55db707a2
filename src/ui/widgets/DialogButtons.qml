import QtQuick
import QtQuick.Controls
import Vorsai

// The row of buttons along the foot of a ModalDialog. It draws no background
// of its own: the style's is square and would cut the card's rounded corners,
// and it keeps the buttons clear of those corners.
DialogButtonBox {
    horizontalPadding: Theme.spacingLarge
    bottomPadding: Theme.spacingMedium
    background: null
}
