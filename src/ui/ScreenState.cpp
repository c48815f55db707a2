/*
 * Gives a screen's state its route to the window's context, and setters that emit changed() just
 * once, when the value really differs. The context is held by a QPointer, so api(), player() and
 * navigator() return null before one is set and after it has been destroyed: a caller must be
 * ready for that.
 */
#include "ui/ScreenState.h"

#include "ui/Languages.h"
#include "ui/UiLog.h"

ScreenState::ScreenState(QObject *parent, bool loading)
    : QObject(parent)
    , m_loading(loading)
{
    // The texts the state gives the view are read again in the new language.
    connect(&LanguageChanges::instance(), &LanguageChanges::changed, this,
        [this] { LanguageChanges::announceTexts(this); });
}

void ScreenState::setContext(ScreenContext *context)
{
    if (context == m_context)
        return;
    m_context = context;
    Q_EMIT changed();
}

void ScreenState::classBegin()
{
    // A context set before QML begins the object is kept, ahead of the one found through the
    // engine.
    if (!m_context)
        m_context = ScreenContext::of(this);
}

Api *ScreenState::api() const
{
    return m_context ? m_context->api() : nullptr;
}

VorPlayer *ScreenState::player() const
{
    return m_context ? m_context->player() : nullptr;
}

void ScreenState::showMessage(const QString &text) const
{
    if (m_context)
        m_context->showMessage(text);
}

Navigator *ScreenState::navigator() const
{
    return m_context ? m_context->navigator() : nullptr;
}

void ScreenState::setLoading(bool loading)
{
    if (loading == m_loading)
        return;
    m_loading = loading;
    Q_EMIT changed();
}

void ScreenState::setError(const QString &text)
{
    if (text == m_error)
        return;
    m_error = text;
    Q_EMIT changed();
}

QCoro::Task<> ScreenState::nothingToDo()
{
    co_return;
}

void ScreenState::logDroppedAnswer()
{
    qCDebug(lcScreens) << "An answer came for a screen that has gone: dropped";
}
