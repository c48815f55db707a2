pragma Singleton

import QtQuick
import Vorsai

// The nine sections of the shell in one table: the side panel, the menu bar
// and the content area all read it. A new section is one row here and its
// own files.
//
//   section  its number (ShellState.Section), which the menu bar also uses
//   title    its name in the side panel and the menus
//   icon     a Material icon name
//   place    where the side panel offers it: "nav" (the list, in this
//            order), "header" (an icon with an unread badge), "account" (the
//            gear of the user row)
//   key, badge  for "header": the icon's name, and the ShellState property
//            that holds its count; the page reports the count with its
//            signal countReported(count)
//   view     the page it shows, made anew on every entry
//   inputs   what that page is given besides the client, the player and
//            the window's services; or a function of the ShellState that
//            gives them, for a page that needs something of the shell's
QtObject {
    readonly property var all: [
        { section: ShellState.Home, title: qsTr("Home"), icon: "home", place: "nav",
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: { kind: "home" } },
        { section: ShellState.Discover, title: qsTr("Discover"), icon: "explore", place: "nav",
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: { kind: "discover" } },
        { section: ShellState.Search, title: qsTr("Search"), icon: "search", place: "nav",
          view: "qrc:/Vorsai/ui/search/SearchPage.qml", inputs: {} },
        { section: ShellState.Trending, title: qsTr("Trending"), icon: "local_fire_department", place: "nav",
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: { kind: "trending" } },
        { section: ShellState.Library, title: qsTr("Library"), icon: "library_music", place: "nav",
          view: "qrc:/Vorsai/ui/library/LibraryPage.qml", inputs: {} },
        { section: ShellState.Upload, title: qsTr("Upload"), icon: "cloud_upload", place: "nav",
          view: "qrc:/Vorsai/ui/upload/UploadPage.qml", inputs: {} },
        { section: ShellState.Notifications, title: qsTr("Notifications"), icon: "notifications", place: "header",
          key: "notifications", badge: "notificationCount",
          view: "qrc:/Vorsai/ui/notifications/NotificationsPage.qml", inputs: {} },
        { section: ShellState.Messages, title: qsTr("Messages"), icon: "mail", place: "header",
          key: "messages", badge: "messageCount",
          view: "qrc:/Vorsai/ui/messages/MessagesPage.qml", inputs: {} },
        { section: ShellState.AccountSettings, title: qsTr("Account settings"), icon: "settings", place: "account",
          view: "qrc:/Vorsai/ui/account/AccountSettingsPage.qml",
          inputs: shell => ({ reloadHeader: shell.headerReload }) }
    ]

    // The row of `section`, or undefined for a number that is none.
    function entry(section: int): var {
        return all.find(row => row.section === section)
    }

    // The rows the side panel offers at `place`, in table order.
    function at(place: string): var {
        return all.filter(row => row.place === place)
    }
}
