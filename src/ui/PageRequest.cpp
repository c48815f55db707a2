#include "ui/PageRequest.h"

#include <utility>

PageRequest::PageRequest(QUrl view, QVariantMap inputs, QObject *parent)
    : QObject(parent)
    , m_view(std::move(view))
    , m_inputs(std::move(inputs))
{ }

void PageRequest::addOwnedInput(const QString &name, QObject *input)
{
    input->setParent(this);
    m_inputs.insert(name, QVariant::fromValue(input));
}

void PageRequest::accept(QObject *page)
{
    if (!page || m_page)
        return;
    m_page = page;
    // The inputs go with the page: freed when the page stack destroys it.
    for (QObject *input : children())
        input->setParent(page);
}
