#pragma once

#include <QString>

class QQuickTextInput;

/// @brief What assistive tools learn of a password field: that it is one,
/// and how many characters it holds, never the characters.
///
/// Qt Quick hands a text field's text to the accessibility bus as it is,
/// password or not, where any client of the same user can read it (a
/// sandboxed application may be given the bus). Here every text field whose
/// echo mode hides its text publishes the mask it draws instead, in what is
/// read from it and in the events it sends; a screen reader still announces
/// "password text" and the count. A field that shows its text is published
/// as Qt publishes it.
namespace passwordaccessibility {

/// Puts the masking in place for every window of the process: once, after
/// the application object exists and before the first window is made.
void install();

/// What a field publishes of `text`: the text itself while it is shown, else
/// one mask character for each character, or nothing where the field echoes
/// nothing.
[[nodiscard]] QString published(const QQuickTextInput &field, const QString &text);

} // namespace passwordaccessibility
