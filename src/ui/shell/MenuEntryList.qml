import QtQml

// The entries of one menu of the menu bar, in order, for the menu to make
// the first time it opens: entries, lines and submenus go in as they are;
// an Instantiator among them puts its own entries in itself.
QtObject {
    default property list<QtObject> entries
}
