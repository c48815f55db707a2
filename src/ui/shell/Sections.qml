pragma Singleton

import QtQuick

// The sections of the shell in one table, the only list of them: the
// side panel, the menu bar and the content area all read it. A new section is
// one row here and its own folder.
//
//   section  its number (one of the names below), which the shell keeps as
//            the current section and remembers between runs; Home is the
//            first one shown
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
//   view     the page it shows (a PageFrame), made anew on every entry
//   inputs   a function of the ShellState that gives what that page is given
//            (most pages need nothing of the shell's, and ignore it)
QtObject {
    // The sections by name, for the places that mean one of them (a key, the
    // upload's progress). A number, once given, stays: the last run's
    // section is remembered by it.
    enum Section {
        Home = 0,
        Discover = 1,
        Search = 2,
        Trending = 3,
        Notifications = 4,
        Messages = 5,
        Upload = 6,
        AccountSettings = 7,
        Library = 8,
        Offline = 9
    }

    readonly property var all: [
        { section: Sections.Home, title: qsTr("Home"), icon: "home", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: () => ({ kind: "home" }) },
        { section: Sections.Discover, title: qsTr("Discover"), icon: "explore", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: () => ({ kind: "discover" }) },
        { section: Sections.Search, title: qsTr("Search"), icon: "search", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/search/SearchPage.qml", inputs: () => ({}) },
        { section: Sections.Trending, title: qsTr("Trending"), icon: "local_fire_department", place: "nav",
          menus: [{ menu: "View" }],
          view: "qrc:/Vorsai/ui/feed/FeedPage.qml", inputs: () => ({ kind: "trending" }) },
        { section: Sections.Library, title: qsTr("Library"), icon: "library_music", place: "nav",
          menus: [{ menu: "View", separatorAfter: true }],
          view: "qrc:/Vorsai/ui/library/LibraryPage.qml", inputs: () => ({}) },
        { section: Sections.Upload, title: qsTr("Upload"), icon: "cloud_upload", place: "nav",
          menus: [{ menu: "File", text: qsTr("Upload track"), separatorAfter: true },
                  { menu: "Tools", text: qsTr("Upload track") }],
          view: "qrc:/Vorsai/ui/upload/UploadPage.qml", inputs: () => ({}) },
        { section: Sections.Notifications, title: qsTr("Notifications"), icon: "notifications", place: "header",
          badge: "notifications", menus: [{ menu: "Social" }],
          view: "qrc:/Vorsai/ui/notifications/NotificationsPage.qml", inputs: () => ({}) },
        { section: Sections.Messages, title: qsTr("Messages"), icon: "mail", place: "header",
          badge: "messages", menus: [{ menu: "Social" }],
          view: "qrc:/Vorsai/ui/messages/MessagesPage.qml", inputs: () => ({}) },
        { section: Sections.AccountSettings, title: qsTr("Account settings"), icon: "settings", place: "account",
          menus: [{ menu: "File", separatorAfter: true }, { menu: "Tools", glyph: "manage_accounts" }],
          view: "qrc:/Vorsai/ui/account/AccountSettingsPage.qml",
          inputs: shell => ({ reloadHeader: shell.headerReload }) },
        // Last, so that the sections before it keep their Ctrl+1 to Ctrl+9.
        { section: Sections.Offline, title: qsTr("Offline"), icon: "download_for_offline", place: "nav",
          menus: [], view: "qrc:/Vorsai/ui/offline/OfflinePage.qml", inputs: () => ({}) }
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
