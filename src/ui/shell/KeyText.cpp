#include "ui/shell/KeyText.h"

#include <QKeySequence>

QString KeyText::of(const QString &sequence)
{
    return QKeySequence(sequence, QKeySequence::PortableText).toString(QKeySequence::NativeText);
}
