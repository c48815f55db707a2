#include "ui/ScreenState.h"

#include "ui/Dependency.h"

ScreenState::ScreenState(QObject *parent, bool loading)
    : QObject(parent)
    , m_loading(loading)
{ }

void ScreenState::setApi(Api *api)
{
    if (dependency::assign(m_api, api))
        Q_EMIT changed();
}

void ScreenState::setPlayer(VorPlayer *player)
{
    if (dependency::assign(m_player, player))
        Q_EMIT changed();
}

void ScreenState::setServices(WindowServices *services)
{
    if (dependency::assign(m_services, services))
        Q_EMIT changed();
}

void ScreenState::showMessage(const QString &text) const
{
    if (m_services)
        m_services->showMessage(text);
}

Navigator *ScreenState::navigator() const
{
    return m_services ? m_services->navigator() : nullptr;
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
