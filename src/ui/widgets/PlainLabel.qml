import QtQuick
import QtQuick.Controls

// A label that draws its text as it stands. Texts from the service, a file
// or a user are never read as markup (a display name with an <img> tag would
// make every viewer fetch that address); only our own fixed texts may ask for
// rich text, by setting textFormat themselves.
Label {
    textFormat: Text.PlainText
}
