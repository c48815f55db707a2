import QtQuick
import QtQuick.Templates as T
import Vorsai

// What the window offers every screen. The root creates one and hands it to
// the shell and the sign-in screen, which hand it on to their pages:
//
//   services.messages.show(text)                    a short message at the bottom
//   services.messages.show(text, "UNDO", fn, 8000)  ... with an action and a time
//   services.pages.push(component, { api: ... })    a page over the whole window
//   services.pages.pop()                            back from a pushed page
//
// States get `dialogs`, `launcher` and `clipboard` as properties from their
// view and emit showMessage(text) for the view to pass to `messages`.
QtObject {
    required property Dialogs dialogs
    required property UrlLauncher launcher
    required property Clipboard clipboard
    required property MessageQueue messages
    required property T.StackView pages
}
