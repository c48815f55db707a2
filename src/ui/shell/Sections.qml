pragma Singleton

import QtQuick

// The nine sections of the shell in one table, the only list of them: the
// side panel, the menu bar and the content area all read it. A new section is
// one row here and its own folder.
//
//   section  its number, which the shell keeps as the current section; 0 is
//            the first one shown
//   title    its name in the side panel and the menus
//   icon     a Material icon name
//   place    where the side panel offers it: "nav" (the list, in this
//            order), "header" (an icon with an unread badge), "account" (the
//            gear of the user row)
//   badge    for "header": the key of its unread count in the shell's
//            badges; the page reports the count with its signal
//            countReported(count)
//   menus    the menu bar's menus that list it, in table order: `menu` is
//            the menu's title; `text` and `glyph` replace the title and the
//            icon there; `separatorAfter` draws a line under the entry
//   view     the page it shows, made anew on every entry
//   inputs   what that page is given; or a function of the ShellState that
//            gives them, for a page that needs something of the shell's
QtObject {
    readonly property var all: [
        { section: 0, title: qsTr("Home"), icon: "home", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: { kind: "home" } },
        { section: 1, title: qsTr("Discover"), icon: "explore", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: { kind: "discover" } },
        { section: 2, title: qsTr("Search"), icon: "search", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/search/SearchPage.qml", inputs: {} },
        { section: 3, title: qsTr("Trending"), icon: "local_fire_department", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: { kind: "trending" } },
        { section: 8, title: qsTr("Library"), icon: "library_music", place: "nav",
          menus: [{ menu: "View", separatorAfter: true }],
          view: "qrc:/Vorsai/ui/library/LibraryPage.qml", inputs: {} },
        { section: 6, title: qsTr("Upload"), icon: "cloud_upload", place: "nav",
          menus: [{ menu: "File", text: qsTr("Upload track"), separatorAfter: true },
                  { menu: "Tools", text: qsTr("Upload track") }],
          view: "qrc:/Vorsai/ui/upload/UploadPage.qml", inputs: {} },
        { section: 4, title: qsTr("Notifications"), icon: "notifications", place: "header",
          badge: "notifications", menus: [{ menu: "Social" }],
          view: "qrc:/Vorsai/ui/notifications/NotificationsPage.qml", inputs: {} },
        { section: 5, title: qsTr("Messages"), icon: "mail", place: "header",
          badge: "messages", menus: [{ menu: "Social" }],
          view: "qrc:/Vorsai/ui/messages/MessagesPage.qml", inputs: {} },
        { section: 7, title: qsTr("Account settings"), icon: "settings", place: "account",
          menus: [{ menu: "File", separatorAfter: true }, { menu: "Tools", glyph: "manage_accounts" }],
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

    // The entries of the menu titled `menu`, in table order: each row's own
    // fields with that menu's `text`, `glyph` and `separatorAfter`.
    function inMenu(menu: string): var {
        const entries = []
        for (const row of all) {
            for (const place of row.menus) {
                if (place.menu === menu) {
                    entries.push({
                        section: row.section,
                        text: place.text ?? row.title,
                        glyph: place.glyph ?? row.icon,
                        separatorAfter: place.separatorAfter ?? false
                    })
                }
            }
        }
        return entries
    }
}
