// Linked into every test: the texts read as the application shows them to a
// listener in English, whose catalogue gives their plural forms.
#include "ui/Languages.h"

#include <QCoreApplication>

namespace {

void speakEnglish()
{
    (new Languages(Languages::embedded, QCoreApplication::instance()))->use(Languages::sourceLanguage);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(speakEnglish)
