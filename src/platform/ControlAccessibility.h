#pragma once

/// @brief Two corrections to what Qt Quick tells assistive tools of its
/// controls.
///
/// Qt calls every focus scope on the way to the focused control "focused"
/// (the page stack, a pane, the control itself). A screen reader that asks
/// which object has the focus, as one does when it starts or when the window
/// comes to the front, takes the first it finds and announces the page stack
/// instead of the field. Here only the control that has the keyboard says it
/// is focused.
///
/// A slider that says in words where it is publishes the words and not its
/// raw number, which to a listener is a count of milliseconds: Qt 6.4 has no
/// way to hand over a value's text beside the number (a reader would say
/// both), so the number is left out. Such a slider declares a `valueText`
/// property ("0:17 of 60:00", "80 %") and carries it in its accessible name,
/// whose changes, unlike a description's, a reader announces.
namespace controlaccessibility {

/// Puts the corrections in place for every window of the process: once,
/// after the application object exists and before the first window is made.
void install();

} // namespace controlaccessibility
