/*
 * Picks which shipped catalogue the texts are shown in and tells the views when that changes. A
 * requested code, or the system's locale, goes through codeFor(), which settles on a shipped code;
 * use() then swaps the one translator over to that catalogue and emits two signals, its own and
 * the shared one in LanguageChanges. An object whose texts come from C++ properties can be passed
 * to announceTexts() to have them read again.
 */
#include "ui/Languages.h"

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QMetaProperty>
#include <QVariantMap>
#include <algorithm>

Q_LOGGING_CATEGORY(lcLanguages, "vorsai.languages")

LanguageChanges &LanguageChanges::instance()
{
    static LanguageChanges changes;
    return changes;
}

// Walks the meta-object, inherited properties included. Signals already emitted are remembered by
// method index, so two text properties that share one notify signal cause a single emission.
void LanguageChanges::announceTexts(QObject *object)
{
    const QMetaObject *type = object->metaObject();
    QList<int> announced;
    for (int i = 0; i < type->propertyCount(); ++i) {
        const QMetaProperty property = type->property(i);
        const QMetaMethod notify = property.notifySignal();
        if (property.metaType() != QMetaType::fromType<QString>() || !notify.isValid()
            || notify.parameterCount() > 0 || announced.contains(notify.methodIndex()))
            continue;
        announced << notify.methodIndex();
        notify.invoke(object, Qt::DirectConnection);
    }
}

Languages::Languages(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{ }

Languages::~Languages()
{
    // One the application owns goes once the application has ended.
    if (QCoreApplication::instance())
        QCoreApplication::removeTranslator(&m_translator);
}

const QList<Languages::Language> &Languages::shipped()
{
    // Each name as it is written in the language itself: a listener who
    // cannot read the current one still finds their own.
    static const QList<Language> languages {
        { QStringLiteral("de"), QStringLiteral("Deutsch") },
        { QStringLiteral("fr"), QStringLiteral("Français") },
        { QStringLiteral("es"), QStringLiteral("Español") },
        { QStringLiteral("pt_BR"), QStringLiteral("Português (Brasil)") },
        { QStringLiteral("nl"), QStringLiteral("Nederlands") },
        { sourceLanguage, QStringLiteral("English") },
    };
    return languages;
}

QString Languages::codeFor(const QLocale &locale)
{
    const QList<Language> &languages = shipped();
    // The order of the locale's languages outweighs exactness: with "fr-CA" before "de", the first
    // entry already ends the search at "fr" through the looser match. Qt separates with hyphens,
    // the shipped codes with underscores, hence the replacement.
    for (QString wanted : locale.uiLanguages()) {
        wanted.replace(u'-', u'_');
        const QString language = wanted.section(u'_', 0, 0);
        const auto same = [&](const Language &shippedOne) { return shippedOne.code == wanted; };
        const auto sameLanguage
            = [&](const Language &shippedOne) { return shippedOne.code.section(u'_', 0, 0) == language; };
        if (auto found = std::find_if(languages.cbegin(), languages.cend(), same); found != languages.cend())
            return found->code;
        if (auto found = std::find_if(languages.cbegin(), languages.cend(), sameLanguage);
            found != languages.cend())
            return found->code;
    }
    return sourceLanguage;
}

QString Languages::use(const QString &code)
{
    const QString chosen = codeFor(code.isEmpty() ? QLocale::system() : QLocale(code));
    // The current code starts empty and codeFor() never returns an empty one, so the first call
    // always loads a catalogue, even for English.
    if (chosen == m_current)
        return m_current;
    QCoreApplication::removeTranslator(&m_translator);
    const QString catalogue = QStringLiteral("%1/vorsai_%2.qm").arg(m_folder, chosen);
    if (!m_translator.load(catalogue))
        qCWarning(lcLanguages) << "The catalogue" << catalogue
                               << "cannot be read; the texts stay in English.";
    QCoreApplication::installTranslator(&m_translator);
    // Set before the signals, since their listeners read current() and the texts at once.
    m_current = chosen;
    Q_EMIT changed();
    Q_EMIT LanguageChanges::instance().changed();
    return m_current;
}

QVariantList Languages::choices() const
{
    // The empty code is the one use() takes as the system's language. This name alone is
    // translated, so the list must be read again after a change.
    QVariantList choices { QVariantMap { { QStringLiteral("code"), QString() },
        { QStringLiteral("name"), tr("System language", "the language of the texts") } } };
    for (const Language &language : shipped())
        choices << QVariantMap { { QStringLiteral("code"), language.code },
            { QStringLiteral("name"), language.name } };
    return choices;
}
