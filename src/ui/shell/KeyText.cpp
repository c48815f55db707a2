#include "ui/shell/KeyText.h"

#include <QKeySequence>

QString KeyText::of(const QVariant &sequence)
{
    // A key code arrives from QML as a number of any type.
    const QKeySequence keys = sequence.typeId() == QMetaType::QString
        ? QKeySequence(sequence.toString(), QKeySequence::PortableText)
        : QKeySequence(sequence.toInt());
    return keys.toString(QKeySequence::NativeText);
}
