#pragma once

class QAccessibleEvent;

/// @brief Hands the accessibility events of the process to the platform's
/// bridge (AT-SPI), as Qt does without an update handler, except where Qt
/// 6.4 sends them wrong.
///
/// Qt 6.4 tells the bus of a new name or description with the object itself
/// where the new text belongs, so a screen reader that speaks the change (a
/// slider's time after a step, the card the grid's keyboard moved to) gets
/// an object where it expects words, and says nothing. Those two are sent
/// here with their text.
namespace accessibilitybridge {

/// Publishes `event`; nothing while no assistive tool listens.
void publish(QAccessibleEvent *event);

} // namespace accessibilitybridge
