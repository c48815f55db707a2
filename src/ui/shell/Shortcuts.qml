pragma Singleton

import QtQuick
import Vorsai

// Every key of the application in one table: the window and the shell make
// their shortcuts from it, the menus show their entries' keys from it, and
// Help › Keyboard shortcuts lists it.
//
//   action    what the keys do; the place that makes the shortcuts has a
//             handler of that name
//   argument  what the handler is given (milliseconds, a percentage, a section)
//   text      its name in the list of shortcuts
//   group     its heading there
//   keys      portable key texts (QKeySequence's); menus show the first
//   scope     "window": on every screen (the player goes on on the sign-in
//             screen); "shell": while signed in
//   yields    "control": the keys wait while a control has the keyboard
//             focus (Space presses a focused button, plays a focused card);
//             "text": they wait while a text field has it (Escape must not
//             take a page, and what was typed on it, away); "": never
QtObject {
    readonly property var all: rows()

    // The table: playback, the sections, then the pages and the application.
    function rows(): var {
        const playback = [
        { action: "playPause", text: qsTr("Play / Pause"), group: qsTr("Playback"), scope: "window", yields: "control",
          keys: ["Space", "Toggle Media Play/Pause", "Media Play"] },
        { action: "pause", text: qsTr("Pause"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Media Pause"] },
        { action: "stop", text: qsTr("Stop"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Media Stop"] },
        { action: "next", text: qsTr("Next track"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Ctrl+Right", "Media Next"] },
        { action: "previous", text: qsTr("Previous track"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Ctrl+Left", "Media Previous"] },
        { action: "nextChapter", text: qsTr("Next chapter"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Ctrl+PgDown"] },
        { action: "previousChapter", text: qsTr("Previous chapter"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Ctrl+PgUp"] },
        { action: "seekBy", argument: 10000, text: qsTr("Forward 10 seconds"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Shift+Right"] },
        { action: "seekBy", argument: -10000, text: qsTr("Back 10 seconds"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Shift+Left"] },
        { action: "seekBy", argument: 60000, text: qsTr("Forward 1 minute"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Ctrl+Shift+Right"] },
        { action: "seekBy", argument: -60000, text: qsTr("Back 1 minute"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Ctrl+Shift+Left"] },
        { action: "volumeBy", argument: 5, text: qsTr("Volume up"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Ctrl+Up"] },
        { action: "volumeBy", argument: -5, text: qsTr("Volume down"), group: qsTr("Playback"), scope: "window",
          yields: "", keys: ["Ctrl+Down"] },
        { action: "mute", text: qsTr("Mute / Unmute"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Ctrl+M"] },
        { action: "shuffle", text: qsTr("Shuffle on / off"), group: qsTr("Playback"), scope: "window", yields: "",
          keys: ["Ctrl+S"] },
        { action: "repeat", text: qsTr("Repeat: off, then the queue, then this track"), group: qsTr("Playback"),
          scope: "window", yields: "", keys: ["Ctrl+Shift+R"] },
        { action: "queue", text: qsTr("Up next"), group: qsTr("Playback"), scope: "shell", yields: "",
          keys: ["Ctrl+U"] },
        ]
        const rest = [
        { action: "refresh", text: qsTr("Refresh"), group: qsTr("Pages"), scope: "shell", yields: "",
          keys: ["F5", "Ctrl+R"] },
        { action: "back", text: qsTr("Close the page"), group: qsTr("Pages"), scope: "window", yields: "text",
          keys: ["Escape", "Alt+Left", "Back"] },
        { action: "menus", text: qsTr("Open the menus"), group: qsTr("Application"), scope: "shell", yields: "",
          keys: ["F10"] },
        { action: "shortcuts", text: qsTr("Keyboard shortcuts"), group: qsTr("Application"), scope: "shell",
          yields: "", keys: ["Ctrl+/"] },
        { action: "preferences", text: qsTr("Preferences"), group: qsTr("Application"), scope: "window",
          yields: "", keys: ["Ctrl+Shift+P"] },
        { action: "quit", text: qsTr("Quit"), group: qsTr("Application"), scope: "window", yields: "",
          keys: ["Ctrl+Q"] }
        ]
        return [...playback, ...sectionRows(), ...rest]
    }

    // Keys a section has before its number: a letter that names it.
    readonly property var sectionLetters: ({ [Sections.Search]: ["Ctrl+F"], [Sections.AccountSettings]: ["Ctrl+,"] })

    // The sections, in the section table's order, as Ctrl+1 to Ctrl+9.
    function sectionRows(): var {
        return Sections.all.slice(0, 9).map((row, index) => ({
            action: "section", argument: row.section, text: row.title, group: qsTr("Sections"),
            scope: "shell", yields: "",
            keys: (sectionLetters[row.section] ?? []).concat(["Ctrl+" + (index + 1)])
        }))
    }

    // The rows of `scope`, in table order.
    function inScope(scope: string): var {
        return all.filter(row => row.scope === scope)
    }

    // The key a menu shows beside the entry that runs `action` (with
    // `argument`, for actions that take one), or "" for none.
    function hint(action, argument): string {
        const row = all.find(row => row.action === action && row.argument === argument)
        return row === undefined ? "" : KeyText.of(row.keys[0])
    }

    // The list of shortcuts by group, in table order: each group's name and
    // its entries, each with its name, its keys as people read them
    // (["F5", "Ctrl+R"]) and those keys in one line to be spoken
    // ("F5 or Ctrl+R").
    function described(): var {
        const groups = []
        for (const row of all) {
            if (groups.length === 0 || groups[groups.length - 1].group !== row.group)
                groups.push({ group: row.group, entries: [] })
            const keys = row.keys.map(key => KeyText.spelled(key)).filter(text => text !== "")
            groups[groups.length - 1].entries.push({ text: row.text, keys: keys, spoken: keys.join(qsTr(" or ")) })
        }
        return groups
    }
}
